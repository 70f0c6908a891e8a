/*
 * Recomputes the hole diameters of one section and returns a text listing what happened to its
 * rows. Derive settles the class first, then takes the section row by row, asks Wanted for the
 * diameter the tables or the rule give, and compares it with the stored one. Rows to change are
 * gathered as CSV text and go through StdCsvImport in one plan, so nothing is written while rows
 * are still being judged. Lengths are held in millimetres throughout; Shown turns them back into
 * the standard's unit for the messages.
 */
#include "StdClassDeriver.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "ORKStandard.h"
#include "ORKUnitTable.h"
#include "StdClassRule.h"
#include "StdCsvImport.h"
#include "StdDataColumns.h"
#include "StdEditError.h"
#include "StdHoleTable.h"
#include "StdMessages.h"
#include "StdOpenStandard.h"
#include "StdSafeText.h"
#include "StdSectionNotes.h"
#include "StdShownNumber.h"
#include "StdSizeOrder.h"

namespace {
// These words are also the column names looked up in the clearance tables, so they must match the
// tables' headers in lower case.
const std::vector<std::string> kMetricClasses = {"fine", "medium", "coarse"};
const std::vector<std::string> kInchClasses = {"close", "normal", "loose"};

// The cast to unsigned char is needed because tolower is undefined for negative char values, which
// bytes of UTF-8 text can be.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool Has(const std::vector<std::string>& list, const std::string& word) {
  for (const std::string& w : list)
    if (w == word) return true;
  return false;
}

// Millimetres in one unit of that symbol.
double MillimetresPer(const std::string& unit) {
  // The ratio of the two factors cancels whatever base unit the table uses: inches give 25.4. A
  // symbol the table lacks gives 1, so its lengths count as millimetres.
  const ORKUnitDefinition* u = ORKUnitTable::FindBySymbol("Length", unit);
  const ORKUnitDefinition* mm = ORKUnitTable::FindBySymbol("Length", "mm");
  return u && mm ? static_cast<double>(u->ExactFactor / mm->ExactFactor) : 1;
}

// The clearance and tap drill tables of one system, metric or inch. Each table has its own unit,
// so a number from either goes through Mm before it is compared.
struct Tables {
  StdHoleTable Clearance, Tap;
  explicit Tables(bool metric)
      : Clearance(StdHoleTable::Load(metric ? "metric_clearance_iso273.csv"
                                            : "inch_clearance_asme_b18_2_8.csv")),
        Tap(StdHoleTable::Load(metric ? "metric_tap_drill_iso2306.csv"
                                      : "inch_tap_drill_unified.csv")) {}
  double Mm(const std::string& text, const StdHoleTable& t) const {
    // An inch table's "0.25" gives 6.35. Text that starts with no number gives 0.
    return std::strtod(text.c_str(), nullptr) * (t.Unit == "in" ? 25.4 : 1);
  }
};

struct Row {
  int Number = 0;  // from 1
  std::string Name;
  // Stays 0 when the diameter cell cannot be read or holds no real number.
  double Now = 0;                // mm
  // Empty in a section without thread columns; Wanted then takes the size from the row's name.
  std::optional<double> Thread;  // mm, from the thread columns
  std::optional<double> Pitch;   // mm
};

// The section's class: the one named, else the class folder's name; its rule, if custom.
struct Class {
  std::string Name;  // lower case for a published one
  std::string Rule;  // a custom class's
};

class Deriver {
 public:
  // Keeps a reference to the open standard, which must outlive this object. The columns and the
  // scale are read once here and used for every row.
  Deriver(StdOpenStandard& open, const std::string& section) : _Open(open) {
    _Columns = StdDataColumns::Of(open, section);
    _Scale = MillimetresPer(_Columns.LengthUnit);
  }

