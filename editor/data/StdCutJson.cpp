/*
 * Translates hole tables between cut-type JSON and the rows of a section. On the way in, Import
 * asks IsJson which form the text has, AsCsv checks the table against the section and has Entries
 * make a CSV line of each entry, and StdCsvImport plans and applies the result like any other CSV.
 * On the way out, Write reads the section's cells directly, scales them to millimetres and degrees
 * and builds the JSON itself. Both directions take the section's kind from KindOf, and an error in
 * the JSON is thrown before Apply is reached.
 */
#include "StdCutJson.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>

#include "ORKStandard.h"
#include "ORKUnitTable.h"
#include "StdDataColumns.h"
#include "StdEditError.h"
#include "StdHoleTable.h"
#include "StdMessages.h"
#include "StdOpenStandard.h"
#include "StdSafeText.h"
#include "StdSizeOrder.h"

namespace {
using json = nlohmann::json;

// Puts the place between label and message and drops its colon when there is none. The place is a
// path into the JSON, so a bad depth in the third entry reads "label: /data/2/depth: ...".
[[noreturn]] void Fail(const std::string& label, const std::string& where,
                       const std::string& what) {
  throw StdEditError(StdEditError::BadInput, StdSafeText::Escape(label) + ": " + where +
                                                 (where.empty() ? "" : ": ") + what);
}

// Millimetres to the micrometre: what a unit conversion adds below that is noise.
double Tidy(double v) { return std::round(v * 1e6) / 1e6; }

// Seventeen significant digits are enough to get the same double back on parsing, at the price of
// longer text: 5.4 is written as 5.4000000000000004.
std::string Number(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

// Divides the unit's factor by the millimetre's, so the table's own base unit cancels out. A
// symbol the table does not have gives 1, which leaves the numbers unscaled rather than failing.
double MillimetresPer(const std::string& unit) {
  const ORKUnitDefinition* u = ORKUnitTable::FindBySymbol("Length", unit);
  const ORKUnitDefinition* mm = ORKUnitTable::FindBySymbol("Length", "mm");
  return u && mm ? static_cast<double>(u->ExactFactor / mm->ExactFactor) : 1;
}

double DegreesPer(const std::string& unit) {
  const ORKUnitDefinition* u = ORKUnitTable::FindBySymbol("Angle", unit);
  const ORKUnitDefinition* deg = ORKUnitTable::FindBySymbol("Angle", "deg");
  return u && deg ? static_cast<double>(u->ExactFactor / deg->ExactFactor) : 1;
}

// Returns 0 both for a missing value and for a real zero, so callers must look at given to tell
// them apart. A null counts as missing; any other value that is not a number throws.
double Field(const json& entry, const char* name, const std::string& label,
             const std::string& where, bool& given) {
  given = false;
  auto at = entry.find(name);
  if (at == entry.end() || at->is_null()) return 0;
  if (!at->is_number())
    Fail(label, where + "/" + name,
         StdMessages::Text("cutjson.expectedNumber", "expected a number, found /p1",
                           {at->type_name()}));
  given = true;
  return at->get<double>();
}

// Null stands for every other late type, so callers test the result before they compare or print
// it.
const char* KindOf(const std::string& lateType) {
  if (lateType == "ORKStd_CounterBoredHoleFormat") return "counterbore";
  if (lateType == "ORKStd_CounterSunkHoleFormat") return "countersink";
  return nullptr;
}
}  // namespace

// Looks at one character and parses nothing, so broken JSON still counts as JSON and gets its
// message from AsCsv. A text of nothing but white space gives false.
bool StdCutJson::IsJson(const std::string& text) {
  std::size_t p = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  while (p < text.size() &&
         (text[p] == ' ' || text[p] == '\t' || text[p] == '\r' || text[p] == '\n'))
    ++p;
  return p < text.size() && (text[p] == '{' || text[p] == '[');
}

namespace {
// The table's kind, checked against the section's; its thread type checked.
std::string KindChecked(const json& j, const StdDataColumns& columns, const std::string& label) {
  // The const operator[] needs the key to exist; AsCsv has checked that before it calls. A value
  // that is not a string becomes an empty kind and fails below, where dump shows what was found.
  const json& cut = j["cut_type"];
  std::string kind = cut.is_string() ? cut.get<std::string>() : std::string();
  const char* wanted = KindOf(columns.LateType);
  if (kind != "counterbore" && kind != "countersink")
    Fail(label, "/cut_type",
         StdMessages::Text("cutjson.cutType", "\"counterbore\" or \"countersink\", not /p1",
                           {cut.dump()}));
  // The null test must come first: comparing a std::string with a null pointer is undefined.
  if (!wanted || kind != wanted)
    Fail(label, "/cut_type",
         kind == "counterbore"
             ? StdMessages::Text("cutjson.counterboreInto",
                                 "a counterbore table goes into a counterbored section, not /p1",
                                 {StdSafeText::Escape(columns.Path)})
             : StdMessages::Text("cutjson.countersinkInto",
                                 "a countersink table goes into a countersunk section, not /p1",
                                 {StdSafeText::Escape(columns.Path)}));
  // A table without the key reads as metric and passes, so the message below can index the key
  // knowing it is there. The value is only checked; both types use the same clearance table.
  const std::string type = j.value("thread_type", std::string("metric"));
  if (type != "metric" && type != "metricfine")
    Fail(label, "/thread_type",
         StdMessages::Text("cutjson.threadType", "\"metric\" or \"metricfine\", not /p1",
                           {j["thread_type"].dump()}));
  return kind;
}

// What all entries of one table share. AsCsv fills every member before the first call of Line,
// which then only reads them.
struct Entries {
  std::string Kind, Label, Class;
  StdHoleTable Clearance;
  double Angle = 0;
  bool HasAngle = false;

