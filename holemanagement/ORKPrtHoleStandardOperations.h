#pragma once
// Adding and removing the named hole standards (rows) of the section that a hole format node
// stands for. Both work on the value table behind the standard UI object and keep no state.
#include "ORKTypes.h"
#include "ORKUnicodeString.h"

class ORKIStandardUIObject;

class ORKPrtHoleStandardOperations {
 public:
  // A new row named name, a copy of sourceRow (from 1). All or nothing: on any failure the
  // standard is as it was and the result is negative (E_FAIL for a null object, E_INVALIDARG for
  // an empty name or a source row outside the section, AddRow's code when it refuses). On success
  // the host is told of the change and asked to redraw; the result is AddRow's.
  static HRESULT AddHoleStandard(ORKIStandardUIObject* object, const ORKUnicodeString& name,
                                 int& sourceRow) noexcept;

  // Removes row (from 1) when the section keeps at least one row afterwards; 0 and nothing done
  // for a row outside the section or a section of fewer than two rows. RemoveRow's result when it
  // was called; E_FAIL when there is no object, section or value table.
  static HRESULT RemoveHoleStandard(ORKIStandardUIObject* object, int& row) noexcept;
};
