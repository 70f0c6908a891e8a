/*
 * Walks a document's tree and collects warnings as lines of text, changing nothing in the
 * document. Node recurses with the growing path; Section looks at a section's own name, its row
 * type and its rows' names, then hands each row to CheckRow, which can also be called alone for a
 * single row. CheckRow runs RowRules on the row's values. A rule whose column is absent, or whose
 * cell holds no number, does not apply, so one set of rules serves all the hole kinds.
 */
#include "StdStandardChecker.h"

#include <map>

#include "StdFileWriter.h"
#include "StdLateTypes.h"

namespace {
// Column numbers (from 0) by name; -1 when absent.
struct Columns {
  const StdSectionType& Type;
  // Names are compared exactly, letter case included. The -1 may go straight to Number, which
  // refuses it.
  int operator()(const char* name) const {
    for (std::size_t i = 0; i < Type.Columns.size(); ++i)
      if (Type.Columns[i].Name == name) return static_cast<int>(i);
    return -1;
  }
};

// Takes a real or an integer cell. For a text cell, a column of -1 or a row shorter than its type
// it returns false and leaves value as it was.
bool Number(const StdRow& row, int column, double& value) {
  if (column < 0 || column >= static_cast<int>(row.size())) return false;
  if (auto* d = std::get_if<double>(&row[static_cast<std::size_t>(column)]))
    value = *d;
  else if (auto* n = std::get_if<long long>(&row[static_cast<std::size_t>(column)]))
    value = static_cast<double>(*n);
  else
    return false;
  return true;
}

std::string Show(double v) { return StdFileWriter::Number(v); }

// The name is the first cell; an empty row, or a first cell that is no text, counts as nameless.
std::string NameOf(const StdRow& row) {
  const std::string* name = row.empty() ? nullptr : std::get_if<std::string>(&row[0]);
  return name ? *name : std::string();
}
}  // namespace

std::vector<std::string> StdStandardChecker::Check(const StdDocument& document) {
  StdStandardChecker checker(document);
  for (const StdNode& n : document.Children) checker.Node(document.Name, n);
  return checker._Warnings;
}

void StdStandardChecker::Node(const std::string& parentPath, const StdNode& node) {
  std::string path = parentPath + "/" + node.Name;
  if (node.NodeKind == StdNode::Kind::Section) Section(path, node);
  for (const StdNode& c : node.Children) Node(path, c);
}

void StdStandardChecker::Section(const std::string& path, const StdNode& node) {
  const StdLateType* late = StdLateTypes::Find(node.LateType);
  const StdSectionType* type = _Doc.FindSectionType(node.SectionType);
  // Without both types there is nothing to check the rows against, so the section is passed over
  // with no warning.
  if (!late || !type) return;
  std::string key = late->LayoutKey;
  // Only the first occurrence counts. If the key were Hole, Std/HoleSet/Hole1 would have it at 4,
  // while the section's own name starts at 17 - 5 = 12, so the path draws the second warning.
  std::size_t at = path.find(key);
  if (node.Name.find(key) == std::string::npos)
    Warn(path, "the section's name does not hold \"" + key +
                   "\": its rows' panels find no layout and show no values");
  else if (at != std::string::npos && at < path.size() - node.Name.size())
    Warn(path, "\"" + key +
                   "\" occurs in the path before the section's own name: its rows' panels look in "
                   "the wrong place");
  if (!node.RowLateType.empty() && node.RowLateType != late->RowLateType)
    Warn(path, "its rows have the late type " + node.RowLateType + ", not " + late->RowLateType +
                   ": they open another kind's panel");

  // Holds the first row of each name. emplace leaves an existing entry alone, so a third row of
  // the same name is also told as repeating the first.
  std::map<std::string, int> firstRow;
  for (std::size_t r = 0; r < node.Rows.size(); ++r) {
    const StdRow& row = node.Rows[r];
    const int number = static_cast<int>(r + 1);
    std::string name = NameOf(row);
    std::string where = RowWhere(path, number, row);

    if (name.empty())
      Warn(where + ", column Name", "the name is empty");
    else if (auto [it, fresh] = firstRow.emplace(name, number); !fresh)
      Warn(where + ", column Name", "the name repeats row #" + std::to_string(it->second) +
                                        "; only the first is found by name");
    if (name.find('/') != std::string::npos)
      Warn(where + ", column Name",
           "the name holds \"/\"; reach the row as " + path + "#" + std::to_string(number));
    for (RowWarning& w : CheckRow(path, number, node.LateType, *type, row))
      _Warnings.push_back(std::move(w.Text));
  }
}

std::string StdStandardChecker::RowWhere(const std::string& sectionPath, int rowNumber,
                                         const StdRow& row) {
  // Row 3 named M6 of Std/Hole gives Std/Hole#3 "M6"; a nameless one gives Std/Hole#3.
  const std::string name = NameOf(row);
  return sectionPath + "#" + std::to_string(rowNumber) + (name.empty() ? "" : " \"" + name + "\"");
}

namespace {
// The rules about one row's own values, each warning naming its column.
class RowRules {
 public:
  // Keeps references to its arguments, so they must outlive the object. The hole's diameter is
  // read from the second column, whatever that column is called.
  RowRules(const std::string& where, const std::string& kind, const StdSectionType& type,
           const StdRow& row)
      : _Where(where), _Kind(kind), _Type(type), _Row(row), _Col{type} {
    _HasDiameter = Number(row, type.Columns.size() > 1 ? 1 : -1, _Diameter);
    _HasMode = Number(row, _Col("Mode"), _Mode);
    bool anyNumber = false;
    _AllZero = true;
    for (std::size_t c = 1; c < row.size(); ++c) {
      double v = 0;
      if (!Number(row, static_cast<int>(c), v)) continue;
      anyNumber = true;
      _AllZero = _AllZero && v == 0;
    }
    // A row without a single number is not all zero, so a row of texts draws no such warning.
    _AllZero = _AllZero && anyNumber;
  }

