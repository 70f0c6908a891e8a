#pragma once
// A standard's value table: sections with a type and numbered rows; cells keyed by the section,
// "." and the column name; single-valued entries (such as the unit entries) keyed by their name.
// A negative result changes nothing.
#include "ORKBaseUnknown.h"
#include "ORKInterface.h"
#include "ORKListVal.h"
#include "ORKUnicodeString.h"

extern const IID IID_ORKIStandardValue;

class ORKIStandardValue : public ORKBaseUnknown {
  ORK_DECLARE_INTERFACE(ORKIStandardValue)

  virtual HRESULT GetSectionType(const ORKUnicodeString& section, ORKUnicodeString& type) = 0;
  // Replaces the content of names with the type's column names, the name column first.
  virtual HRESULT GetColumnNames(const ORKUnicodeString& type,
                                 ORKListVal<ORKUnicodeString>& names) = 0;
  // Rows of a section, or of a single-valued entry (1).
  virtual HRESULT GetRowCount(const ORKUnicodeString& sectionOrEntry, int& count) = 0;
  // Type code of a cell column ("section.Column") or of an entry: 18 text, 8 real, 3 integer.
  virtual HRESULT GetValueType(const ORKUnicodeString& key, int& type) = 0;
  virtual HRESULT GetStringValue(const ORKUnicodeString& key, int row, ORKUnicodeString& value) = 0;
  virtual HRESULT GetDoubleValue(const ORKUnicodeString& key, int row, double& value) = 0;
  virtual HRESULT GetIntValue(const ORKUnicodeString& key, int row, int& value) = 0;
  virtual HRESULT SetStringValue(const ORKUnicodeString& key, int row,
                                 const ORKUnicodeString& value) = 0;
  virtual HRESULT SetDoubleValue(const ORKUnicodeString& key, int row, double value) = 0;
  virtual HRESULT SetIntValue(const ORKUnicodeString& key, int row, int value) = 0;
  // Appends a row (cells preset: empty text, 0, 0.0); its number comes back through row.
  virtual HRESULT AddRow(const ORKUnicodeString& section, int& row) = 0;
  virtual HRESULT RemoveRow(const ORKUnicodeString& section, int row) = 0;
};

inline constexpr int ORKStdValueType_Integer = 3;
inline constexpr int ORKStdValueType_Real = 8;
inline constexpr int ORKStdValueType_Text = 18;
