#pragma once
// The words a drawing labels its dimensions with: the titles of the value labels in the panel's
// own catalog, so the drawing and the panel name a value alike. A missing catalog or key falls
// back to a built-in English title.
#include <string>

class StdIconLabels {
 public:
  // The title of the label control key in the catalog of the hole kind's panel, one line,
  // without a trailing colon.
  static std::string Title(int kind, const std::string& key);
  static std::string DefaultTitle(const std::string& key);
};
