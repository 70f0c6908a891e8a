#include "StdStandardChecker.h"

#include <map>

#include "StdFileWriter.h"
#include "StdLateTypes.h"

namespace {
// Column numbers (from 0) by name; -1 when absent.
struct Columns {
  const StdSectionType& Type;
  int operator()(const char* name) const {
    for (std::size_t i = 0; i < Type.Columns.size(); ++i)
      if (Type.Columns[i].Name == name) return static_cast<int>(i);
    return -1;
  }
};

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
  if (!late || !type) return;
  std::string key = late->LayoutKey;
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
  const std::string name = NameOf(row);
  return sectionPath + "#" + std::to_string(rowNumber) + (name.empty() ? "" : " \"" + name + "\"");
}

std::vector<StdStandardChecker::RowWarning> StdStandardChecker::CheckRow(
    const std::string& sectionPath, int rowNumber, const std::string& sectionLateType,
    const StdSectionType& type, const StdRow& row) {
  std::vector<RowWarning> warnings;
  const std::string where = RowWhere(sectionPath, rowNumber, row);
  auto warn = [&](int c, const std::string& what) {
    warnings.push_back({c, c < 0
                               ? where + ": " + what
                               : where + ", column " +
                                     type.Columns[static_cast<std::size_t>(c)].Name + ": " + what});
  };
  Columns col{type};
  const std::string& kind = sectionLateType;
  int diameter = type.Columns.size() > 1 ? 1 : -1;
  int depth = col("MainDepth"), threadDepth = col("ThreadDepth"), mode = col("Mode"),
      anchor = col("Anchor");
  int lastMode = kind == "ORKStd_CounterSunkHoleFormat"      ? 2
                 : kind == "ORKStd_CounterDrilledHoleFormat" ? 1
                                                             : -1;

  bool anyNumber = false, allZero = true;
  for (std::size_t c = 1; c < row.size(); ++c) {
    double v = 0;
    if (!Number(row, static_cast<int>(c), v)) continue;
    anyNumber = true;
    allZero = allZero && v == 0;
  }
  if (anyNumber && allZero) warn(-1, "all its values are zero");

  double d = 0, m = 0;
  bool hasDiameter = Number(row, diameter, d);
  bool hasMode = Number(row, mode, m);
  // The sizes the hole's shape is made of. A zero diameter of a counterbore, counterdrill or
  // countersink is told below as not larger than the hole's.
  auto positive = [&](int c, bool applies) {
    double v = 0;
    if (applies && !(anyNumber && allZero) && Number(row, c, v) && !(v > 0))
      warn(c, Show(v) + " is not a size: it must be above 0");
  };
  positive(diameter, true);
  const bool bored = kind == "ORKStd_CounterBoredHoleFormat";
  const bool sunk = kind == "ORKStd_CounterSunkHoleFormat";
  const bool drilled = kind == "ORKStd_CounterDrilledHoleFormat";
  positive(col("CounterBoreDepth"), bored);
  // The countersunk mode names the two values a row gives: 0 depth and angle, 1 depth and
  // diameter, 2 angle and diameter.
  positive(col("CounterSunkDepth"), sunk && (!hasMode || m == 0 || m == 1));
  positive(col("CounterSunkAngle"), sunk && (!hasMode || m == 0 || m == 2));
  positive(col("CounterDrillDepth"), drilled);
  positive(col("CounterDrillAngle"), drilled);
  double thread = 0;
  positive(col("Pitch"), Number(row, col("ThreadDiameter"), thread) && thread > 0);

  auto larger = [&](const char* column, bool applies) {
    double v = 0;
    int c = col(column);
    if (applies && hasDiameter && Number(row, c, v) && v <= d)
      warn(c, Show(v) + " is not larger than the hole's diameter " + Show(d));
  };
  larger("CounterBoreDiameter", bored);
  larger("CounterDrillDiameter", drilled);
  // The countersunk diameter counts only where the mode says it is given.
  larger("CounterSunkDiameter",
         (sunk && (!hasMode || m == 1 || m == 2)) || (drilled && (!hasMode || m == 1)));

  double td = 0, md = 0;
  if (Number(row, threadDepth, td) && Number(row, depth, md) && td > md)
    warn(threadDepth, Show(td) + " is deeper than the hole's depth " + Show(md));
  if (lastMode >= 0 && hasMode && (m < 0 || m > lastMode))
    warn(mode, Show(m) + " is outside the mode lines 0 to " + std::to_string(lastMode));
  double a = 0;
  if (kind == "ORKStd_TaperedHoleFormat" && Number(row, anchor, a) && a != 0 && a != 1)
    warn(anchor, Show(a) + " is neither 0 (bottom) nor 1 (top)");
  return warnings;
}
