// stdedit-icongen: writes the drawing of every hole picture name.
//   stdedit-icongen OUTPUT_FOLDER [RESOURCE_FOLDER]
// The labels come from the catalogs of RESOURCE_FOLDER (default: the toolkit's resource path).
#include <exception>
#include <iostream>
#include <string>

#include "ORKMsgCatalog.h"
#include "StdIconGenerator.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: stdedit-icongen OUTPUT_FOLDER [RESOURCE_FOLDER]\n";
    return 2;
  }
  try {
    if (argc == 3) ORKMsgCatalog::SetResourcePath({argv[2]});
    std::string why;
    const int written = StdIconGenerator::WriteAll(argv[1], why);
    if (!why.empty()) {
      std::cerr << "stdedit-icongen: " << why << '\n';
      return 1;
    }
    for (const std::string& problem : ORKMsgCatalog::Problems())
      std::cerr << "stdedit-icongen: warning: " << problem << '\n';
    std::cout << written << " drawings in " << argv[1] << '\n';
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "stdedit-icongen: " << e.what() << '\n';
    return 1;
  }
}