  // One entry as a CSV line: the thread, its clearance hole, the kind's values.
  std::string Line(const json& e, const std::string& where) const {
    if (!e.is_object() || !e.contains("thread") || !e["thread"].is_string())
      Fail(Label, where,
           StdMessages::Text("cutjson.noThread",
                             "expected an entry with \"thread\" (such as \"M5\")"));
    const std::string thread = e["thread"].get<std::string>();
    double d = 0;
    // hole points into Clearance's own rows and holds as long as those stay unchanged. A size that
    // can be read but does not start with M is refused along with unreadable ones.
    const std::vector<std::string>* hole =
        StdSizeOrder::Diameter(thread, d) && thread[0] == 'M' ? Clearance.Of(d) : nullptr;
    if (!hole)
      Fail(Label, where + "/thread",
           StdMessages::Text("cutjson.noClearance",
                             "/p1 has no ISO 273 clearance hole (M1.6 to M64)",
                             {StdSafeText::Quote(thread)}));
    bool hasDiameter = false, hasDepth = false;
    const double diameter = Field(e, "diameter", Label, where, hasDiameter);
    const double depth = Field(e, "depth", Label, where, hasDepth);
    // The values follow the column order of the header AsCsv writes for this kind, so a change to
    // one needs the same change in the other.
    std::string line = thread;
    line.append(",").append(Clearance.At(*hole, Class));
    if (Kind == "counterbore") {
      if (!hasDiameter || !hasDepth)
        Fail(Label, where,
             StdMessages::Text("cutjson.counterboreGives",
                               "a counterbore entry gives \"diameter\" and \"depth\""));
      return line.append(",").append(Number(diameter)).append(",").append(Number(depth));
    }
    // The mode names the two values given: 0 depth and angle, 1 depth and diameter, 2 angle
    // and diameter.
    const int mode = hasDiameter && HasAngle ? 2 : hasDiameter && hasDepth ? 1 : 0;
    // Mode 0 is also what is left when neither other mode fits, so it needs its own test: a
    // diameter alone, or a depth without the table's angle, ends here.
    if (mode == 0 && !(hasDepth && HasAngle))
      Fail(Label, where,
           StdMessages::Text("cutjson.countersinkGives",
                             "a countersink entry gives two of \"depth\", \"diameter\" and the "
                             "table's \"angle\""));
    // The value the mode does not use is written as 0. With diameter 10, depth 2.5 and a table
    // angle of 90, mode 2 wins and the line ends in 2,0,90,10; without the angle it is mode 1 and
    // ends in 1,2.5,0,10.
    line.append(",").append(std::to_string(mode));
    line.append(",").append(Number(mode == 2 ? 0 : depth));
    line.append(",").append(Number(mode == 1 ? 0 : Angle));
    return line.append(",").append(Number(mode == 0 ? 0 : diameter));
  }
};
}  // namespace

std::string StdCutJson::AsCsv(const StdOpenStandard& open, const std::string& section,
                              const std::string& text, const std::string& label,
                              const std::string& className) {
  if (!IsJson(text)) return text;
  // The last argument turns parse exceptions off; a failure comes back as a discarded value, so
  // the error can carry the caller's label.
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded())
    Fail(label, "",
         StdMessages::Text("cutjson.malformed",
                           "is malformed JSON, and not CSV either (it starts with \"{\" or "
                           "\"[\")"));
  // A JSON array gets past IsJson and stops here, since the steps below index the table by key.
  if (!j.is_object() || !j.contains("cut_type") || !j.contains("data"))
    Fail(label, "",
         StdMessages::Text("cutjson.notTable",
                           "is JSON, not a CSV table; a hole table in cut-type JSON has "
                           "\"cut_type\" and \"data\""));
  const StdDataColumns columns = StdDataColumns::Of(open, section);
  Entries entries;
  entries.Kind = KindChecked(j, columns, label);
  entries.Label = label;
  entries.Class = className.empty() ? "medium" : className;
  // The class is used as a column name in the clearance table, where an unknown name would yield
  // an empty diameter instead of an error.
  if (entries.Class != "fine" && entries.Class != "medium" && entries.Class != "coarse")
    Fail("--class", "",
         StdMessages::Text("cutjson.noClass",
                           "no metric clearance class /p1 (classes: fine, medium, coarse)",
                           {StdSafeText::Quote(entries.Class)}));
  entries.Clearance = StdHoleTable::Load("metric_clearance_iso273.csv");
  // The angle belongs to the whole table, not to an entry. HasAngle then takes part in choosing
  // each countersink's mode; a counterbore line ignores it.
  entries.Angle = Field(j, "angle", label, "", entries.HasAngle);
  if (!j["data"].is_array())
    Fail(label, "/data", StdMessages::Text("cutjson.notList", "expected a list of entries"));
  // The brackets state the units of the JSON, not those the section is shown in.
  std::string csv = entries.Kind == "counterbore"
                        ? "Name,Diameter [mm],CounterBoreDiameter [mm],CounterBoreDepth [mm]\n"
                        : "Name,Diameter [mm],Mode,CounterSunkDepth [mm],CounterSunkAngle "
                          "[deg],CounterSunkDiameter [mm]\n";
  for (std::size_t i = 0; i < j["data"].size(); ++i)
    csv.append(entries.Line(j["data"][i], "/data/" + std::to_string(i))).append("\n");
  return csv;
}

