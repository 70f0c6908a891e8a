/*
 * Opens the plug-in shared object once per process and keeps its handle and path in two file-level
 * variables, which Loaded and LoadedPath read. Load chooses a path, opens it, calls the marker
 * function and only then sets both variables, so a failed attempt leaves them unset and another
 * path can be tried.
 */
#include "StdModuleLoader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

#include "StdEditError.h"
#include "StdMessages.h"

namespace {
void* g_Module = nullptr;
std::string g_Path;
}  // namespace

std::string StdModuleLoader::ProgramFolder() {
  char self[PATH_MAX];
  // readlink writes no terminating zero, so the string below is built from the length it returns.
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return std::string();
  std::string path(self, static_cast<std::size_t>(n));
  std::size_t slash = path.rfind('/');
  // The slash stays in the result, so a file name can be appended directly: "/opt/a/stdedit" gives
  // "/opt/a/".
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string StdModuleLoader::BesideProgram() { return ProgramFolder() + ModuleFile; }

std::string StdModuleLoader::DefaultModule() {
  std::string beside = BesideProgram();
  if (access(beside.c_str(), F_OK) == 0) return beside;
  const std::string installed = ProgramFolder() + "../lib/" + ModuleFile;
  // With neither file present the path beside the program is returned, and Load's error then names
  // that one.
  return access(installed.c_str(), F_OK) == 0 ? installed : beside;
}

const std::string& StdModuleLoader::LoadedPath() { return g_Path; }

bool StdModuleLoader::Loaded() { return g_Module != nullptr; }

void StdModuleLoader::Load(const std::string& requested) {
  if (g_Module) return;
  std::string path = requested.empty() ? DefaultModule() : requested;
  // dlopen searches the library path for a bare name; the user means the file they named.
  std::string opened = path.find('/') == std::string::npos ? "./" + path : path;
  void* module = dlopen(opened.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    const char* why = dlerror();
    throw StdEditError(StdEditError::BadInput,
                       StdMessages::Text("session.cannotLoad", "cannot load the module /p1: /p2",
                                         {path, why ? std::string(why)
                                                    : StdMessages::Text("session.unknownReason",
                                                                        "unknown reason")}));
  }
  using MarkerFunction = int (*)();
  dlerror();
  auto marker = reinterpret_cast<MarkerFunction>(dlsym(module, Marker));
  if (!marker || marker() != 1) {
    dlclose(module);
    throw StdEditError(
        StdEditError::BadInput,
        StdMessages::Text("session.notTheModule",
                          "cannot load the module /p1: it is not the TorvexUI module (no /p2)",
                          {path, Marker}));
  }
  g_Module = module;
  g_Path = path;
}
