#pragma once
// Three-way merge of two edits (OURS, THEIRS) of one standard (BASE), into OURS: rows matched by
// name (repeated and empty names by position, as diff pairs them), then cell by cell. A change on
// one side is taken, the same change on both sides once; different changes to one cell, and a
// change to a row the other side removed, are conflicts. Unit entries merge like cells; every
// side's numbers are converted into the merged units (the conversion of `convert`) before they
// are compared, so a side that converted its standard still merges value by value.
// The tree, the section types, the name, the read-only flag and the notes are not merged: OURS
// and THEIRS must agree on them, else the merge is refused and nothing is changed.
#include <string>
#include <vector>

class StdOpenStandard;

struct StdMergeConflict {
  std::string Node;    // the row, surface or unit entry, without the standard's name
  std::string Column;  // in the words its panel shows ("Counterbore diameter"); empty: an entry
  std::string Base, Ours, Theirs;  // as the standard shows them, in the merged units
};

struct StdMergeResult {
  std::vector<StdMergeConflict> Conflicts;
  std::vector<std::string> Conversions;  // "THEIRS: TaperPins/Units: in, deg -> mm, deg"
  int Changed = 0, Added = 0, Removed = 0, Entries = 0;  // taken into OURS
  bool Written = false;  // OURS was changed (false with conflicts left unresolved)
  bool Resolved = true;  // every conflict has its way
};

class StdStandardMerge {
 public:
  enum class Take { None, Ours, Theirs };
  // Merges THEIRS' changes since BASE into OURS, in one step of its history. Conflict i (in the
  // order Merge lists them) is resolved by each[i], or by take where each gives none; while any
  // is left unresolved nothing is changed. A row changed on one side and removed on the other
  // goes as its first conflict is resolved. Throws StdEditError: exit 2 when the three cannot be
  // merged (structure, unknown units), exit 1 when OURS is read-only and would change.
  static StdMergeResult Merge(const StdOpenStandard& base, StdOpenStandard& ours,
                              const StdOpenStandard& theirs, Take take,
                              const std::vector<Take>& each = {});
  // The conflicts one a line, then the conversions made and a summary line.
  static std::string Text(const StdMergeResult& result, Take take);
  // "ours,theirs,..." as Merge's each; throws StdEditError (exit 2) naming a word it is not.
  static std::vector<Take> Choices(const std::string& list);
};