  // Settles the class before any row is looked at. A published name wins over a note of the same
  // name and is matched in any case; a custom name must match exactly. Throws when the section
  // needs a class and none is found.
  Class ClassOf(const std::string& named) const {
    const std::string path = _Columns.Path;
    // For "ClearanceHoles/Shop/Sizes" the folder is "ClearanceHoles/Shop" and its name "Shop". In
    // a path without a slash, npos + 1 wraps to 0 and the whole path serves as the name.
    std::string folder = path.substr(0, path.rfind('/'));
    const std::string folderName = folder.substr(folder.rfind('/') + 1);
    Class c{named.empty() ? folderName : named, {}};
    if (Has(kMetricClasses, Lower(c.Name)) || Has(kInchClasses, Lower(c.Name))) {
      c.Name = Lower(c.Name);
      return c;
    }
    // A custom class: the rule in the notes of its folder (the section's own, or the class
    // folder of that name anywhere in the standard).
    if (named.empty()) {
      // The 5 is the length of the prefix "rule ", so the two must change together. With several
      // rule notes the last one wins.
      for (const std::string& n : StdSectionNotes::For(_Open.Document(), folder))
        if (n.rfind(StdClassRule::NotePrefix, 0) == 0) c.Rule = n.substr(5);
    } else {
      for (const std::string& n : _Open.Document().Notes) {
        // A note reads "folder path: text". The split is at the first colon followed by a space,
        // and notes without one are passed over.
        const std::size_t colon = n.find(": ");
        if (colon == std::string::npos) continue;
        const std::string head = n.substr(0, colon), text = n.substr(colon + 2);
        // The name must be the whole path or its last part. "Shop" fits "ClearanceHoles/Shop",
        // where the last five characters are "/Shop", but not "ClearanceHoles/WorkShop".
        const bool names = head == named || (head.size() > named.size() &&
                                             head.compare(head.size() - named.size() - 1,
                                                          std::string::npos, "/" + named) == 0);
        if (names && text.rfind(StdClassRule::NotePrefix, 0) == 0) c.Rule = text.substr(5);
      }
    }
    // A threaded section gets by without a class, since its rows take tap drills. A note with
    // nothing after its prefix counts as no rule.
    if (c.Rule.empty() && !Threaded())
      throw StdEditError(
          StdEditError::BadInput,
          StdMessages::Text("derive.noClass",
                            "/p1: no class /p2 (classes: fine, medium, coarse; "
                            "close, normal, loose; or a custom class whose folder "
                            "has a note \"rule d + ...\")",
                            {StdSafeText::Escape(path), StdSafeText::Quote(c.Name)}));
    return c;
  }

  bool Threaded() const {
    // Columns count from 1 and 0 means absent. Both are needed, because a tap drill is looked up
    // by diameter and pitch.
    return _Columns.Find("ThreadDiameter") > 0 && _Columns.Find("Pitch") > 0;
  }

  // Reads the rows in stored order, with lengths scaled to millimetres. A cell that cannot be read
  // leaves its field empty or 0 instead of ending the run.
  std::vector<Row> Rows() const {
    const ORKStandardValue& values = *_Open.Standard().Values();
    std::vector<Row> rows;
    const int thread = _Columns.Find("ThreadDiameter"), pitch = _Columns.Find("Pitch");
    for (int r = 1; r <= values.RowCount(_Columns.Section); ++r) {
      Row row;
      row.Number = r;
      ORKStandardCellValue v;
      if (SUCCEEDED(values.ReadCell(_Columns.Section, 1, r, v)))
        if (const auto* t = std::get_if<ORKUnicodeString>(&v)) row.Name = t->ConvertToUTF8();
      // Gives nothing for an absent column, a failed read or a cell that is no real number, so
      // callers need not tell these apart.
      auto number = [&](int column) -> std::optional<double> {
        ORKStandardCellValue c;
        if (column <= 0 || FAILED(values.ReadCell(_Columns.Section, column, r, c))) return {};
        if (const auto* d = std::get_if<double>(&c)) return *d * _Scale;
        return {};
      };
      // Column 2 is the hole's diameter and column 1 its name, the same places the import relies
      // on.
      row.Now = number(2).value_or(0);
      if (Threaded()) {
        row.Thread = number(thread);
        row.Pitch = number(pitch);
      }
      rows.push_back(row);
    }
    return rows;
  }

