#pragma once
// A parameter no store makes: its value object may be missing (a cell that cannot be read) and its
// writes may be refused; it records what was written. Made with the host's allocation, one
// reference for the caller, for rows put in place with ORKStandardUIObject::ReplaceValues.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ORKILvxParm.h"
#include "ORKLists.h"

class FakeParm : public ORKILvxParm {
 public:
  // No value: Value() gives null.
  static FakeParm* Create(std::optional<ORKUnicodeString> text = std::nullopt,
                          bool refuseWrites = false);
  static FakeParm* CreateNumber(double number, bool refuseWrites = false);

  ORKILvxValue_var Value() override;
  HRESULT Valuate(const ORKUnicodeString& text) override;
  HRESULT Valuate(double value) override;
  HRESULT Valuate(int value) override;
  using ORKILvxParm::Valuate;

  // The cell holds a number from now on (as a cell whose first read failed does when read again).
  void Hold(double number) { _Number = number; }
  // Every accepted write, as text ("12.5", "M6"), in order.
  const std::vector<std::string>& Writes() const { return _Writes; }

 private:
  FakeParm() = default;
  std::optional<ORKUnicodeString> _Text;
  std::optional<double> _Number;
  bool _RefuseWrites = false;
  std::vector<std::string> _Writes;
};

// A row list for ReplaceValues: entries in column order (null entries allowed); each entry's
// reference moves into the list.
std::unique_ptr<ORKListValORKBaseUnknown_var> MakeRow(
    std::initializer_list<ORKBaseUnknown*> entries);
