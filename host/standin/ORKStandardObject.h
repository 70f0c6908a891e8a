#pragma once
// A node of a standard's tree. Named nodes (root, units node, unit entries, sections, surfaces)
// are made by the standard when it is built; a section's row nodes are made on demand, the first
// time one is asked for, and follow their row when rows before it are removed. Nodes keep a plain
// pointer to their standard, which clears it when it goes, so a node held longer answers empty.
#include <vector>

#include "ORKIStandardObject.h"

class ORKStandard;

class ORKStandardObject : public ORKIStandardObject {
 public:
  enum class Kind {
    Plain,    // the root, the units node and any other node with named children
    Entry,    // a single-valued entry of the value table keyed by the node's path (a unit entry)
    Section,  // a section of the value table keyed by the node's path; its children are its rows
    Surface,  // a one-row section of the value table keyed by the node's path
    Row,      // row n of a section
  };

  // ORKIStandardObject
  HRESULT GetChildren(ORKListVal<ORKVar<ORKIStandardObject>>& children) override;
  HRESULT GetName(ORKUnicodeString& name) override;
  HRESULT GetLateType(ORKString& lateType) override;

  Kind GetKind() const { return _Kind; }
  ORKStandard* Standard() const { return _Standard; }
  // The value-table section of a section, surface or row node; -1 for the others.
  int Section() const { return _Section; }
  // Row of the value table that holds this node's values: the row of a row node (0 once the row
  // was removed or the standard is gone), 1 for a surface, 0 for the others.
  int Row() const { return _Row; }
  // The full path; for a row node the section's path, "/" and the row's name.
  ORKUnicodeString Path() const;
  // What a tree shows: the row's name for a row node, the name under its parent for the others.
  ORKUnicodeString DisplayName() const;
  // Of a section: the late type its row nodes get (empty for the others).
  const ORKString& RowLateType() const { return _RowLateType; }

 private:
  friend class ORKStandard;
  ORKStandardObject(ORKStandard* standard, Kind kind, ORKUnicodeString path, ORKString lateType);
  ~ORKStandardObject() override;
  void Orphan() noexcept;   // the standard is going: forget it, and make row nodes answer empty
  void DropRow() noexcept;  // a row node whose row was removed

  ORKStandard* _Standard;
  Kind _Kind;
  ORKUnicodeString _Path;       // a row node's follows its row; kept here once the row is gone
  ORKUnicodeString _LocalName;  // the name under its parent; the whole path for the root
  ORKString _LateType;          // of this node; a section also keeps the late type of its rows
  ORKString _RowLateType;
  int _Section = -1;
  int _Row = 0;
  ORKStandardObject* _SectionNode =
      nullptr;  // of a row node; no reference (the section holds the row)
  std::vector<ORKStandardObject*> _Children;  // of a plain node; the standard holds them
  std::vector<ORKStandardObject*>
      _RowNodes;  // of a section, by row once any was asked for; referenced
  // A row node's last full path, while neither the table nor the row's place changed: a panel
  // asks its node's name several times while it is built.
  mutable ORKUnicodeString _LastPath;
  mutable unsigned long long _LastPathRevision = 0;
  mutable int _LastPathRow = 0;
};
