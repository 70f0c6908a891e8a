#pragma once
// A resource folder of its own for a test: catalogs written into a fresh temporary folder that
// is the whole resource path while the object lives. On destruction the path is the default
// again (ORK_RESOURCE_PATH, else the built-in folder) and the catalogs read are forgotten.
#include <string>

class TempCatalogs {
 public:
  TempCatalogs();
  ~TempCatalogs();
  TempCatalogs(const TempCatalogs&) = delete;
  TempCatalogs& operator=(const TempCatalogs&) = delete;

  // Writes <folder>/catalogs/<catalog>.msg with the text as it stands (bytes, not lines);
  // "de/Panel" writes a language's catalog.
  void Write(const std::string& catalog, const std::string& text) const;
  const std::string& Folder() const { return _Folder; }
  // Another resource folder beside the first, not on the path unless a test puts it there.
  std::string MakeFolder(const std::string& name) const;
  static void WriteInto(const std::string& folder, const std::string& catalog,
                        const std::string& text);

 private:
  std::string _Root, _Folder;
};
