/*
 * Maps drill names to inch diameters and back using two constant tables. Inches turns a name into
 * a table index, while Designation tries 64ths of an inch first and then searches the tables in
 * order.
 */
#include "StdDrillSizes.h"

#include <array>
#include <cmath>
#include <numeric>

namespace {
// Index n - 1 holds drill #n.
constexpr std::array<double, 80> kNumberDrills = {
    0.2280, 0.2210, 0.2130, 0.2090, 0.2055, 0.2040, 0.2010, 0.1990, 0.1960, 0.1935,  // #1-#10
    0.1910, 0.1890, 0.1850, 0.1820, 0.1800, 0.1770, 0.1730, 0.1695, 0.1660, 0.1610,  // #11-#20
    0.1590, 0.1570, 0.1540, 0.1520, 0.1495, 0.1470, 0.1440, 0.1405, 0.1360, 0.1285,  // #21-#30
    0.1200, 0.1160, 0.1130, 0.1110, 0.1100, 0.1065, 0.1040, 0.1015, 0.0995, 0.0980,  // #31-#40
    0.0960, 0.0935, 0.0890, 0.0860, 0.0820, 0.0810, 0.0785, 0.0760, 0.0730, 0.0700,  // #41-#50
    0.0670, 0.0635, 0.0595, 0.0550, 0.0520, 0.0465, 0.0430, 0.0420, 0.0410, 0.0400,  // #51-#60
    0.0390, 0.0380, 0.0370, 0.0360, 0.0350, 0.0330, 0.0320, 0.0310, 0.0292, 0.0280,  // #61-#70
    0.0260, 0.0250, 0.0240, 0.0225, 0.0210, 0.0200, 0.0180, 0.0160, 0.0145, 0.0135,  // #71-#80
};

constexpr std::array<double, 26> kLetterDrills = {
    0.234, 0.238, 0.242, 0.246, 0.250, 0.257, 0.261, 0.266, 0.272, 0.277, 0.2811, 0.290, 0.295,
    0.302, 0.316, 0.323, 0.332, 0.339, 0.348, 0.358, 0.368, 0.377, 0.386, 0.397,  0.404, 0.413,
};
}  // namespace

std::optional<double> StdDrillSizes::Inches(const std::string& name) {
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
    return kLetterDrills[static_cast<std::size_t>(name[0] - 'A')];
  // One or two digits after the "#" keep n below 100, so the sum cannot overflow.
  if (name.size() < 2 || name.size() > 3 || name[0] != '#') return std::nullopt;
  int n = 0;
  for (std::size_t i = 1; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return std::nullopt;
    n = n * 10 + (name[i] - '0');
  }
  // Refusing a leading zero leaves each drill a single spelling: "#5" is taken, "#05" is not.
  if (name[1] == '0' || n < 1 || n > LargestNumber) return std::nullopt;
  return kNumberDrills[static_cast<std::size_t>(n - 1)];
}

std::optional<std::string> StdDrillSizes::Designation(double inches, double within) {
  // Written as a negation so that NaN is refused too. The upper limit keeps the conversion to long
  // long in range.
  if (!(inches > 0) || inches > 1e6) return std::nullopt;
  // 1.03125 gives n = 66, so whole is 1 and part is 2; the divisor 2 reduces 2/64 to 1/32, and the
  // name is "1-1/32".
  const double n = std::round(inches * 64);
  if (n > 0 && std::fabs(inches - n / 64) <= within) {
    const long long sixtyFourths = static_cast<long long>(n);
    const long long whole = sixtyFourths / 64, part = sixtyFourths % 64;
    const long long g = std::gcd(part, 64LL);
    const std::string fraction =
        part == 0 ? std::string() : std::to_string(part / g) + "/" + std::to_string(64 / g);
    if (whole == 0) return fraction;
    return std::to_string(whole) + (fraction.empty() ? "" : "-" + fraction);
  }
  // The first entry within the tolerance wins, not the nearest, so a wide tolerance can name a
  // neighbour.
  for (std::size_t i = 0; i < kNumberDrills.size(); ++i)
    if (std::fabs(inches - kNumberDrills[i]) <= within) return "#" + std::to_string(i + 1);
  for (std::size_t i = 0; i < kLetterDrills.size(); ++i)
    if (std::fabs(inches - kLetterDrills[i]) <= within)
      return std::string(1, static_cast<char>('A' + i));
  return std::nullopt;
}
