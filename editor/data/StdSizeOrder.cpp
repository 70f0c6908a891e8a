/*
 * Reads a size name into a key of family, diameter in mm, pitch and leftover text, and orders
 * names by comparing those fields in turn. The small parsers share one convention: they take a
 * position by reference and move it only on success, so a caller can try one form and then another
 * from the same place. Sort reads a whole section into memory, works out the new order from the
 * names and writes the displaced rows back; InOrder checks the same ordering without writing.
 */
#include "StdSizeOrder.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <numeric>
#include <vector>

#include "ORKStandard.h"
#include "StdEditError.h"
#include "StdMessages.h"
#include "StdNodeResolver.h"
#include "StdOpenStandard.h"
#include "StdSafeText.h"

namespace {
constexpr double kInch = 25.4;

// Rest points into the name that was parsed, so a key must not outlive that string.
struct Key {
  int Family = 2;         // 0 metric, 1 inch, 2 any other name
  double Size = 0;        // the nominal diameter in mm
  double Pitch = 0;       // in mm; 0: none written (the coarse pitch)
  std::string_view Rest;  // what follows the size
};

bool Digit(char c) { return c >= '0' && c <= '9'; }

// A plain decimal ("2.5", "10") at p; false when there is none.
bool Decimal(std::string_view s, std::size_t& p, double& v) {
  std::size_t e = p;
  while (e < s.size() && (Digit(s[e]) || s[e] == '.')) ++e;
  // e == p is tested first so that s[p] is not read past the end; ".5" is refused for want of a
  // leading digit.
  if (e == p || !Digit(s[p])) return false;
  const auto [end, ec] = std::from_chars(s.data() + p, s.data() + e, v);
  if (ec != std::errc()) return false;
  // from_chars may stop before e: "2.5.1" gives 2.5 and leaves ".1" to the caller.
  p = static_cast<std::size_t>(end - s.data());
  return true;
}

bool Whole(std::string_view s, std::size_t& p, int& v) {
  std::size_t e = p;
  while (e < s.size() && Digit(s[e])) ++e;
  // Six digits at most, so the value fits an int and from_chars cannot overflow.
  if (e == p || e - p > 6) return false;
  v = 0;
  std::from_chars(s.data() + p, s.data() + e, v);
  p = e;
  return true;
}

// "b/c" at p.
bool Fraction(std::string_view s, std::size_t& p, double& v) {
  std::size_t q = p;
  int b = 0, c = 0;
  if (!Whole(s, q, b) || q >= s.size() || s[q] != '/') return false;
  ++q;
  if (!Whole(s, q, c) || c == 0) return false;
  v = static_cast<double>(b) / c;
  p = q;
  return true;
}

Key Metric(std::string_view s) {
  Key k;
  std::size_t p = 1;
  if (!Decimal(s, p, k.Size)) return k;
  k.Family = 0;
  std::size_t q = p;
  double pitch = 0;
  // q goes ahead of p, so an "x" with no number after it stays in Rest: "M10x1.25-6g" gives 10,
  // 1.25 and "-6g", while "M10xA" gives 10, no pitch and "xA".
  if (q < s.size() && (s[q] == 'x' || s[q] == 'X') && Decimal(s, ++q, pitch)) {
    k.Pitch = pitch;
    p = q;
  }
  k.Rest = s.substr(p);
  return k;
}

// "-20" or "-20 UNC" after an inch size: the threads per inch.
int ThreadsPerInch(std::string_view s, std::size_t& p) {
  std::size_t q = p;
  int tpi = 0;
  if (q < s.size() && s[q] == '-' && Whole(s, ++q, tpi) && tpi > 0) {
    p = q;
    return tpi;
  }
  return 0;
}

Key Inch(std::string_view s) {
  Key k;
  std::size_t p = 0;
  double inches = 0;
  int whole = 0;
  bool numbered = false;
  if (s[0] == '#') {
    p = 1;
    if (!Whole(s, p, whole)) return k;
    numbered = true;
  } else if (!Fraction(s, p, inches)) {
    if (!Whole(s, p, whole)) return k;
    inches = whole;
    // "1 1/8" and "1-1/8"
    std::size_t q = p + 1;
    double part = 0;
    // "1-1/8" gives 1.125; in "1-8" no fraction follows, so p stays on the dash and the 8 is read
    // below as threads per inch.
    if (p < s.size() && (s[p] == ' ' || s[p] == '-') && Fraction(s, q, part)) {
      inches += part;
      p = q;
    }
  }
  std::size_t q = p;
  const int tpi = ThreadsPerInch(s, q);
  // Number screws written without "#" ("10-24", "1-64"): no inch size has 24 threads or more.
  if (!numbered && inches == whole && whole <= 12 && tpi >= 24) numbered = true;
  // #10 is 0.060 + 0.130 = 0.190 in, or 4.826 mm, so "10-24" and "#10-24" get the same size; a
  // bare "10" has no threads and stays ten inches.
  if (numbered) inches = 0.060 + 0.013 * whole;
  k.Family = 1;
  k.Size = inches * kInch;
  if (tpi > 0) {
    k.Pitch = kInch / tpi;
    p = q;
  }
  k.Rest = s.substr(p);
  return k;
}

Key KeyOf(std::string_view s) {
  if (s.size() > 1 && (s[0] == 'M' || s[0] == 'm') && Digit(s[1])) return Metric(s);
  if (!s.empty() && (Digit(s[0]) || s[0] == '#')) return Inch(s);
  // Size and pitch are equal for all such names, so Less falls through to Natural on the whole
  // name.
  return Key{2, 0, 0, s};
}

// The digit run at a[i] (leading zeros aside), and where it ends.
std::string_view Run(std::string_view a, std::size_t& i) {
  while (i < a.size() && a[i] == '0') ++i;
  // With the zeros skipped, "007" and "7" give the same run, and "0" gives an empty one, shorter
  // than that of any other number.
  const std::size_t from = i;
  while (i < a.size() && Digit(a[i])) ++i;
  return a.substr(from, i - from);
}

// Texts with their digit runs compared as numbers.
int Natural(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (Digit(a[i]) && Digit(b[j])) {
      const std::string_view x = Run(a, i), y = Run(b, j);
      // A longer run of digits is the larger number.
      if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
      // Runs of equal length compare as text in the same order as their values.
      if (const int c = x.compare(y)) return c;
      continue;
    }
    // Compared unsigned, so that UTF-8 bytes above 127 come after ASCII whether or not char is
    // signed.
    if (a[i] != b[j])
      return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]) ? -1 : 1;
    ++i;
    ++j;
  }
  if (i == a.size() && j == b.size()) return 0;
  return i == a.size() ? -1 : 1;
}
}  // namespace