  std::vector<StdStandardChecker::RowWarning> Run() {
    if (_AllZero) Warn(-1, "all its values are zero");
    Sizes();
    Larger();
    Lines();
    // The warnings are moved out, so Run serves one call per object.
    return std::move(_Warnings);
  }

 private:
  bool Is(const char* kind) const { return _Kind == kind; }
  // A row without a mode value passes for every mode, so the sizes of all modes are checked. The
  // same number given twice asks for one mode.
  bool ModeIs(double a, double b) const { return !_HasMode || _Mode == a || _Mode == b; }

  void Warn(int c, const std::string& what) {
    _Warnings.push_back({c, c < 0 ? _Where + ": " + what
                                  : _Where + ", column " +
                                        _Type.Columns[static_cast<std::size_t>(c)].Name + ": " +
                                        what});
  }

  // The sizes the hole's shape is made of. A zero diameter of a counterbore, counterdrill or
  // countersink is told as not larger than the hole's.
  void Sizes() {
    // Written as !(v > 0) so that a NaN is caught too. A row of zeros is skipped here, since Run
    // has already warned about it as a whole.
    auto positive = [this](int c, bool applies) {
      double v = 0;
      if (applies && !_AllZero && Number(_Row, c, v) && !(v > 0))
        Warn(c, Show(v) + " is not a size: it must be above 0");
    };
    positive(_Type.Columns.size() > 1 ? 1 : -1, true);
    positive(_Col("CounterBoreDepth"), Is("ORKStd_CounterBoredHoleFormat"));
    // The countersunk mode names the two values a row gives: 0 depth and angle, 1 depth and
    // diameter, 2 angle and diameter.
    const bool sunk = Is("ORKStd_CounterSunkHoleFormat");
    // A mode 2 row may thus leave its depth at 0, and a mode 1 row its angle.
    positive(_Col("CounterSunkDepth"), sunk && ModeIs(0, 1));
    positive(_Col("CounterSunkAngle"), sunk && ModeIs(0, 2));
    const bool drilled = Is("ORKStd_CounterDrilledHoleFormat");
    positive(_Col("CounterDrillDepth"), drilled);
    positive(_Col("CounterDrillAngle"), drilled);
    double thread = 0;
    // A thread diameter of 0 means there is no pitch to demand.
    positive(_Col("Pitch"), Number(_Row, _Col("ThreadDiameter"), thread) && thread > 0);
  }

  void Larger() {
    // Equal counts as not larger: over a hole of 10, a counterbore of 10 is warned about and one
    // of 10.5 is not.
    auto larger = [this](const char* column, bool applies) {
      double v = 0;
      const int c = _Col(column);
      if (applies && _HasDiameter && Number(_Row, c, v) && v <= _Diameter)
        Warn(c, Show(v) + " is not larger than the hole's diameter " + Show(_Diameter));
    };
    const bool drilled = Is("ORKStd_CounterDrilledHoleFormat");
    larger("CounterBoreDiameter", Is("ORKStd_CounterBoredHoleFormat"));
    larger("CounterDrillDiameter", drilled);
    // The countersunk diameter counts only where the mode says it is given.
    larger("CounterSunkDiameter",
           (Is("ORKStd_CounterSunkHoleFormat") && ModeIs(1, 2)) || (drilled && ModeIs(1, 1)));
  }

  void Lines() {
    const int threadDepth = _Col("ThreadDepth");
    double td = 0, md = 0;
    // A thread exactly as deep as the hole passes.
    if (Number(_Row, threadDepth, td) && Number(_Row, _Col("MainDepth"), md) && td > md)
      Warn(threadDepth, Show(td) + " is deeper than the hole's depth " + Show(md));
    // -1 turns the mode check off for the other hole kinds, even if their rows have a Mode column.
    const int lastMode = Is("ORKStd_CounterSunkHoleFormat")      ? 2
                         : Is("ORKStd_CounterDrilledHoleFormat") ? 1
                                                                 : -1;
    if (lastMode >= 0 && _HasMode && (_Mode < 0 || _Mode > lastMode))
      Warn(_Col("Mode"),
           Show(_Mode) + " is outside the mode lines 0 to " + std::to_string(lastMode));
    double a = 0;
    const int anchor = _Col("Anchor");
    if (Is("ORKStd_TaperedHoleFormat") && Number(_Row, anchor, a) && a != 0 && a != 1)
      Warn(anchor, Show(a) + " is neither 0 (bottom) nor 1 (top)");
  }

  const std::string& _Where;
  const std::string& _Kind;
  const StdSectionType& _Type;
  const StdRow& _Row;
  Columns _Col;
  double _Diameter = 0, _Mode = 0;
  bool _HasDiameter = false, _HasMode = false, _AllZero = false;
  std::vector<StdStandardChecker::RowWarning> _Warnings;
};
}  // namespace

std::vector<StdStandardChecker::RowWarning> StdStandardChecker::CheckRow(
    const std::string& sectionPath, int rowNumber, const std::string& sectionLateType,
    const StdSectionType& type, const StdRow& row) {
  // RowRules refers to this string, which therefore has to live until Run returns.
  const std::string where = RowWhere(sectionPath, rowNumber, row);
  return RowRules(where, sectionLateType, type, row).Run();
}
