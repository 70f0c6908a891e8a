#pragma once
// A fresh folder under /tmp for one test's files, removed with everything in it at the end.
#include <string>

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return _Path; }
  std::string File(const std::string& name) const { return _Path + "/" + name; }
  std::string Write(const std::string& name, const std::string& text) const;
  static std::string Read(const std::string& path);
  static bool Exists(const std::string& path);
  // Names of the files in the folder, sorted.
  std::string Listing() const;

 private:
  std::string _Path;
};
