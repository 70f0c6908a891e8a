#pragma once
// The candidate nearest a misspelt word, for a "did you mean" hint.
#include <string>
#include <vector>

class StdDidYouMean {
 public:
  // The candidate within a few edits of word (case aside), or empty when none is close.
  static std::string Closest(const std::string& word, const std::vector<std::string>& candidates);
  // " (did you mean \"X\"?)" or empty.
  static std::string Hint(const std::string& word, const std::vector<std::string>& candidates);
};