  // The tap drill (mm) of a thread of d mm and, when known, that pitch.
  static std::optional<double> TapDrill(const Tables& t, bool metric, double d,
                                        std::optional<double> pitch) {
    // The first table row that fits wins. Without a pitch, that is the first one listed for the
    // diameter.
    for (const auto& tap : t.Tap.Rows) {
      const double td = t.Mm(t.Tap.At(tap, "thread_diameter"), t.Tap);
      const double tp = t.Mm(t.Tap.At(tap, "pitch"), t.Tap);
      // Both sides have been through unit conversion, so they are compared with a tolerance in
      // millimetres, wider for the pitch than for the diameter.
      if (std::fabs(td - d) > 1e-6 || (pitch && std::fabs(tp - *pitch) > 1e-4)) continue;
      return t.Mm(t.Tap.At(tap, metric ? "tap_drill" : "tap_drill_decimal"), t.Tap);
    }
    return std::nullopt;
  }

  // What the tables or the rule give for the row, in mm; and whether `now` is any value they
  // give for its size (so not one edited by hand).
  std::optional<double> Wanted(const Row& row, const Class& c, bool& known,
                               std::string& why) const {
    double d = 0;
    known = false;
    // The thread column beats the name; the name is parsed only when that column is absent or not
    // positive.
    if (row.Thread && *row.Thread > 0)
      d = *row.Thread;
    else if (!StdSizeOrder::Diameter(row.Name, d)) {
      why = StdMessages::Text("derive.noThreadSize", "no thread size");
      return std::nullopt;
    }
    // The first letter of the name alone picks the system: "M6" reads the metric tables, any other
    // name the inch ones, even when the size came from the thread column.
    const bool metric = !row.Name.empty() && (row.Name[0] == 'M' || row.Name[0] == 'm');
    const Tables t(metric);
    // The tolerance grows with the size but never falls below 1e-6 mm: for 6.6 mm it is 6.6e-6 mm.
    auto same = [&](double a) { return std::fabs(a - row.Now) <= 1e-6 * std::max(1.0, a); };
    // Threaded rows end here, so the class has no say in them, and only their own tap drill counts
    // as known.
    if (Threaded()) {
      const std::optional<double> drill = TapDrill(t, metric, d, row.Pitch);
      if (!drill) why = StdMessages::Text("derive.noTapDrill", "no tap drill for this thread");
      known = drill && same(*drill);
      return drill;
    }
    const std::vector<std::string>* published = t.Clearance.Of(d);
    // Every published class of the size is tried, not just the wanted one. A row holding the
    // medium diameter is thus known when coarse is asked for, and is changed without counting as
    // edited.
    for (const std::string& k : metric ? kMetricClasses : kInchClasses)
      if (published && same(t.Mm(t.Clearance.At(*published, k), t.Clearance))) known = true;
    // The published values were tried before this, so a row moving from a published class to a
    // custom one is known too.
    if (!c.Rule.empty()) {
      std::optional<double> v = StdClassRule::Apply(c.Rule, d, why);
      if (v && same(*v)) known = true;
      return v;
    }
    // A published class of the other system ends here: "close" for an M6 row gives a reason, not a
    // number.
    if (!Has(metric ? kMetricClasses : kInchClasses, c.Name)) {
      why = metric ? StdMessages::Text("derive.notMetricClass",
                                       "the class /p1 is not one of metric sizes", {c.Name})
                   : StdMessages::Text("derive.notInchClass",
                                       "the class /p1 is not one of inch sizes", {c.Name});
      return std::nullopt;
    }
    if (!published) {
      why = StdMessages::Text("derive.noClearance", "no published clearance hole for this size");
      return std::nullopt;
    }
    return t.Mm(t.Clearance.At(*published, c.Name), t.Clearance);
  }

  const StdDataColumns& Columns() const { return _Columns; }
  double Scale() const { return _Scale; }

 private:
  // Not owned.
  StdOpenStandard& _Open;
  StdDataColumns _Columns;
  double _Scale = 1;  // mm per unit of the standard's lengths
};

// Quotes a field only when it holds a comma, a quote or a line feed, and doubles the quotes
// inside. The name 1/4" becomes "1/4""", which reads back unchanged.
std::string CsvField(const std::string& field) {
  if (field.find_first_of(",\"\n") == std::string::npos) return field;
  std::string q = "\"";
  for (char ch : field) q += ch == '"' ? std::string("\"\"") : std::string(1, ch);
  return q + "\"";
}