namespace {
// A countersink row's entry: its diameter, and its depth (mode 1) or the table's one angle
// (mode 2); a row of mode 0 gives no diameter to write.
template <class Cell>
void Countersink(const StdDataColumns& columns, int r, const std::string& name, const Cell& cell,
                 double mm, double deg, nlohmann::ordered_json& e, std::optional<double>& angle) {
  // A Mode cell that cannot be read comes through cell as 0 and is therefore refused like a true
  // mode 0.
  const int mode = static_cast<int>(cell("Mode", r));
  if (mode == 0)
    throw StdEditError(StdEditError::BadInput,
                       StdMessages::Text("cutjson.modeZero",
                                         "/p1#/p2 /p3: gives no countersink diameter (mode 0: "
                                         "depth and angle); cut-type JSON writes a countersink's "
                                         "diameter",
                                         {StdSafeText::Escape(columns.Path), std::to_string(r),
                                          StdSafeText::Quote(name)}));
  e["diameter"] = Tidy(cell("CounterSunkDiameter", r) * mm);
  if (mode == 1) e["depth"] = Tidy(cell("CounterSunkDepth", r) * mm);
  if (mode != 2) return;
  const double a = Tidy(cell("CounterSunkAngle", r) * deg);
  // An exact comparison is enough because Tidy has rounded both sides to six decimals:
  // 90.0000000001 and 90 both arrive as 90. The first row of mode 2 sets the angle the later ones
  // must match.
  if (angle && *angle != a)
    throw StdEditError(
        StdEditError::BadInput,
        StdMessages::Text("cutjson.anglesDiffer",
                          "/p1: countersink angles differ (/p2 and /p3 deg); "
                          "cut-type JSON has one angle a table",
                          {StdSafeText::Escape(columns.Path), Number(*angle), Number(a)}));
  angle = a;
}
}  // namespace

