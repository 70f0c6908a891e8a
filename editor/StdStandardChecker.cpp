#include "StdStandardChecker.h"

#include <map>

#include "ORKUnitTable.h"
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
}  // namespace

void StdStandardChecker::Run() {
  TakeUnits(_Doc.Children);
  for (const StdNode& n : _Doc.Children) Node(_Doc.Name, n);
}

void StdStandardChecker::TakeUnits(const std::vector<StdNode>& children) {
  for (const StdNode& c : children)
    if (c.Name == "Units")
      for (const StdNode& e : c.Children)
        if (e.NodeKind == StdNode::Kind::Entry && e.Name.find("Angle") != std::string::npos)
          _Angle = e.Text;
}

double StdStandardChecker::AngleOf(double degrees) const {
  const ORKUnitDefinition* deg = ORKUnitTable::FindBySymbol("Angle", "deg");
  const ORKUnitDefinition* unit = ORKUnitTable::FindBySymbol("Angle", _Angle);
  if (!deg || !unit) return degrees;
  return static_cast<double>(degrees * deg->ExactFactor / unit->ExactFactor);
}

std::vector<std::string> StdStandardChecker::Check(const StdDocument& document) {
  StdStandardChecker checker(document);
  checker.Run();
  return checker._Warnings;
}

std::vector<std::string> StdStandardChecker::Notes(const StdDocument& document) {
  StdStandardChecker checker(document);
  checker.Run();
  return checker._Notes;
}

void StdStandardChecker::Node(const std::string& parentPath, const StdNode& node) {
  std::string path = parentPath + "/" + node.Name;
  if (node.NodeKind == StdNode::Kind::Section) Section(path, node);
  std::string outer = _Angle;
  TakeUnits(node.Children);
  for (const StdNode& c : node.Children) Node(path, c);
  _Angle = outer;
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
    std::string name =
        std::get_if<std::string>(&row[0]) ? std::get<std::string>(row[0]) : std::string();
    if (!name.empty())
      if (auto [it, fresh] = firstRow.emplace(name, static_cast<int>(r + 1)); !fresh) {
        std::string where = path;
        where.append("#").append(std::to_string(r + 1)).append(" \"").append(name);
        where.append("\", column Name");
        Warn(where, "the name repeats row #" + std::to_string(it->second) +
                        "; only the first is found by name");
      }
    Row(path, node, *type, row, static_cast<int>(r + 1));
  }
}

std::vector<std::string> StdStandardChecker::CheckRow(const StdDocument& document,
                                                      const std::string& sectionPath,
                                                      const StdRow& row, int number) {
  StdStandardChecker checker(document);
  // Down the path to the section, taking the units met on the way.
  const std::vector<StdNode>* level = &document.Children;
  checker.TakeUnits(*level);
  std::string path = document.Name;
  const StdNode* section = nullptr;
  while (level && !section) {
    const StdNode* next = nullptr;
    for (const StdNode& n : *level) {
      std::string p = path + "/" + n.Name;
      if (p == sectionPath)
        section = &n;
      else if (sectionPath.compare(0, p.size() + 1, p + "/") == 0)
        next = &n;
    }
    if (section || !next) break;
    path += "/" + next->Name;
    level = &next->Children;
    checker.TakeUnits(*level);
  }
  const StdSectionType* type = section ? document.FindSectionType(section->SectionType) : nullptr;
  if (section && type && section->NodeKind == StdNode::Kind::Section)
    checker.Row(sectionPath, *section, *type, row, number);
  return checker._Warnings;
}

