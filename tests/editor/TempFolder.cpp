/*
 * Creates a uniquely named folder in the constructor and deletes it in the destructor; Write takes
 * a name inside it and returns the full path that Read and Exists expect.
 */
#include "TempFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

TempFolder::TempFolder() {
  char folder[] = "/tmp/stdedit-test-XXXXXX";
  if (!mkdtemp(folder)) throw std::runtime_error("mkdtemp failed");
  _Path = folder;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  std::filesystem::remove_all(_Path, ec);
}

std::string TempFolder::Write(const std::string& name, const std::string& text) const {
  std::string path = File(name);
  // The temporary stream closes at the semicolon, so the text is in the file before the path is
  // returned.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

std::string TempFolder::Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool TempFolder::Exists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}

std::string TempFolder::Listing() const {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(_Path))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  std::string all;
  // Each name is followed by a space, the last too: files b and a give "a b ".
  for (const std::string& n : names) all += n + " ";
  return all;
}
