#pragma once
// A standard of the host: a tree of named nodes over one value table. The standard holds a
// reference on its table (handed out by QueryInterface for ORKIStandardValue) and on every node.
// Paths are "/"-joined; a node's path is its parent's path, "/" and its name. Sections, surfaces
// and entries are keyed in the table by their node's path.
//
// Building (for the editor program and the tests), for example:
//   ORKStandard* s = ORKStandard::Create("ISO");
//   s->Values()->DeclareSectionType("CBType", {{"Name", ORKStdValueType_Text}, {"Diameter"}});
//   s->SetUnits("mm", "deg");                        // "ISO/Units", "ISO/Units/Length",
//   ".../Angle" s->AddSection("ISO", "CounterBoredHoleValues", "ORKStd_CounterBoredHoleFormat",
//   "CBType"); s->Values()->AppendRow("ISO/CounterBoredHoleValues", {"M3", 3.4});
#include <unordered_map>
#include <vector>

#include "ORKIStandard.h"
#include "ORKStandardObject.h"
#include "ORKStandardValue.h"
#include "ORKStandardValueObserver.h"

class ORKStandard : public ORKIStandard, private ORKStandardValueObserver {
 public:
  // A new standard whose root node has the path rootName; one reference for the caller; null
  // when out of memory or for an empty name.
  static ORKStandard* Create(const ORKUnicodeString& rootName,
                             const char* rootLateType = "ORKStd_Standard");

  // ORKIStandard. FindObject is fallible; rows are found by their section's path, "/" and the
  // row's name (the first row of that name; names may hold "/").
  HRESULT FindObject(const ORKUnicodeString& path, ORKIStandardObject*& object) override;
  HRESULT GetName(ORKUnicodeString& name) override;
  // Answers ORKIStandardValue with the value table.
  HRESULT QueryInterface(const IID& iid, void** out) override;
  using ORKBaseUnknown::QueryInterface;

  // Building. Each gives E_FAIL for an unknown or unsuitable parent (only plain nodes have named
  // children), a path already used, or an empty name; out, when given, receives the node
  // (borrowed).
  HRESULT AddNode(const ORKUnicodeString& parentPath, const ORKUnicodeString& name,
                  const char* lateType, ORKStandardObject** out = nullptr);
  // A single-valued text entry (type 18) keyed by the node's path, such as a unit entry.
  HRESULT AddEntry(const ORKUnicodeString& parentPath, const ORKUnicodeString& name,
                   const char* lateType, const ORKUnicodeString& text,
                   ORKStandardObject** out = nullptr);
  // A section of a declared type; its row nodes get rowLateType, by default the section's late
  // type with "HoleFormat" turned into "HoleValueFormat" ("...Row" for other late types).
  HRESULT AddSection(const ORKUnicodeString& parentPath, const ORKUnicodeString& name,
                     const char* lateType, const ORKUnicodeString& sectionType,
                     const char* rowLateType = nullptr, ORKStandardObject** out = nullptr);
  // The late type a section's row nodes get from now on (a file may name it after the rows).
  static void SetRowLateType(ORKStandardObject& section, const char* rowLateType);
  // A surface node ("ORKStd_Shell", ...) whose values are one row of a section of that type.
  HRESULT AddSurface(const ORKUnicodeString& parentPath, const ORKUnicodeString& name,
                     const char* lateType, const ORKUnicodeString& sectionType,
                     ORKStandardObject** out = nullptr);
  // The units node "<root>/Units" (late type "ORKStd_Units") with its entries "Length" and
  // "Angle" (late type "ORKStd_UnitEntry"). Called again, it rewrites the two symbols.
  HRESULT SetUnits(const ORKUnicodeString& lengthSymbol, const ORKUnicodeString& angleSymbol);

  // Row node n (from 1) of the section at sectionPath, made on demand; borrowed.
  HRESULT GetRowNode(const ORKUnicodeString& sectionPath, int row, ORKStandardObject*& node);
  HRESULT GetRowNode(int section, int row, ORKStandardObject*& node);
  // A named node by its exact path (no fault injection, no rows); null when absent. Borrowed.
  ORKStandardObject* FindNode(const ORKUnicodeString& path) const;

  // Told of every row added to or removed from a section, after the standard's own row nodes
  // followed it (a window's tree keeps its rows numbered so); at most one, null detaches it.
  void SetRowObserver(ORKStandardValueObserver* observer) { _RowObserver = observer; }

  ORKStandardObject* Root() const { return _Root; }     // borrowed
  ORKStandardValue* Values() const { return _Values; }  // borrowed
  void SetReadOnly(bool readOnly) { _ReadOnly = readOnly; }
  bool ReadOnly() const { return _ReadOnly; }

 private:
  friend class ORKStandardObject;
  ORKStandard() = default;
  ~ORKStandard() override;

  void OnRowAdded(int section, int row) override;
  void OnRowRemoved(int section, int row) override;
  // The row nodes made so far follow their rows.
  void FollowRowAdded(int section, int row);
  void FollowRowRemoved(int section, int row);
  HRESULT AddChild(const ORKUnicodeString& parentPath, const ORKUnicodeString& name,
                   ORKStandardObject::Kind kind, const char* lateType, ORKStandardObject*& node);
  HRESULT AddSectionNode(const ORKUnicodeString& parentPath, const ORKUnicodeString& name,
                         ORKStandardObject::Kind kind, const char* lateType,
                         const ORKUnicodeString& sectionType, ORKStandardObject*& node);
  HRESULT CollectRows(ORKStandardObject& section, ORKListVal<ORKVar<ORKIStandardObject>>& children);

  ORKStandardValue* _Values = nullptr;
  ORKStandardObject* _Root = nullptr;
  std::vector<ORKStandardObject*> _Nodes;  // every named node, in creation order; referenced
  std::unordered_map<ORKUnicodeString, ORKStandardObject*, ORKUnicodeStringHash> _ByPath;
  std::unordered_map<int, ORKStandardObject*> _BySection;  // section and surface nodes
  ORKStandardValueObserver* _RowObserver = nullptr;
  bool _ReadOnly = false;
};
