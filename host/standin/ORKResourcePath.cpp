/*
 * Works out which folders to search for resource files and keeps a list of the files that were not
 * found. Folders prefers the environment variable and falls back to a folder derived from where
 * this library was loaded. The catalogs reach the same functions through the PathFolders adapter,
 * so what they note as missing is what DescribeMissing later puts into words.
 */
#include "ORKResourcePath.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "ORKHostMessages.h"
#include "ORKMsgCatalog.h"
#include "ORKResourceFolders.h"

namespace fs = std::filesystem;

namespace {
std::vector<std::string>& MissingFiles() {
  // Allocated and not deleted, so the list can still be used while other static objects are being
  // destroyed at exit.
  static auto* files = new std::vector<std::string>();
  return *files;
}

// The folder of this library as the dynamic loader found it; the program's own folder when the
// library is linked in statically.
fs::path LibraryFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&ORKResourcePath::DefaultFolder), &info) != 0 &&
      info.dli_fname && *info.dli_fname) {
    fs::path file(info.dli_fname);
    // A bare file name without a folder says nothing about the place, so the program's own path is
    // tried next.
    if (file.has_parent_path()) return file.parent_path();
  }
  char self[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  // readlink does not end the text with a zero, so the string is built from the returned length.
  if (n > 0) return fs::path(std::string(self, static_cast<std::size_t>(n))).parent_path();
  return fs::current_path();
}

std::string Joined(const std::vector<std::string>& parts, const char* between,
                   bool markAbsentFolders = false) {
  std::string out;
  for (const std::string& p : parts) {
    std::error_code ec;
    const bool absent = markAbsentFolders && !fs::is_directory(p, ec);
    out += (out.empty() ? "" : between) +
           (absent ? ORKHostMessages::Text(ORKHostText::NoSuchFolder, {p}) : p);
  }
  return out;
}

// What the contract's catalogs see of the resource path.
class PathFolders final : public ORKResourceFolders {
 public:
  std::vector<std::string> Folders() const override { return ORKResourcePath::Folders(); }
  void NoteMissing(const std::string& relativeFile) override {
    ORKResourcePath::NoteMissing(relativeFile);
  }
  void ForgetMissing() override { ORKResourcePath::ForgetMissing(); }
};
}  // namespace

ORKResourceFolders& ORKResourceFolders::Host() {
  static PathFolders folders;
  return folders;
}

// Worked out from the text of the path alone: a library in /opt/app/lib gives
// /opt/app/share/torvex, without checking that it exists.
std::string ORKResourcePath::DefaultFolder() {
  // The library does not move while it is loaded.
  static const std::string folder =
      (LibraryFolder() / ".." / InstalledFolder).lexically_normal().string();
  return folder;
}

std::vector<std::string> ORKResourcePath::Folders() {
  std::vector<std::string> folders;
  // Empty parts are skipped, so "a::b" gives a and b, and ":" alone counts as not set. Folders
  // named here are kept even if they do not exist; DescribeMissing marks those as absent.
  if (const char* env = std::getenv(EnvironmentVariable); env && *env) {
    std::stringstream list(env);
    for (std::string folder; std::getline(list, folder, ':');)
      if (!folder.empty()) folders.push_back(folder);
  }
  if (!folders.empty()) return folders;
  std::error_code ec;
  std::string folder = DefaultFolder();
  if (fs::is_directory(folder, ec)) folders.push_back(std::move(folder));
  return folders;
}

void ORKResourcePath::NoteMissing(const std::string& relativeFile) {
  std::vector<std::string>& files = MissingFiles();
  // A file asked for repeatedly is listed once, at its first place.
  if (std::find(files.begin(), files.end(), relativeFile) == files.end())
    files.push_back(relativeFile);
}

const std::vector<std::string>& ORKResourcePath::Missing() { return MissingFiles(); }

void ORKResourcePath::ForgetMissing() { MissingFiles().clear(); }

std::string ORKResourcePath::DescribeMissing() {
  const std::vector<std::string> folders = ORKMsgCatalog::ResourcePath();
  if (folders.empty())
    return ORKHostMessages::Text(ORKHostText::NoResourceFolder,
                                 {DefaultFolder(), EnvironmentVariable});
  return ORKHostMessages::Text(
      folders.size() > 1 ? ORKHostText::MissingFilesInOrder : ORKHostText::MissingFiles,
      {Joined(Missing(), ", "), Joined(folders, ", ", true)});
}
