/*
 * Picks the notes about one node by splitting each note's head into paths and testing whether the
 * node is one of them or lies below one.
 */
#include "StdSectionNotes.h"

#include <string_view>

#include "StdDocument.h"

namespace {
// The character after the subject must end a path step: "SimpleHoleValues" covers
// "SimpleHoleValues#3" but not "SimpleHoleValues2".
bool IsUnder(std::string_view path, std::string_view subject) {
  return !subject.empty() && path.substr(0, subject.size()) == subject &&
         (path.size() == subject.size() || path[subject.size()] == '/' ||
          path[subject.size()] == '#');
}

// Whether the head (the text before ": ") names the node or one of its parents.
bool Names(std::string_view head, std::string_view path) {
  while (!head.empty()) {
    std::size_t cut = head.size(), skip = 0;
    for (std::string_view separator : {" and ", ", "}) {
      const std::size_t at = head.find(separator);
      // The earliest separator wins, so "A, B and C" is cut at the comma first and gives A, B, C
      // in turn.
      if (at != std::string_view::npos && at < cut) {
        cut = at;
        skip = separator.size();
      }
    }
    if (IsUnder(path, head.substr(0, cut))) return true;
    head.remove_prefix(cut == head.size() ? cut : cut + skip);
  }
  return false;
}
}  // namespace

std::vector<std::string> StdSectionNotes::For(const StdDocument& document,
                                              const std::string& path) {
  std::vector<std::string> notes;
  const std::string root = document.Name + "/";
  // The root's own path has no slash after the name, so it gets no notes here.
  if (path.compare(0, root.size(), root) != 0) return notes;
  const std::string_view relative = std::string_view(path).substr(root.size());
  for (const std::string& note : document.Notes) {
    const std::size_t colon = note.find(": ");
    if (colon == std::string::npos) continue;
    const std::string_view head = std::string_view(note).substr(0, colon);
    if (Names(head, relative)) notes.push_back(note.substr(colon + 2));
  }
  return notes;
}
