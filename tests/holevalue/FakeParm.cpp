/*
 * Builds test parameters holding a text, a number or nothing, and the row lists that carry them.
 * Each Value() call copies the content into a new FakeValue, while an accepted Valuate only
 * appends text to the write log. A write therefore never changes what Value() gives afterwards.
 */
#include "FakeParm.h"

#include <memory>
#include <sstream>

#include "ORKILvxValue.h"

namespace {
class FakeValue : public ORKILvxValue {
 public:
  FakeValue(std::optional<ORKUnicodeString> text, double number)
      : _Text(std::move(text)), _Number(number) {}
  ORKUnicodeString AsString() override {
    if (_Text) return *_Text;
    std::ostringstream out;
    // Default stream formatting keeps six significant digits: 12.5 gives "12.5", 1234567 gives
    // "1.23457e+06".
    out << _Number;
    return ORKUnicodeString(out.str());
  }
  // The cast drops the fraction, so 6.4 reads as 6; a text reads as 0.
  int AsInteger() override { return _Text ? 0 : static_cast<int>(_Number); }
  double AsReal() override { return _Text ? 0.0 : _Number; }
  int IsText() override { return _Text ? 1 : 0; }

 private:
  std::optional<ORKUnicodeString> _Text;
  double _Number;
};
}  // namespace

FakeParm* FakeParm::Create(std::optional<ORKUnicodeString> text, bool refuseWrites) {
  auto* p = new FakeParm();
  if (!p) return nullptr;
  p->_Text = std::move(text);
  p->_RefuseWrites = refuseWrites;
  return p;
}

FakeParm* FakeParm::CreateNumber(double number, bool refuseWrites) {
  auto* p = new FakeParm();
  if (!p) return nullptr;
  p->_Number = number;
  p->_RefuseWrites = refuseWrites;
  return p;
}

ORKILvxValue_var FakeParm::Value() {
  // A number of 0.0 still counts as a value, since the test is for presence.
  if (!_Text && !_Number) return nullptr;
  return ORKILvxValue_var::Adopt(new FakeValue(_Text, _Number.value_or(0.0)));
}

HRESULT FakeParm::Valuate(const ORKUnicodeString& text) {
  // A refused write returns before the log is touched, so Writes() holds accepted ones only.
  if (_RefuseWrites) return E_FAIL;
  _Writes.push_back(text.ConvertToUTF8());
  return S_OK;
}

HRESULT FakeParm::Valuate(double value) {
  if (_RefuseWrites) return E_FAIL;
  std::ostringstream out;
  out << value;
  _Writes.push_back(out.str());
  return S_OK;
}

HRESULT FakeParm::Valuate(int value) {
  if (_RefuseWrites) return E_FAIL;
  // Integers carry no decimals: mode 1 is logged as "1".
  _Writes.push_back(std::to_string(value));
  return S_OK;
}

std::unique_ptr<ORKListValORKBaseUnknown_var> MakeRow(
    std::initializer_list<ORKBaseUnknown*> entries) {
  auto row = std::make_unique<ORKListValORKBaseUnknown_var>();
  for (ORKBaseUnknown* e : entries) row->Append(ORKBaseUnknown_var::Adopt(e));
  return row;
}
