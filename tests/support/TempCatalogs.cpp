/*
 * Points the message catalogs' resource path at a fresh temporary folder on construction, lets a
 * test fill it with catalog files, and on destruction resets the path and deletes the folder tree.
 */
#include "TempCatalogs.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "ORKMsgCatalog.h"

namespace fs = std::filesystem;

TempCatalogs::TempCatalogs() {
  std::string pattern = (fs::temp_directory_path() / "ork-catalogs-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern afterwards holds the created folder's real name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  _Root = pattern;
  _Folder = MakeFolder("resources");
  ORKMsgCatalog::SetResourcePath({_Folder});
}

TempCatalogs::~TempCatalogs() {
  // Sets the default, not the path found at construction, so lifetimes of two objects must not
  // overlap.
  ORKMsgCatalog::SetResourcePath({});
  std::error_code ignored;
  // The error_code overload reports failure without throwing, which would terminate the program
  // from a destructor.
  fs::remove_all(_Root, ignored);
}

std::string TempCatalogs::MakeFolder(const std::string& name) const {
  const fs::path folder = fs::path(_Root) / name;
  fs::create_directories(folder / "catalogs");
  return folder.string();
}

void TempCatalogs::WriteInto(const std::string& folder, const std::string& catalog,
                             const std::string& text) {
  // "de/Panel" is a language's catalog, in its own folder.
  const fs::path file = fs::path(folder) / "catalogs" / (catalog + ".msg");
  // For "de/Panel" this adds catalogs/de, which MakeFolder does not create; opening the stream
  // would fail without it.
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error("cannot write catalog " + catalog);
}

void TempCatalogs::Write(const std::string& catalog, const std::string& text) const {
  WriteInto(_Folder, catalog, text);
}