bool StdSizeOrder::Less(const std::string& a, const std::string& b) {
  const Key x = KeyOf(a), y = KeyOf(b);
  if (x.Family != y.Family) return x.Family < y.Family;
  if (x.Size != y.Size) return x.Size < y.Size;
  if ((x.Pitch == 0) != (y.Pitch == 0)) return x.Pitch == 0;
  if (x.Pitch != y.Pitch) return x.Pitch > y.Pitch;
  return Natural(x.Rest, y.Rest) < 0;
}

bool StdSizeOrder::Diameter(const std::string& name, double& millimetres) {
  const Key k = KeyOf(name);
  if (k.Family == 2) return false;
  millimetres = k.Size;
  return true;
}

std::string StdSizeOrder::Sort(StdOpenStandard& open, const std::string& section) {
  ORKStandard& standard = open.Standard();
  const StdNodeRef ref = StdNodeResolver::Resolve(standard, section);
  if (!ref.Node || ref.Node->GetKind() != ORKStandardObject::Kind::Section)
    throw StdEditError(StdEditError::BadInput,
                       StdMessages::Text("new.sortNotSection",
                                         "/p1 is not a hole section: sort puts a section's rows in "
                                         "order",
                                         {ref.Address}));
  if (standard.ReadOnly())
    throw StdEditError(
        StdEditError::Refused,
        StdMessages::Text("new.sortReadOnly", "/p1 is read-only: its rows cannot be put in order",
                          {open.Label()}));
  ORKStandardValue& values = *standard.Values();
  const int number = ref.Node->Section();
  const int rows = values.RowCount(number);
  // All cells are read before the first write, because a write may land on a row that is still to
  // be moved, and this copy is what the catch block restores.
  std::vector<std::vector<ORKStandardCellValue>> cells;
  std::vector<std::string> names;
  for (int r = 1; r <= rows; ++r) {
    cells.push_back(values.ReadRow(number, r));
    const auto* name =
        cells.back().empty() ? nullptr : std::get_if<ORKUnicodeString>(&cells.back()[0]);
    names.push_back(name ? name->ConvertToUTF8() : std::string());
  }
  // order[r] is the old index of the row that ends at r: "M10", "M2" gives {1, 0}.
  std::vector<std::size_t> order(cells.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return Less(names[a], names[b]); });
  int moved = 0;
  try {
    for (std::size_t r = 0; r < order.size(); ++r) {
      if (order[r] == r) continue;
      // Counts places whose row changes, not single moves: taking the last of three rows to the
      // top counts 3.
      ++moved;
      const std::vector<ORKStandardCellValue>& row = cells[order[r]];
      for (std::size_t c = 0; c < row.size(); ++c)
        if (FAILED(
                values.WriteCell(number, static_cast<int>(c) + 1, static_cast<int>(r) + 1, row[c])))
          throw StdEditError(
              StdEditError::BadInput,
              StdMessages::Text("new.sortHostRefused", "/p1: the host refused a row's new place",
                                {ref.Address}));
    }
  } catch (...) {
    // Put back what was written; the values are the ones just read, so the host takes them.
    for (std::size_t r = 0; r < cells.size(); ++r)
      for (std::size_t c = 0; c < cells[r].size(); ++c)
        (void)values.WriteCell(number, static_cast<int>(c) + 1, static_cast<int>(r) + 1,
                               cells[r][c]);
    throw;
  }
  return StdMessages::Text(
      "new.sorted", "/p1: /p2 of /p3 row(s) moved into size order",
      {StdSafeText::Escape(ref.Address), std::to_string(moved), std::to_string(rows)});
}

bool StdSizeOrder::InOrder(const StdOpenStandard& open, const std::string& section) {
  const StdNodeRef ref = StdNodeResolver::Resolve(open.Standard(), section);
  if (!ref.Node || ref.Node->GetKind() != ORKStandardObject::Kind::Section) return false;
  const ORKStandardValue& values = *open.Standard().Values();
  const int number = ref.Node->Section();
  std::string previous;
  for (int r = 1; r <= values.RowCount(number); ++r) {
    std::string name = values.RowName(number, r).ConvertToUTF8();
    // The r > 1 test matters: previous starts empty, which ranks with the other names, so a metric
    // first row would otherwise look out of order.
    if (r > 1 && Less(name, previous)) return false;
    previous = std::move(name);
  }
  return true;
}