void StdStandardChecker::Row(const std::string& path, const StdNode& node,
                             const StdSectionType& type, const StdRow& row, int number) {
  Columns col{type};
  const std::string& kind = node.LateType;
  int depth = col("MainDepth"), threadDepth = col("ThreadDepth"), mode = col("Mode"),
      anchor = col("Anchor");
  int lastMode = kind == "ORKStd_CounterSunkHoleFormat"      ? 2
                 : kind == "ORKStd_CounterDrilledHoleFormat" ? 1
                                                             : -1;
  std::string name = !row.empty() && std::get_if<std::string>(&row[0])
                         ? std::get<std::string>(row[0])
                         : std::string();
  std::string where =
      path + "#" + std::to_string(number) + (name.empty() ? "" : " \"" + name + "\"");
  auto cell = [&](int c) {
    return where + ", column " + type.Columns[static_cast<std::size_t>(c)].Name;
  };

  if (name.empty()) Warn(where + ", column Name", "the name is empty");
  if (name.find('/') != std::string::npos)
    Note(where + ", column Name",
         "the name holds \"/\"; reach the row as " + path + "#" + std::to_string(number));

  bool anyNumber = false, allZero = true;
  for (std::size_t c = 1; c < row.size(); ++c) {
    double v = 0;
    if (!Number(row, static_cast<int>(c), v)) continue;
    anyNumber = true;
    allZero = allZero && v == 0;
  }
  if (anyNumber && allZero) Warn(where, "all its values are zero");

  double m = 0;
  bool hasMode = Number(row, mode, m);
  Wider(kind, type.Columns, row, cell, hasMode ? &m : nullptr);

  double td = 0, md = 0;
  bool hasDepth = Number(row, depth, md);
  if (Number(row, threadDepth, td) && hasDepth && td > md)
    Warn(cell(threadDepth), Show(td) + " is deeper than the hole's depth " + Show(md));
  Extents(kind, type.Columns, row, cell, hasDepth ? md : 0);
  if (lastMode >= 0 && hasMode && (m < 0 || m > lastMode))
    Warn(cell(mode), Show(m) + " is outside the mode lines 0 to " + std::to_string(lastMode));
  double a = 0;
  if (kind == "ORKStd_TaperedHoleFormat" && Number(row, anchor, a) && a != 0 && a != 1)
    Warn(cell(anchor), Show(a) + " is neither 0 (bottom) nor 1 (top)");
}

void StdStandardChecker::Extents(const std::string& kind, const std::vector<StdColumn>& columns,
                                 const StdRow& row, const std::function<std::string(int)>& cell,
                                 double depth) {
  auto col = [&](const char* name) {
    for (std::size_t i = 0; i < columns.size(); ++i)
      if (columns[i].Name == name) return static_cast<int>(i);
    return -1;
  };
  int diameter = columns.size() > 1 ? 1 : -1;
  double d = 0, thread = 0;
  // A threaded hole is drilled at the tap-drill size, below the thread's diameter.
  int threadColumn = col("ThreadDiameter");
  if (Number(row, diameter, d) && Number(row, threadColumn, thread) && thread > 0 && d >= thread)
    Warn(cell(diameter), Show(d) + " is not smaller than the thread diameter " + Show(thread) +
                             ": a threaded hole takes the tap-drill diameter");
  auto shallower = [&](const char* column, bool applies) {
    double v = 0;
    int c = col(column);
    if (applies && depth > 0 && Number(row, c, v) && v > depth)
      Warn(cell(c), Show(v) + " is deeper than the hole's depth " + Show(depth));
  };
  shallower("CounterBoreDepth", kind == "ORKStd_CounterBoredHoleFormat");
  shallower("CounterDrillDepth", kind == "ORKStd_CounterDrilledHoleFormat");
  double taper = 0;
  int taperColumn = col("TaperAngle");
  if (kind == "ORKStd_TaperedHoleFormat" && Number(row, taperColumn, taper) &&
      !(taper > 0 && taper < AngleOf(90)))
    Warn(cell(taperColumn),
         Show(taper) + " is outside the taper angles above 0 and below " + Show(AngleOf(90)));
}

void StdStandardChecker::Wider(const std::string& kind, const std::vector<StdColumn>& columns,
                               const StdRow& row, const std::function<std::string(int)>& cell,
                               const double* mode) {
  double d = 0;
  if (!Number(row, columns.size() > 1 ? 1 : -1, d)) return;
  auto larger = [&](const char* column, bool applies) {
    double v = 0;
    int c = -1;
    for (std::size_t i = 0; i < columns.size(); ++i)
      if (columns[i].Name == column) c = static_cast<int>(i);
    if (applies && Number(row, c, v) && v <= d)
      Warn(cell(c), Show(v) + " is not larger than the hole's diameter " + Show(d));
  };
  larger("CounterBoreDiameter", kind == "ORKStd_CounterBoredHoleFormat");
  larger("CounterDrillDiameter", kind == "ORKStd_CounterDrilledHoleFormat");
  // The countersunk diameter counts only where the mode says it is given.
  bool sunkGiven = !mode || *mode == 1 || *mode == 2;
  bool drilledGiven = !mode || *mode == 1;
  larger("CounterSunkDiameter", (kind == "ORKStd_CounterSunkHoleFormat" && sunkGiven) ||
                                    (kind == "ORKStd_CounterDrilledHoleFormat" && drilledGiven));
}
