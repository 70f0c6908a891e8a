#pragma once
// Standards files for the editor's reliability tests, and small file helpers.
#include <string>

struct StandardText {
  // A standard "Rel" in mm and deg with a simple hole section of rows (M1, M2, ...) and a
  // counterbored section of three rows.
  static std::string Make(int simpleRows = 3);
  static std::string Read(const std::string& path);
  static void Write(const std::string& path, const std::string& bytes);
  // A new folder under /tmp; removed with everything in it by RemoveFolder.
  static std::string NewFolder();
  static void RemoveFolder(const std::string& path);
  // Names in the folder, sorted, joined by blanks.
  static std::string Listing(const std::string& folder);
};
