#pragma once
// The inch diameters of the number drills (#1 to #80) and the letter drills (A to Z), as the
// twist drill standard ASME B94.11M publishes them (also in Machinery's Handbook, twist drill
// sizes). Shops write hole sizes with these names, so number entry takes them.
#include <optional>
#include <string>

class StdDrillSizes {
 public:
  // "#1" ... "#80", "A" ... "Z": the diameter in inches; nothing for any other text.
  static std::optional<double> Inches(const std::string& name);
  static constexpr int LargestNumber = 80;
  // The name a designer writes for a drill of that diameter, within `within` inches: a 1/64
  // fraction first ("17/64", "1/4", "1-1/32"), else a number or letter drill ("#38", "B");
  // nothing for any other diameter.
  static std::optional<std::string> Designation(double inches, double within);
};
