// Reading a hole standard's layout: its units, its value count and its optional columns.
#include "ORKIStandard.h"
#include "ORKIStandardObject.h"
#include "ORKIStandardValue.h"
#include "ORKPrtHoleValuePanelFormat.h"

namespace {
bool Contains(const ORKUnicodeString& name, const ORKUnicodeString& text) {
  return name.SearchSubString(text, 0, ORKUnicodeString::ForwardSearch) != -1;
}

bool IsColumn(const ORKListValORKUnicodeString& columns, const char* name) {
  return columns.Locate(ORKUnicodeString(name), 1) != 0;
}

// A unit entry holds one row of text: the unit's symbol. Anything else leaves symbol as it is.
void ReadUnit(ORKIStandardValue& table, const ORKUnicodeString& entry, ORKUnicodeString& symbol) {
  constexpr int kUnreadType = 11;
  int count = 0;
  table.GetRowCount(entry, count);
  if (count > 1) return;
  int type = kUnreadType;
  table.GetValueType(entry, type);
  if (type != ORKStdValueType_Text) return;
  table.GetStringValue(entry, 1, symbol);
}

// What the walk over the parent's children finds.
struct LayoutNodes {
  ORKUnicodeString Section;
  bool HasSection = false;
  bool HasUnits = false;
  ORKUnicodeString LengthEntry;
  bool HasLengthEntry = false;
  ORKUnicodeString AngleEntry;
  bool HasAngleEntry = false;
};

void WalkUnits(ORKIStandardObject& units, LayoutNodes& nodes) {
  ORKListValORKIStandardObject_var entries;
  units.GetChildren(entries);
  for (int i = 1; i <= entries.Size(); ++i) {
    ORKIStandardObject* entry = entries[i].Get();
    if (!entry) continue;
    ORKUnicodeString name;
    entry->GetName(name);
    if (Contains(name, "Length")) {
      nodes.LengthEntry = name;
      nodes.HasLengthEntry = true;
    } else if (Contains(name, "Angle")) {
      nodes.AngleEntry = name;
      nodes.HasAngleEntry = true;
    }
  }
}

// The key is tested before "Units"; the walk ends at the first child at which both are known.
void WalkChildren(const ORKListValORKIStandardObject_var& children, const ORKUnicodeString& key,
                  LayoutNodes& nodes) {
  for (int i = 1; i <= children.Size(); ++i) {
    ORKIStandardObject* child = children[i].Get();
    if (!child) continue;
    ORKUnicodeString name;
    child->GetName(name);
    if (Contains(name, key)) {
      nodes.Section = name;
      nodes.HasSection = true;
    } else if (Contains(name, "Units")) {
      nodes.HasUnits = true;
      WalkUnits(*child, nodes);
    }
    if (nodes.HasSection && nodes.HasUnits) break;
  }
}

// The section and units node beside the edited object (path). Everything that reads the layout
// finds them here, so all readers agree on the section.
void FindLayoutNodes(ORKIStandard& standard, const ORKUnicodeString& path,
                     const ORKUnicodeString& key, LayoutNodes& nodes) {
  const int p = path.SearchSubString(key, 0, ORKUnicodeString::ForwardSearch);
  if (p <= 0) return;
  ORKIStandardObject* parent = nullptr;
  standard.FindObject(path.SubString(0, p - 1), parent);
  if (!parent) return;
  ORKListValORKIStandardObject_var children;
  parent->GetChildren(children);
  WalkChildren(children, key, nodes);
}

// The section's column names; none without a section.
void ReadColumnNames(ORKIStandardValue& table, const LayoutNodes& nodes,
                     ORKListValORKUnicodeString& columns) {
  if (!nodes.HasSection) return;
  ORKUnicodeString type;
  table.GetSectionType(nodes.Section, type);
  table.GetColumnNames(type, columns);
}
// The layout nodes found from the edited object's path, and the standard's value table: what
// both the analysis and the column read start from. False without a standard or a table.
bool ReachLayout(ORKIStandardUIObject& object, const ORKUnicodeString& key, LayoutNodes& nodes,
                 ORKVar<ORKIStandardValue>& table) {
  ORKIStandardObject* edited = nullptr;
  object.GetStandardObject(edited);
  ORKUnicodeString path;
  if (edited) edited->GetName(path);
  ORKIStandard* standard = nullptr;
  object.GetStandard(standard);
  if (!standard) return false;
  FindLayoutNodes(*standard, path, key, nodes);
  table = ORKVar<ORKIStandardValue>(standard);
  return static_cast<bool>(table);
}
}  // namespace

HRESULT ORKPrtHoleValuePanelFormat::AnalyseStandardLayout(
    const ORKUnicodeString& key, ORKIStandardUIObject* object, int* valueCount,
    ORKUnicodeString* lengthUnit, ORKUnicodeString* angleUnit, bool* hasBottomAngle,
    bool* hasThread, bool* hasDepth, bool* hasThreadDepth, bool* hasThreadDescription) {
  int count = 0;
  ORKUnicodeString length, angle;
  bool bottomAngle = false, thread = false, depth = false, threadDepth = false,
       threadDescription = false;
  // The outputs are written on every path, from these locals, whatever the host calls did; a call
  // that throws leaves them reset.
  auto publish = [&] {
    if (valueCount) *valueCount = count;
    if (lengthUnit) *lengthUnit = length;
    if (angleUnit) *angleUnit = angle;
    if (hasBottomAngle) *hasBottomAngle = bottomAngle;
    if (hasThread) *hasThread = thread;
    if (hasDepth) *hasDepth = depth;
    if (hasThreadDepth) *hasThreadDepth = threadDepth;
    if (hasThreadDescription) *hasThreadDescription = threadDescription;
  };
  publish();
  if (!object) return E_FAIL;

  {
    LayoutNodes nodes;
    ORKVar<ORKIStandardValue> table;
    if (!ReachLayout(*object, key, nodes, table)) return S_OK;

    ORKListValORKUnicodeString columns;
    ReadColumnNames(*table, nodes, columns);
    const bool threadColumns = IsColumn(columns, "ThreadDiameter") && IsColumn(columns, "Pitch");
    bottomAngle = IsColumn(columns, "BottomAngle");
    thread = threadColumns;
    threadDepth = threadColumns && IsColumn(columns, "ThreadDepth");
    depth = IsColumn(columns, "MainDepth");
    threadDescription = IsColumn(columns, "ThreadDescription");
    count = columns.Size();

    if (nodes.HasUnits) {
      if (nodes.HasLengthEntry) ReadUnit(*table, nodes.LengthEntry, length);
      if (nodes.HasAngleEntry) ReadUnit(*table, nodes.AngleEntry, angle);
    }
    publish();
  }
  return S_OK;
}

HRESULT ORKPrtHoleValuePanelFormat::ReadLayoutColumnNames(const ORKUnicodeString& key,
                                                          ORKIStandardUIObject* object,
                                                          ORKListValORKUnicodeString& columns) {
  columns.RemoveAll();
  if (!object) return E_FAIL;
  LayoutNodes nodes;
  ORKVar<ORKIStandardValue> table;
  if (!ReachLayout(*object, key, nodes, table)) return S_FALSE;
  ReadColumnNames(*table, nodes, columns);
  return S_OK;
}
