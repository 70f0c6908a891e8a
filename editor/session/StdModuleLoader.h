#pragma once
// Loads the plug-in module "TorvexUI" as the host does: dlopen runs its static initialisation,
// which fills the host's dictionary. The module stays loaded for the life of the process (the
// dictionary keeps pointers into it).
#include <string>

class StdModuleLoader {
 public:
  static constexpr const char* ModuleFile = "libTorvexUI.so";
  static constexpr const char* Marker = "VELMORA_KDK2_INTERNAL_ORKTorvexStandard";

  // Loads path, or DefaultModule() when path is empty. Throws StdEditError (exit 2) naming the
  // path and the loader's reason. Loading the same module again does nothing.
  static void Load(const std::string& path);
  static std::string BesideProgram();
  // The folder of the running program, with a trailing slash.
  static std::string ProgramFolder();
  // The module beside the program (a build tree), else in ../lib/ (an installed tree).
  static std::string DefaultModule();
  static bool Loaded();
  // The path the module was loaded from, as given to the loader; empty before Load.
  static const std::string& LoadedPath();
};
