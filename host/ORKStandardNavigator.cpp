/*
 * Names and lists tree entries through one class with two shapes: a node navigator holds _Node, a
 * row navigator holds _Table with a section and row. The factories set exactly one of the two
 * pointers, and the methods tell the shapes apart by testing _Node. The constructor takes a
 * reference on whichever is set and the destructor gives it back.
 */
#include "ORKStandardNavigator.h"

#include <new>

#include "ORKStandard.h"
#include "ORKStandardObject.h"
#include "ORKStandardValue.h"

ORKStandardNavigator* ORKStandardNavigator::ForNode(ORKStandardObject* node) {
  // Section -1 and row 0 are placeholders, not read while _Node is set.
  return node ? new ORKStandardNavigator(node, nullptr, -1, 0) : nullptr;
}

ORKStandardNavigator* ORKStandardNavigator::ForRow(ORKStandardValue* table, int section, int row) {
  return table ? new ORKStandardNavigator(nullptr, table, section, row) : nullptr;
}

ORKStandardNavigator::ORKStandardNavigator(ORKStandardObject* node, ORKStandardValue* table, int section, int row)
    : _Node(node), _Table(table), _Section(section), _Row(row) {
  if (_Node) _Node->AddRef();
  if (_Table) _Table->AddRef();
}

ORKStandardNavigator::~ORKStandardNavigator() {
  if (_Node) _Node->Release();
  if (_Table) _Table->Release();
}

ORKListValORKUnicodeString* ORKStandardNavigator::GetNames() {
  ORKListValORKUnicodeString* names = new (std::nothrow) ORKListValORKUnicodeString();
  if (!names) return nullptr;
  try {
    // A null _Node implies a set _Table, because the factories refuse null.
    names->Append(_Node ? _Node->DisplayName() : _Table->RowName(_Section, _Row));
  } catch (const std::exception&) {
    // The caller has not received the list yet, so it must be freed here.
    delete names;
    return nullptr;
  }
  return names;
}

ORKListValORKBaseUnknown_var* ORKStandardNavigator::GetChildren() {
  // Only a section node attached to a standard has children; a row or another kind of node gives
  // null rather than an empty list.
  if (!_Node || _Node->GetKind() != ORKStandardObject::Kind::Section || !_Node->Standard()) return nullptr;
  ORKStandardValue* table = _Node->Standard()->Values();
  const int rows = table->RowCount(_Node->Section());
  if (rows == 0) return nullptr;
  ORKListValORKBaseUnknown_var* children = new (std::nothrow) ORKListValORKBaseUnknown_var();
  if (!children) return nullptr;
  try {
    // Rows count from 1: three rows give navigators for rows 1, 2 and 3.
    children->Reserve(rows);
    // A child that cannot be made stays null: the caller sees a row it cannot name.
    for (int r = 1; r <= rows; ++r)
      children->Append(ORKBaseUnknown_var::Adopt(ForRow(table, _Node->Section(), r)));
  } catch (const std::exception&) {
    delete children;
    return nullptr;
  }
  return children;
}
