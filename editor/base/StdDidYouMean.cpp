/*
 * Finds the candidate nearest to a mistyped word and words it as a hint. Closest narrows its limit
 * with each better match, and Hint turns the result into text.
 */
#include "StdDidYouMean.h"

#include <algorithm>
#include <cctype>

#include "StdMessages.h"
#include "StdSafeText.h"

namespace {
// Counts the single-letter insertions, deletions and replacements between two words, ignoring
// case, with one row of the table held at a time: "colum" to "Column" is 1.
std::size_t Distance(const std::string& a, const std::string& b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    // Keeps the previous row's value to the left, which row[j - 1] no longer holds once
    // overwritten.
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      std::size_t above = row[j];
      bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                  std::tolower(static_cast<unsigned char>(b[j - 1]));
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}
}  // namespace

std::string StdDidYouMean::Closest(const std::string& word,
                                   const std::vector<std::string>& candidates) {
  // A third of the word may be wrong, at least one letter, at most four.
  std::size_t allowed = std::clamp<std::size_t>(word.size() / 3, 1, 4);
  std::string best;
  // One above the limit, so a match exactly at it still passes: six letters allow 2 errors, and
  // the start is 3.
  std::size_t bestDistance = allowed + 1;
  for (const std::string& c : candidates) {
    if (c.empty() || c == word) continue;
    // The lengths alone tell most candidates apart, and keep a long word from costing much.
    std::size_t longer = std::max(c.size(), word.size()), shorter = std::min(c.size(), word.size());
    // The distance is at least the difference in length, so such a candidate can't win.
    if (longer - shorter >= bestDistance) continue;
    std::size_t d = Distance(word, c);
    // On a tie the earlier candidate stays.
    if (d < bestDistance) {
      best = c;
      bestDistance = d;
    }
  }
  return best;
}

std::string StdDidYouMean::Hint(const std::string& word,
                                const std::vector<std::string>& candidates) {
  std::string best = Closest(word, candidates);
  // The leading space lets a caller append the hint directly to a message.
  return best.empty() ? std::string()
                      : " " + StdMessages::Text("hint.didYouMean", "(did you mean /p1?)",
                                                {StdSafeText::Quote(best)});
}