std::string StdCutJson::Write(const StdOpenStandard& open, const std::string& section) {
  const StdDataColumns columns = StdDataColumns::Of(open, section);
  const char* kind = KindOf(columns.LateType);
  if (!kind)
    throw StdEditError(StdEditError::BadInput,
                       StdMessages::Text("cutjson.onlyKinds",
                                         "/p1: cut-type JSON holds counterbored and countersunk "
                                         "sections only",
                                         {StdSafeText::Escape(columns.Path)}));
  const ORKStandardValue& values = *open.Standard().Values();
  const double mm = MillimetresPer(columns.LengthUnit), deg = DegreesPer(columns.AngleUnit);
  // Gives the number as stored, in the section's units; callers scale it. A missing column, a
  // failed read or a text gives 0 without an error, so such a cell is written as 0.
  auto cell = [&](const char* name, int r) {
    ORKStandardCellValue v;
    const int c = columns.Find(name);
    if (c <= 0 || FAILED(values.ReadCell(columns.Section, c, r, v))) return 0.0;
    if (const auto* d = std::get_if<double>(&v)) return *d;
    if (const auto* n = std::get_if<int>(&v)) return static_cast<double>(*n);
    return 0.0;
  };
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  out["name"] = open.Document().Name;
  out["cut_type"] = kind;
  // Set here only to hold its place: ordered_json keeps keys in the order they were added, and the
  // final value is known after the rows are read.
  out["thread_type"] = "metric";
  bool fine = false;
  nlohmann::ordered_json data = nlohmann::ordered_json::array();
  std::optional<double> angle;
  for (int r = 1; r <= values.RowCount(columns.Section); ++r) {
    const std::string name = values.RowName(columns.Section, r).ConvertToUTF8();
    // One name with an "x", such as M8x1, makes the whole table metricfine.
    fine = fine || name.find('x') != std::string::npos;
    nlohmann::ordered_json e = {{"thread", name}};
    if (std::string(kind) == "counterbore") {
      e["diameter"] = Tidy(cell("CounterBoreDiameter", r) * mm);
      e["depth"] = Tidy(cell("CounterBoreDepth", r) * mm);
    } else {
      Countersink(columns, r, name, cell, mm, deg, e, angle);
    }
    data.push_back(std::move(e));
  }
  out["thread_type"] = fine ? "metricfine" : "metric";
  // Left out when no row had mode 2, as in a counterbore table.
  if (angle) out["angle"] = *angle;
  out["data"] = std::move(data);
  return out.dump(2) + "\n";
}

StdImportPlan StdCutJson::Import(StdOpenStandard& open, const std::string& section,
                                 const std::string& text, const std::string& label,
                                 const StdImportOptions& options, const std::string& className) {
  const bool cut = IsJson(text);
  // Asked before Apply, because the added rows may themselves break the order. For a CSV it stays
  // false, so its rows are never sorted here.
  const bool ordered = cut && StdSizeOrder::InOrder(open, section);
  // A CSV goes in as it is, not copied: a large one is the import's largest input.
  StdImportPlan plan =
      cut ? StdCsvImport::Plan(open, section, AsCsv(open, section, text, label, className), label,
                               options)
          : StdCsvImport::Plan(open, section, text, label, options);
  StdCsvImport::Apply(open, plan);
  if (ordered && plan.Report.Added > 0) StdSizeOrder::Sort(open, section);
  return plan;
}
