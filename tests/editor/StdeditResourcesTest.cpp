// The resource folder as the program finds it: a catalog or panel file missing from it, or the
// folder itself missing, is exit 2 with the folder and the file named, and nothing printed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "StdeditProcess.h"
#include "TempFolder.h"

namespace fs = std::filesystem;

namespace {
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// ORK_RESOURCE_PATH for the programs run while the object lives.
class ResourcePathForRuns {
 public:
  explicit ResourcePathForRuns(const std::string& path) {
    if (const char* saved = std::getenv("ORK_RESOURCE_PATH")) _Saved = saved;
    setenv("ORK_RESOURCE_PATH", path.c_str(), 1);
  }
  ~ResourcePathForRuns() { setenv("ORK_RESOURCE_PATH", _Saved.c_str(), 1); }
  ResourcePathForRuns(const ResourcePathForRuns&) = delete;
  ResourcePathForRuns& operator=(const ResourcePathForRuns&) = delete;

 private:
  std::string _Saved;
};

// A copy of the real catalogs and panels.
std::string CopyResources(const TempFolder& dir) {
  std::string folder = dir.File("resources");
  fs::create_directories(folder);
  for (const char* sub : {"catalogs", "panels"})
    fs::copy(fs::path(ORK_RESOURCE_DIR) / sub, fs::path(folder) / sub, fs::copy_options::recursive);
  return folder;
}
}  // namespace

TEST(Resources, AFileMissingFromTheFolderIsExit2NamingFolderAndFile) {
  const struct {
    const char* Removed;
    std::vector<std::string> Args;
    std::string Script;
  } cases[] = {
      {"catalogs/ORKPrtCounterBoredHoleValuePanelFormat.msg",
       {"show", "CounterBoredHoleValues/M3"},
       ""},
      {"catalogs/ORKPrtCounterSunkHoleValuePanelFormat.msg",
       {"dump", "CounterSunkHoleValues#1"},
       ""},
      {"panels/ORKPrtUIStdShellPanel.panel", {"show", "Shell"}, ""},
      {"catalogs/ORKPrtSimpleHoleValuePanelFormat.msg",
       {"run", "-"},
       "select SimpleHoleValues/M3\nshow\n"},
      // The add dialog's catalog is asked for only once the dialog opens.
      {"catalogs/ORKPrtHoleAddRemovePanelInstance.msg",
       {"run", "-"},
       "select CounterBoredHoleValues\nclick CreateButton\nshow\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Removed);
    TempFolder dir;
    const std::string folder = CopyResources(dir);
    ResourcePathForRuns path(folder);
    StdeditResult whole = StdeditProcess::Run(c.Args, c.Script);
    EXPECT_EQ(whole.ExitCode, 0) << whole.Err;  // the copy itself is complete

    ASSERT_TRUE(fs::remove(fs::path(folder) / c.Removed));
    StdeditResult r = StdeditProcess::Run(c.Args, c.Script);
    EXPECT_EQ(r.ExitCode, 2) << r.Out;
    EXPECT_TRUE(Has(r.Err, c.Removed)) << r.Err;
    EXPECT_TRUE(Has(r.Err, folder)) << r.Err;
    EXPECT_FALSE(Has(r.Out, "<")) << r.Out;  // never a raw key
  }
}

TEST(Resources, AFolderOfThePathThatDoesNotExistIsSaid) {
  TempFolder dir;
  ResourcePathForRuns path(dir.File("nowhere"));
  StdeditResult r = StdeditProcess::Run({"show", "CounterBoredHoleValues/M3"});
  EXPECT_EQ(r.ExitCode, 2);
  EXPECT_EQ(r.Out, "");
  EXPECT_TRUE(Has(r.Err, dir.File("nowhere") + " (no such folder)")) << r.Err;
}

TEST(Resources, VersionNamesTheModuleAndTheResourceFolder) {
  TempFolder dir;
  ResourcePathForRuns path(dir.Path());
  StdeditResult r = StdeditProcess::Run({"--version"});
  EXPECT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_TRUE(Has(r.Out, "stdedit 0.1.0\n")) << r.Out;
  EXPECT_TRUE(Has(r.Out, "module: /")) << r.Out;
  EXPECT_TRUE(Has(r.Out, "libTorvexUI.so")) << r.Out;
  EXPECT_TRUE(Has(r.Out, "resources: " + fs::weakly_canonical(dir.Path()).string())) << r.Out;

  StdeditResult bad = StdeditProcess::Run({"--plugin", dir.File("none.so"), "--version"});
  EXPECT_EQ(bad.ExitCode, 2);
  EXPECT_TRUE(Has(bad.Err, "none.so")) << bad.Err;
}
