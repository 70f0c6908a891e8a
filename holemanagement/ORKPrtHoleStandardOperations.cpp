#include "ORKPrtHoleStandardOperations.h"

#include <vector>

#include "ORKIRedrawEvent.h"
#include "ORKIStandard.h"
#include "ORKIStandardObject.h"
#include "ORKIStandardUIObject.h"
#include "ORKIStandardValue.h"
#include "ORKTorvexGuard.h"
#include "ORKVar.h"

namespace {
// The section of the edited node and the value table that holds it.
struct SectionTable {
  ORKUnicodeString Section;
  ORKVar<ORKIStandardValue> Table;
};

// No node, no name, no standard or no value table: there is nothing to change, and a call with
// an empty section name would address the wrong part of the table.
HRESULT OpenSection(ORKIStandardUIObject& object, SectionTable& out) {
  ORKIStandardObject* node = nullptr;
  object.GetStandardObject(node);
  if (!node || FAILED(node->GetName(out.Section)) || out.Section.IsNull()) return E_FAIL;
  ORKIStandard* standard = nullptr;
  object.GetStandard(standard);
  if (!standard) return E_FAIL;
  out.Table = ORKVar<ORKIStandardValue>(standard);
  return out.Table ? S_OK : E_FAIL;
}

// Called once the table holds the change: a host call that fails or throws here must not turn
// a change that was made into a reported failure.
void NotifyAndRedraw(ORKIStandardUIObject& object) noexcept {
  ORKTorvexBestEffort([&object] { object.NotifyStandardChanged(); });
  // Without a redraw the tree shows the change the next time it is drawn.
  ORKTorvexBestEffort([&object] {
    ORKVar<ORKIRedrawEvent> redraw(&object);
    if (redraw) redraw->Redraw();
  });
}

// One cell of the source row, read before anything is written.
struct CellCopy {
  ORKUnicodeString Key;
  int Type = ORKStdValueType_Real;
  double Real = 0.0;
  int Integer = 0;
  ORKUnicodeString Text;
};

// The stored type decides; the column's name only where the table cannot say.
int CellType(ORKIStandardValue& table, const ORKUnicodeString& key,
             const ORKUnicodeString& column) {
  int type = 0;
  if (SUCCEEDED(table.GetValueType(key, type)) &&
      (type == ORKStdValueType_Text || type == ORKStdValueType_Real ||
       type == ORKStdValueType_Integer))
    return type;
  if (column == "Mode") return ORKStdValueType_Integer;
  if (column == "ThreadDescription") return ORKStdValueType_Text;
  return ORKStdValueType_Real;
}

HRESULT ReadCell(ORKIStandardValue& table, int row, CellCopy& cell) {
  switch (cell.Type) {
    case ORKStdValueType_Integer:
      return table.GetIntValue(cell.Key, row, cell.Integer);
    case ORKStdValueType_Text:
      return table.GetStringValue(cell.Key, row, cell.Text);
    default:
      return table.GetDoubleValue(cell.Key, row, cell.Real);
  }
}

HRESULT WriteCell(ORKIStandardValue& table, int row, const CellCopy& cell) {
  switch (cell.Type) {
    case ORKStdValueType_Integer:
      return table.SetIntValue(cell.Key, row, cell.Integer);
    case ORKStdValueType_Text:
      return table.SetStringValue(cell.Key, row, cell.Text);
    default:
      return table.SetDoubleValue(cell.Key, row, cell.Real);
  }
}

HRESULT ReadSourceRow(ORKIStandardValue& table, const ORKUnicodeString& section, int sourceRow,
                      std::vector<CellCopy>& cells) {
  int rows = 0;
  if (HRESULT hr = table.GetRowCount(section, rows); FAILED(hr)) return hr;
  if (sourceRow < 1 || sourceRow > rows) return E_INVALIDARG;
  ORKUnicodeString type;
  if (HRESULT hr = table.GetSectionType(section, type); FAILED(hr)) return hr;
  ORKListVal<ORKUnicodeString> columns;
  if (HRESULT hr = table.GetColumnNames(type, columns); FAILED(hr)) return hr;
  if (columns.Size() < 1) return E_FAIL;  // not even the name column: not a hole section
  // Column 1 is the name column: the new row gets its own name, never the source's.
  for (int i = 2; i <= columns.Size(); ++i) {
    CellCopy cell;
    cell.Key = section + "." + columns[i];
    cell.Type = CellType(table, cell.Key, columns[i]);
    if (HRESULT hr = ReadCell(table, sourceRow, cell); FAILED(hr)) return hr;
    cells.push_back(std::move(cell));
  }
  return S_OK;
}

HRESULT WriteNewRow(ORKIStandardValue& table, const ORKUnicodeString& section, int row,
                    const ORKUnicodeString& name, const std::vector<CellCopy>& cells) {
  if (HRESULT hr = table.SetStringValue(section + ".Name", row, name); FAILED(hr)) return hr;
  for (const CellCopy& cell : cells)
    if (HRESULT hr = WriteCell(table, row, cell); FAILED(hr)) return hr;
  return S_OK;
}

HRESULT Add(ORKIStandardUIObject& object, const ORKUnicodeString& name, int sourceRow) {
  if (name.IsNull()) return E_INVALIDARG;  // a hole size without a name could not be found again
  SectionTable target;
  if (HRESULT hr = OpenSection(object, target); FAILED(hr)) return hr;
  ORKIStandardValue& table = *target.Table;
  std::vector<CellCopy> cells;
  if (HRESULT hr = ReadSourceRow(table, target.Section, sourceRow, cells); FAILED(hr)) return hr;

  int newRow = 0;
  const HRESULT added = table.AddRow(target.Section, newRow);
  if (FAILED(added)) return added;
  // A write that fails or throws is undone here, before the failure leaves the operation.
  const HRESULT written = ORKTorvexGuard(
      E_FAIL, [&] { return WriteNewRow(table, target.Section, newRow, name, cells); });
  if (FAILED(written)) {
    // A half-written row would be a hole size the user never asked for.
    table.RemoveRow(target.Section, newRow);
    return written;
  }
  NotifyAndRedraw(object);
  return added;
}

HRESULT Remove(ORKIStandardUIObject& object, int row) {
  SectionTable target;
  if (HRESULT hr = OpenSection(object, target); FAILED(hr)) return hr;
  ORKIStandardValue& table = *target.Table;
  int rows = 0;
  if (HRESULT hr = table.GetRowCount(target.Section, rows); FAILED(hr)) return hr;
  // The last hole size of a list stays: the node would otherwise have nothing to copy from.
  if (rows < 2 || row < 1 || row > rows) return S_OK;
  const HRESULT removed = table.RemoveRow(target.Section, row);
  if (SUCCEEDED(removed)) NotifyAndRedraw(object);
  return removed;
}
}  // namespace

HRESULT ORKPrtHoleStandardOperations::AddHoleStandard(ORKIStandardUIObject* object,
                                                      const ORKUnicodeString& name,
                                                      int& sourceRow) noexcept {
  if (!object) return E_FAIL;
  // The panel reports the result to the user, so a throw is answered by code; nothing was added,
  // as the row is removed before any exception can leave Add.
  return ORKTorvexGuard(E_FAIL, [&] { return Add(*object, name, sourceRow); });
}

HRESULT ORKPrtHoleStandardOperations::RemoveHoleStandard(ORKIStandardUIObject* object,
                                                         int& row) noexcept {
  if (!object) return E_FAIL;
  return ORKTorvexGuard(E_FAIL, [&] { return Remove(*object, row); });
}
