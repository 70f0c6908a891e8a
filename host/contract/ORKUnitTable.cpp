#include "ORKUnitTable.h"

namespace {
constexpr long double kPi = 3.141592653589793238462643383279502884L;

// The three feet-and-inch forms hold a number of feet (factor 0.3048): the form only decides how
// a spinner displays that number (feet, inches and a fraction or a decimal), not its value.
std::vector<ORKUnitDefinition> MakeTable() {
  auto unit = [](const char* symbol, const char* magnitude, long double factor, int code) {
    return ORKUnitDefinition{symbol, magnitude, static_cast<double>(factor), code, factor};
  };
  return {
      unit("mm", "Length", 0.001L, 45),
      unit("in", "Length", 0.0254L, 48),
      unit("m", "Length", 1.0L, 43),
      unit("micron", "Length", 0.000001L, 44),
      unit("cm", "Length", 0.01L, 46),
      unit("km", "Length", 1000.0L, 47),
      unit("ft", "Length", 0.3048L, 49),
      unit("Feet,Inch,Fraction/64", "Length", 0.3048L, 50),
      unit("Feet,Inch,Fraction/16", "Length", 0.3048L, 51),
      unit("Feet,Inch,Decimal", "Length", 0.3048L, 52),
      unit("deg", "Angle", kPi / 180.0L, 12),
      unit("rad", "Angle", 1.0L, 11),
      unit("grad", "Angle", kPi / 200.0L, 15),
  };
}
}  // namespace

const std::vector<ORKUnitDefinition>& ORKUnitTable::All() {
  static const std::vector<ORKUnitDefinition> table = MakeTable();
  return table;
}

namespace {
// Without measuring the table's text first: most entries differ at their first character.
bool Same(std::string_view s, const char* text) {
  std::size_t i = 0;
  for (; i < s.size(); ++i)
    if (text[i] == '\0' || text[i] != s[i]) return false;
  return text[i] == '\0';
}
}  // namespace

const ORKUnitDefinition* ORKUnitTable::FindBySymbol(std::string_view magnitude,
                                                    std::string_view symbol) {
  for (const ORKUnitDefinition& u : All())
    if (Same(symbol, u.Symbol) && Same(magnitude, u.Magnitude)) return &u;
  return nullptr;
}

const ORKUnitDefinition* ORKUnitTable::FindByDialogCode(int code) {
  for (const ORKUnitDefinition& u : All())
    if (u.DialogCode == code) return &u;
  return nullptr;
}

std::vector<const ORKUnitDefinition*> ORKUnitTable::Offered(std::string_view magnitude) {
  static const char* const kOffered[] = {"mm", "cm", "m", "in", "ft", "deg", "rad", "grad"};
  std::vector<const ORKUnitDefinition*> units;
  for (const char* symbol : kOffered)
    if (const ORKUnitDefinition* u = FindBySymbol(magnitude, symbol)) units.push_back(u);
  return units;
}
