#pragma once
// The notes that say where a node's numbers come from. A note names what it is about before its
// first ": ", as paths from the root joined by " and " or ", " ("SimpleHoleValues and
// TaperPins/TaperedHoleValues: ..."); it belongs to those nodes and to everything below them.
// A note without such a head belongs to the standard as a whole.
#include <string>
#include <vector>

struct StdDocument;

class StdSectionNotes {
 public:
  // The notes about the node at PATH (from the root, the standard's name first; a row as
  // SECTION/NAME or SECTION#N), each without its head, in the order of the file.
  static std::vector<std::string> For(const StdDocument& document, const std::string& path);
};
