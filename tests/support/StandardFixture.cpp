/*
 * Builds a standard with one section from Options and gives tests its cells and UI objects. The
 * constructor works in order: section type, units, section, rows, then the read-only flag, since a
 * section names its type and rows need their section. Accessors look the section up again through
 * the path in _Section, so they see the current state. Failed host calls that are checked become
 * exceptions, which stops a test whose setup is broken. The fixture holds the standard until its
 * destructor releases it.
 */
#include "StandardFixture.h"

#include <stdexcept>

#include "ORKStandardObject.h"

namespace {
// Only failure codes throw; a success code other than S_OK, such as S_FALSE, passes.
void Check(HRESULT hr, const char* what) {
  if (FAILED(hr)) throw std::runtime_error(std::string("StandardFixture: ") + what + " failed");
}
}  // namespace

// Matches exact names and takes everything else as real, so a new text or integer column has to be
// added here.
int StandardFixture::ColumnTypeFor(const std::string& column) {
  if (column == "Name" || column == "ThreadDescription") return ORKStdValueType_Text;
  if (column == "Mode") return ORKStdValueType_Integer;
  return ORKStdValueType_Real;
}

// "SimpleHoleValues" gives "ORKStd_SimpleHoleFormat" and "Units" gives "ORKStd_Units". The suffix
// alone does not count as a hole section: "HoleValues" gives "ORKStd_HoleValues".
std::string StandardFixture::LateTypeForKey(const std::string& key) {
  const std::string suffix = "HoleValues";
  if (key.size() > suffix.size() &&
      key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0)
    return "ORKStd_" + key.substr(0, key.size() - suffix.size()) + "HoleFormat";
  return "ORKStd_" + key;
}

StandardFixture::StandardFixture() : StandardFixture(Options{}) {}

StandardFixture::StandardFixture(const Options& o) {
  _Standard = ORKStandard::Create(ORKUnicodeString(o.Root));
  if (!_Standard) throw std::runtime_error("StandardFixture: no standard");
  try {
    std::vector<ORKStandardColumn> columns;
    for (const std::string& c : o.Columns)
      columns.push_back({ORKUnicodeString(c), ColumnTypeFor(c)});
    // Without a given type the key supplies one: "SimpleHoleValues" gets "SimpleHoleValuesType".
    const std::string type = o.SectionType.empty() ? o.Key + "Type" : o.SectionType;
    Check(Values()->DeclareSectionType(ORKUnicodeString(type), columns), "DeclareSectionType");
    if (o.WithUnits)
      Check(_Standard->SetUnits(ORKUnicodeString(o.LengthUnit), ORKUnicodeString(o.AngleUnit)),
            "SetUnits");
    const std::string lateType = o.LateType.empty() ? LateTypeForKey(o.Key) : o.LateType;
    Check(_Standard->AddSection(ORKUnicodeString(o.Root), ORKUnicodeString(o.Key), lateType.c_str(),
                                ORKUnicodeString(type)),
          "AddSection");
    _Section = ORKUnicodeString(o.Root + "/" + o.Key);
    Values()->ReserveRows(Values()->FindSection(_Section), static_cast<int>(o.Rows.size()));
    for (const auto& row : o.Rows) Check(Values()->AppendRow(_Section, row), "AppendRow");
    // Set last, so filling the section does not depend on how the standard treats changes while
    // read-only.
    _Standard->SetReadOnly(o.ReadOnly);
  } catch (...) {
    // The destructor does not run when this constructor throws, so the standard is released here
    // or it would stay alive.
    _Standard->Release();
    throw;
  }
}

StandardFixture::~StandardFixture() {
  if (_Standard) _Standard->Release();
}

// Gives the section path, a dot and the column, as in "Rel/SimpleHoleValues.Diameter"; the column
// rules of ScriptedValue match the end of such a key.
ORKUnicodeString StandardFixture::Key(const std::string& column) const {
  return _Section + "." + column;
}

int StandardFixture::Rows() const { return Values()->RowCount(Values()->FindSection(_Section)); }

ORKVar<ORKStandardUIObject> StandardFixture::UIForRow(int row) const {
  ORKStandardObject* node = nullptr;
  // A failure throws before Create is given a node that was not found.
  Check(_Standard->GetRowNode(_Section, row, node), "GetRowNode");
  return ORKVar<ORKStandardUIObject>::Adopt(ORKStandardUIObject::Create(_Standard, node));
}

ORKVar<ORKStandardUIObject> StandardFixture::UIForSection() const {
  return ORKVar<ORKStandardUIObject>::Adopt(
      ORKStandardUIObject::Create(_Standard, _Standard->FindNode(_Section)));
}

ORKVar<ORKStandardUIObject> StandardFixture::UIForPath(const std::string& path) const {
  ORKIStandardObject* found = nullptr;
  Check(_Standard->FindObject(ORKUnicodeString(path), found), "FindObject");
  // The downcast relies on the standard's objects being ORKStandardObject.
  return ORKVar<ORKStandardUIObject>::Adopt(
      ORKStandardUIObject::Create(_Standard, static_cast<ORKStandardObject*>(found)));
}

// Section and column are found by name at each call, so no index is kept that an edit could make
// stale.
ORKStandardCellValue StandardFixture::Cell(const std::string& column, int row) const {
  int section = Values()->FindSection(_Section);
  ORKStandardCellValue v;
  Check(
      Values()->ReadCell(section, Values()->FindColumn(section, ORKUnicodeString(column)), row, v),
      "ReadCell");
  return v;
}

// get_if does not convert: an integer cell throws here instead of coming back as a double. Integer
// and Text are as strict about their own types.
double StandardFixture::Real(const std::string& column, int row) const {
  ORKStandardCellValue v = Cell(column, row);
  if (const double* d = std::get_if<double>(&v)) return *d;
  throw std::runtime_error("StandardFixture: " + column + " is not a real column");
}

int StandardFixture::Integer(const std::string& column, int row) const {
  ORKStandardCellValue v = Cell(column, row);
  if (const int* i = std::get_if<int>(&v)) return *i;
  throw std::runtime_error("StandardFixture: " + column + " is not an integer column");
}

std::string StandardFixture::Text(const std::string& column, int row) const {
  ORKStandardCellValue v = Cell(column, row);
  if (const auto* t = std::get_if<ORKUnicodeString>(&v)) return t->ConvertToUTF8();
  throw std::runtime_error("StandardFixture: " + column + " is not a text column");
}

// Sets just what its parameters cover; Root, SectionType, LateType and WithUnits keep their
// defaults. The row's values belong in the same order as columns.
StandardFixture::Options StandardFixture::OneRow(std::string key, std::vector<std::string> columns,
                                                 std::vector<ORKStandardCellValue> row,
                                                 std::string lengthUnit, std::string angleUnit,
                                                 bool readOnly) {
  Options o;
  o.Key = std::move(key);
  o.LengthUnit = std::move(lengthUnit);
  o.AngleUnit = std::move(angleUnit);
  o.Columns = std::move(columns);
  o.Rows = {std::move(row)};
  o.ReadOnly = readOnly;
  return o;
}