// Every digit: the import rounds it as a commit would.
std::string Digits(double v) {
  // Seventeen significant digits bring any finite double back exactly, and with sign, point and
  // exponent they stay far below 64 characters.
  char number[64];
  std::snprintf(number, sizeof number, "%.17g", v);
  return number;
}

std::string Shown(double mm, double scale, const std::string& unit) {
  // Dividing undoes the scaling done on reading: 6.35 mm at 25.4 mm per inch is shown as 0.25 in.
  return StdShownNumber::Number(mm / scale, unit) + " " + unit;
}
}  // namespace

std::string StdClassDeriver::Derive(StdOpenStandard& open, const std::string& section,
                                    const std::string& className, bool includeEdited) {
  // Refused before anything is read, so a read-only standard gets this message rather than the
  // import's.
  if (open.Standard().ReadOnly())
    throw StdEditError(
        StdEditError::Refused,
        StdMessages::Text("derive.readOnly", "/p1 is read-only: its diameters cannot be recomputed",
                          {open.Label()}));
  Deriver deriver(open, section);
  const Class c = deriver.ClassOf(className);
  const std::string& unit = deriver.Columns().LengthUnit;
  // The header names millimetres, so the import converts each value into the standard's own unit.
  std::string list, csv = "Name,Diameter [mm]\n";
  int changed = 0, kept = 0, skipped = 0;
  for (const Row& row : deriver.Rows()) {
    bool known = false;
    std::string why;
    const std::optional<double> wanted = deriver.Wanted(row, c, known, why);
    const std::string name = StdSafeText::Escape(row.Name);
    if (!wanted) {
      ++skipped;
      list.append("  ")
          .append(StdMessages::Text("derive.keptWhy", "/p1: kept, /p2", {name, why}))
          .append("\n");
      continue;
    }
    const std::string after = Shown(*wanted, deriver.Scale(), unit);
    // A row that is already right is neither listed nor counted. This limit is tighter than the
    // one behind known: 6.6000001 for 6.6 is off by 1e-7, so it is recognised as the class's value
    // yet still rewritten.
    if (std::fabs(*wanted - row.Now) <= 1e-9 * std::max(1.0, *wanted)) continue;
    const std::string before = Shown(row.Now, deriver.Scale(), unit);
    // An unknown value is replaced only on request; otherwise the row is listed with both values
    // and left out of the CSV.
    if (!known && !includeEdited) {
      ++kept;
      list.append("  ")
          .append(StdMessages::Text("derive.keptEdited",
                                    "/p1: /p2 edited by hand, kept (/p3 by the class; "
                                    "--include-edited takes it)",
                                    {name, before, after}))
          .append("\n");
      continue;
    }
    ++changed;
    list.append("  ")
        .append(known ? StdMessages::Text("derive.changed", "/p1: /p2 \xE2\x86\x92 /p3",
                                          {name, before, after})
                      : StdMessages::Text("derive.changedEdited",
                                          "/p1: /p2 \xE2\x86\x92 /p3 (was edited by hand)",
                                          {name, before, after}))
        .append("\n");
    // The raw name goes into the CSV, not the escaped one used for messages, because the import
    // finds the row by it.
    csv.append(CsvField(row.Name)).append(",").append(Digits(*wanted)).append("\n");
  }
  // Plan reads and checks the whole CSV before Apply touches the standard, so an error leaves
  // every row as it was.
  if (changed > 0) {
    StdImportOptions merge;
    StdImportPlan plan = StdCsvImport::Plan(open, deriver.Columns().Path, csv, "derive", merge);
    StdCsvImport::Apply(open, plan);
  }
  const std::string by =
      !c.Rule.empty() ? StdMessages::Text("derive.byRule", "class /p1 (rule /p2)", {c.Name, c.Rule})
      : deriver.Threaded() ? StdMessages::Text("derive.byTapDrills", "the tap drills")
                           : StdMessages::Text("derive.byClass", "class /p1", {c.Name});
  return list +
         StdMessages::Text("derive.summary",
                           "/p1: /p2 diameter(s) recomputed from /p3, /p4 edited by hand "
                           "kept, /p5 without a value kept",
                           {StdSafeText::Escape(deriver.Columns().Path), std::to_string(changed),
                            by, std::to_string(kept), std::to_string(skipped)});
}
