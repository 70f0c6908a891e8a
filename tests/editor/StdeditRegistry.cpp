/*
 * Looks a type up in the registry output of one program run, kept for the process and matched
 * between double spaces.
 */
#include "StdeditRegistry.h"

#include "StdeditProcess.h"

const std::string& StdeditRegistry::Listing() {
  static const std::string listing = StdeditProcess::Run({"registry"}).Out;
  return listing;
}

bool StdeditRegistry::HasEditorFor(const std::string& lateType) {
  return Listing().find("  " + lateType + "  ") != std::string::npos;
}
