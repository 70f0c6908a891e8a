/*
 * Turns a set of options into an open standard filled with hole rows. StdStandardMaker::Make
 * settles the system (metric or inch), the classes, the length unit and the threads, and throws at
 * the first option it cannot use. Maker then builds a document tree of empty sections and, beside
 * it, one CSV text per section. The tree is written to text and opened, and only then are the CSV
 * texts imported one after another, so the paths in both must match. The threads point into the
 * tap table of the System they were found in, whose rows have to last until the sections are made.
 */
#include "StdStandardMaker.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "ORKUnitTable.h"
#include "StdClassRule.h"
#include "StdCsvImport.h"
#include "StdDocument.h"
#include "StdEditError.h"
#include "StdFileWriter.h"
#include "StdHoleTable.h"
#include "StdMessages.h"
#include "StdOpenStandard.h"
#include "StdSafeText.h"

namespace {
// The cast to unsigned char is needed because std::tolower is undefined for a negative char, which
// a byte outside ASCII can be.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Makes a clearance class's folder name, "fine" to "Fine"; an empty text stays empty. The folder
// node and the import path must both be built with it, or the path names a folder that is not
// there.
std::string Capital(std::string s) {
  if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
  return s;
}

// The separator goes in front of a word once the text holds something, so {"fine", "medium"} gives
// "fine, medium" and an empty list gives "".
std::string Join(const std::vector<std::string>& words) {
  std::string all;
  for (const std::string& w : words) all += (all.empty() ? "" : ", ") + w;
  return all;
}

// One size to make rows for. The diameter is kept in millimetres whatever the system, because the
// clearance, counterbore and countersink tables are searched by millimetres.
struct Thread {
  std::string Name;        // the row's name in every section
  double Millimetres = 0;  // the nominal diameter
  // Not owned: a row inside System::Tap.Rows, so those rows must not be destroyed or reallocated
  // while the thread is in use.
  const std::vector<std::string>* Tap = nullptr;
};

// The tables and class names of one measuring system, loaded together so that one standard draws
// on one system alone.
struct System {
  bool Metric = true;
  StdHoleTable Clearance, Tap, Bored, Sunk;
  std::vector<std::string> Classes;  // the clearance table's columns
};

System SystemOf(bool metric) {
  System s;
  s.Metric = metric;
  s.Clearance = StdHoleTable::Load(metric ? "metric_clearance_iso273.csv"
                                          : "inch_clearance_asme_b18_2_8.csv");
  s.Tap =
      StdHoleTable::Load(metric ? "metric_tap_drill_iso2306.csv" : "inch_tap_drill_unified.csv");
  s.Bored = StdHoleTable::Load(metric ? "metric_counterbored.csv" : "inch_counterbored.csv");
  s.Sunk = StdHoleTable::Load(metric ? "metric_countersunk.csv" : "inch_countersunk.csv");
  // The order matters: the second name, medium or normal, is the hole class when none is asked
  // for. The names are lower case because KnownClass lowers a name before it searches here, and
  // because they serve as column names of the clearance table.
  s.Classes = metric ? std::vector<std::string>{"fine", "medium", "coarse"}
                     : std::vector<std::string>{"close", "normal", "loose"};
  return s;
}

// "#10-24 UNC", "10-24" and "10-24 unc" are one size.
std::string Plain(std::string name) {
  // Lowering comes first so that the suffix test needs only one spelling: "#10-24 UNC" becomes
  // "#10-24 unc", then "10-24 unc", then "10-24".
  name = Lower(name);
  if (!name.empty() && name[0] == '#') name.erase(0, 1);
  // The length must exceed 4, so a name that is nothing but a suffix is kept instead of becoming
  // empty.
  for (const char* series : {" unc", " unf"})
    if (name.size() > 4 && name.compare(name.size() - 4, 4, series) == 0)
      name.resize(name.size() - 4);
  return name;
}

Thread ThreadOf(const System& s, const std::vector<std::string>& row) {
  Thread t;
  t.Name = s.Tap.At(row, "name");
  t.Millimetres =
      std::strtod(s.Tap.At(row, "thread_diameter").c_str(), nullptr) * (s.Metric ? 1 : 25.4);
  t.Tap = &row;
  return t;
}

// Sizes win over the series. They come out in the order they were given, each matched on its Plain
// form to the first tap row that fits, and one unknown size fails the whole call.
std::vector<Thread> Threads(const System& s, const StdNewOptions& o, const std::string& series) {
  std::vector<Thread> threads;
  if (!o.Sizes.empty()) {
    for (const std::string& size : o.Sizes) {
      auto row = std::find_if(s.Tap.Rows.begin(), s.Tap.Rows.end(), [&](const auto& r) {
        return Plain(s.Tap.At(r, "name")) == Plain(size);
      });
      // The message shows the table's sixth row as a sample size, so a tap table needs at least
      // six rows.
      if (row == s.Tap.Rows.end())
        throw StdEditError(
            StdEditError::BadInput,
            StdMessages::Text(
                "new.noThread", "--sizes: /p1 is no thread of /p2 (such as /p3)",
                {StdSafeText::Quote(size), s.Tap.File, s.Tap.At(s.Tap.Rows[5], "name")}));
      threads.push_back(ThreadOf(s, *row));
    }
    return threads;
  }
  // Translates the option's word into the table's own, whose case counts in the comparison below.
  // The last branch stands for "unf" alone, because Make has already refused any series outside
  // its list.
  const std::string wanted = series == "metric-coarse" ? "coarse"
                             : series == "metric-fine" ? "fine"
                             : series == "unc"         ? "UNC"
                                                       : "UNF";
  // The loop variable has to stay a reference: ThreadOf keeps its address, and a copy would be
  // gone after the turn.
  for (const auto& row : s.Tap.Rows)
    if (s.Tap.At(row, "series") == wanted) threads.push_back(ThreadOf(s, row));
  return threads;
}

// Quotes a field only when a comma, a quote or a newline would break the line. Quotes inside are
// doubled: 1/4" becomes "1/4""".
std::string Csv(const std::string& field) {
  if (field.find_first_of(",\"\n") == std::string::npos) return field;
  std::string q = "\"";
  for (char c : field) q += c == '"' ? std::string("\"\"") : std::string(1, c);
  return q + "\"";
}

// Builds the Units folder that gives the sections beside it their length and angle units. Angles
// are in degrees whatever the length unit is.
StdNode Units(const std::string& length) {
  StdNode units;
  units.Name = "Units";
  units.LateType = "ORKStd_Units";
  // The braced list needs both pairs to be of one type, which is why "deg" is wrapped in a
  // std::string like the length.
  for (const auto& [name, text] :
       {std::pair{"Length", length}, std::pair{"Angle", std::string("deg")}}) {
    StdNode e;
    e.NodeKind = StdNode::Kind::Entry;
    e.Name = name;
    e.LateType = "ORKStd_UnitEntry";
    e.Text = text;
    units.Children.push_back(e);
  }
  return units;
}

StdNode Folder(const std::string& name) {
  StdNode f;
  f.Name = name;
  f.LateType = "ORKStd_Folder";
  return f;
}

// The type argument has to be the name of a section type that Type adds to the same document.
StdNode Section(const std::string& name, const std::string& late, const std::string& type) {
  StdNode n;
  n.NodeKind = StdNode::Kind::Section;
  n.Name = name;
  n.LateType = late;
  n.SectionType = type;
  return n;
}

// Declares a section type whose columns keep the given order. DefaultType picks each column's type
// from its name and is told which one is the first, the name column.
void Type(StdDocument& doc, const std::string& name, const std::vector<std::string>& columns) {
  StdSectionType t;
  t.Name = name;
  for (std::size_t i = 0; i < columns.size(); ++i)
    t.Columns.push_back({columns[i], StdSectionType::DefaultType(columns[i], i == 0)});
  doc.SectionTypes.push_back(t);
}

// One section's rows, as a CSV the import reads: a header with the table's units, then a line
// per thread that the table has.
struct Rows {
  // Path leaves out the standard's name. Label is what the import is given as the text's source: a
  // table's file name, or "--custom".
  std::string Path, Label, Text;
  std::vector<std::string> Missing;
};

class Maker {
 public:
  // The options are kept by reference, so they must outlive the Maker; the System is taken over.
  Maker(const StdNewOptions& o, System s) : _O(o), _S(std::move(s)) {}

  std::unique_ptr<StdOpenStandard> Make(const std::vector<Thread>& threads,
                                        const std::vector<std::string>& kinds,
                                        const std::vector<std::string>& classes,
                                        const std::string& holeClass, const std::string& length);

 private:
  // Compares exactly, so the kinds must already be in lower case. A kind given twice still makes
  // its section once.
  bool Wants(const std::vector<std::string>& kinds, const char* kind) const {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
  }
  // A line per thread the tables give: fields(thread, row of the table) -> the CSV fields.
  template <class Fields>
  Rows Lines(const std::string& path, const StdHoleTable& table, const std::string& header,
             const std::vector<Thread>& threads, Fields fields) const {
    // The header goes in first, so even a section without any matching thread gives the import a
    // valid text.
    Rows r{path, table.File, header + "\n", {}};
    for (const Thread& t : threads) {
      // The tap table is recognised by its address, so callers must pass _S.Tap itself and not a
      // copy. Its row comes from the thread because one diameter can stand there with several
      // pitches, M8 and M8x1 for instance; the other tables are searched by diameter.
      const std::vector<std::string>* row = &table == &_S.Tap ? t.Tap : table.Of(t.Millimetres);
      const std::vector<std::string>* hole = _S.Clearance.Of(t.Millimetres);
      // Both rows are needed, also in sections that use only one of them. A thread without either
      // gets no line in this section, and the other threads go on.
      if (!row || !hole) {
        r.Missing.push_back(t.Name);
        continue;
      }
      // The order of the fields returned must be that of the header after Name; nothing here
      // checks that they agree.
      std::string line = Csv(t.Name);
      for (const std::string& f : fields(*row, *hole)) line += "," + Csv(f);
      r.Text += line + "\n";
    }
    return r;
  }

  // A class of the rule: its folder in the set, its note, and its rows in mm.
  static Rows CustomClass(const std::string& name, const std::string& rule,
                          const std::vector<Thread>& threads, const std::string& length,
                          StdNode& set, StdDocument& doc) {
    // The folder is filled before it is added to the set, because push_back stores a copy and
    // later children would be lost.
    StdNode folder = Folder(name);
    folder.Children.push_back(Units(length));
    folder.Children.push_back(Section("SimpleHoleValues", "ORKStd_SimpleHoleFormat", "Clearance"));
    set.Children.push_back(folder);
    // The rule is worked out in millimetres and the header says so, whatever the system or the
    // standard's unit; the import converts from there.
    Rows r{"ClearanceHoles/" + name + "/SimpleHoleValues", "--custom", "Name,Diameter [mm]\n", {}};
    for (const Thread& t : threads) {
      std::string why;
      const std::string pair = std::string(name).append("=").append(rule);
      const std::optional<double> d = StdClassRule::Apply(rule, t.Millimetres, why);
      if (!d)
        throw StdEditError(StdEditError::BadInput,
                           "--custom " + StdSafeText::Quote(pair) + ": " + why);
      // 17 significant digits bring back the same double when read, and such a number takes at
      // most 24 characters, well within the buffer.
      char number[64];
      std::snprintf(number, sizeof number, "%.17g", *d);
      r.Text.append(Csv(t.Name)).append(",").append(number).append("\n");
    }
    // The rule itself is kept in the notes behind NotePrefix, since the rows hold only the numbers
    // it gave.
    doc.Notes.push_back("ClearanceHoles/" + name + ": " + StdClassRule::NotePrefix + rule);
    return r;
  }

  // NAME=RULE pairs of --custom.
  std::vector<std::pair<std::string, std::string>> Customs() const {
    // Splits each pair at its first "=", so a rule may hold further ones. "Shop=d + 0.3 mm" gives
    // the name "Shop" and the rule "d + 0.3 mm".
    std::vector<std::pair<std::string, std::string>> out;
    for (const std::string& c : _O.Custom) {
      const std::size_t eq = c.find('=');
      const std::string name = eq == std::string::npos ? c : c.substr(0, eq);
      // A "/" in the name would read as a path separator, "units" would clash with the name of the
      // unit folders, and the system's own class names are refused in any case, even when
      // --classes leaves them out.
      if (eq == std::string::npos || name.empty() || name.find('/') != std::string::npos ||
          Lower(name) == "units" ||
          std::find(_S.Classes.begin(), _S.Classes.end(), Lower(name)) != _S.Classes.end())
        throw StdEditError(StdEditError::BadInput,
                           StdMessages::Text("new.badCustom",
                                             "--custom /p1: write NAME=RULE with a name of your "
                                             "own (\"Shop=d + 0.3 mm\")",
                                             {StdSafeText::Quote(c)}));
      out.emplace_back(name, c.substr(eq + 1));
    }
    return out;
  }

  const StdNewOptions& _O;
  System _S;
};

// Adds each wanted kind as a section type, a node, the CSV of its rows and a note. The order of
// the sections is fixed by the code below, not by the order of kinds. The threads must not be
// empty, as the first note names the first and the last.
std::unique_ptr<StdOpenStandard> Maker::Make(const std::vector<Thread>& threads,
                                             const std::vector<std::string>& kinds,
                                             const std::vector<std::string>& classes,
                                             const std::string& holeClass,
                                             const std::string& length) {
  StdDocument doc;
  doc.Name = _O.Name;
  // One unit label serves the length columns of all the tables, so the counterbore, countersink
  // and tap tables must be in the clearance table's unit.
  const std::string u = " [" + _S.Clearance.Unit + "]";
  std::vector<Rows> rows;
  doc.Children.push_back(Units(length));
  doc.Notes.push_back("Made by stdedit new from the published tables, sizes " +
                      threads.front().Name + " to " + threads.back().Name +
                      "; each section names its sources here.");
  const std::string holeNote = "the hole is the " + holeClass + " clearance class of " +
                               _S.Clearance.File + " (" + _S.Clearance.Sources + ")";
  if (Wants(kinds, "counterbored")) {
    Type(doc, "CounterBored", {"Name", "Diameter", "CounterBoreDiameter", "CounterBoreDepth"});
    doc.Children.push_back(
        Section("CounterBoredHoleValues", "ORKStd_CounterBoredHoleFormat", "CounterBored"));
    // The hole diameter comes from the clearance row and the rest from the counterbore row of the
    // same thread. The lambda may capture by reference because Lines calls it before it returns.
    rows.push_back(Lines("CounterBoredHoleValues", _S.Bored,
                         "Name,Diameter" + u + ",CounterBoreDiameter" + u + ",CounterBoreDepth" + u,
                         threads, [&](const auto& row, const auto& hole) {
                           return std::vector<std::string>{_S.Clearance.At(hole, holeClass),
                                                           _S.Bored.At(row, "counterbore_diameter"),
                                                           _S.Bored.At(row, "counterbore_depth")};
                         }));
    doc.Notes.push_back("CounterBoredHoleValues: " + _S.Bored.Sources + "; " + holeNote);
  }
  if (Wants(kinds, "countersunk")) {
    Type(doc, "CounterSunk",
         {"Name", "Diameter", "Mode", "CounterSunkDepth", "CounterSunkAngle",
          "CounterSunkDiameter"});
    doc.Children.push_back(
        Section("CounterSunkHoleValues", "ORKStd_CounterSunkHoleFormat", "CounterSunk"));
    // Mode, 2, and depth, 0, are the same on each row and come from no table; the angle and the
    // diameter do.
    rows.push_back(Lines("CounterSunkHoleValues", _S.Sunk,
                         "Name,Diameter" + u + ",Mode,CounterSunkDepth" + u +
                             ",CounterSunkAngle [deg],CounterSunkDiameter" + u,
                         threads, [&](const auto& row, const auto& hole) {
                           return std::vector<std::string>{_S.Clearance.At(hole, holeClass), "2",
                                                           "0",
                                                           _S.Sunk.At(row, "countersink_angle"),
                                                           _S.Sunk.At(row, "countersink_diameter")};
                         }));
    doc.Notes.push_back("CounterSunkHoleValues: " + _S.Sunk.Sources +
                        "; the rows give the angle and the diameter (mode 2), the depth is 0 as "
                        "the mode says; " +
                        holeNote);
  }
  if (Wants(kinds, "counterdrilled")) {
    Type(doc, "CounterDrilled",
         {"Name", "Diameter", "CounterDrillDiameter", "CounterDrillDepth", "CounterDrillAngle"});
    doc.Children.push_back(
        Section("CounterDrilledHoleValues", "ORKStd_CounterDrilledHoleFormat", "CounterDrilled"));
    // Uses the counterbore table a second time, under the counterdrill's column names, with a
    // fixed 118 as the angle.
    rows.push_back(Lines("CounterDrilledHoleValues", _S.Bored,
                         "Name,Diameter" + u + ",CounterDrillDiameter" + u + ",CounterDrillDepth" +
                             u + ",CounterDrillAngle [deg]",
                         threads, [&](const auto& row, const auto& hole) {
                           return std::vector<std::string>{_S.Clearance.At(hole, holeClass),
                                                           _S.Bored.At(row, "counterbore_diameter"),
                                                           _S.Bored.At(row, "counterbore_depth"),
                                                           "118"};
                         }));
    doc.Notes.push_back(
        "CounterDrilledHoleValues: counterdrill diameter and depth from the counterbore table " +
        _S.Bored.File + " (" + _S.Bored.Sources +
        "), counterdrill angle 118 deg (a drill's point), a chosen rule; " + holeNote);
  }
  if (Wants(kinds, "clearance")) {
    Type(doc, "Clearance", {"Name", "Diameter"});
    // The set is added to the document only after the table classes and the custom ones are in it,
    // because the document takes a copy.
    StdNode set = Folder("ClearanceHoles");
    for (const std::string& c : classes) {
      StdNode folder = Folder(Capital(c));
      folder.Children.push_back(Units(length));
      folder.Children.push_back(
          Section("SimpleHoleValues", "ORKStd_SimpleHoleFormat", "Clearance"));
      set.Children.push_back(folder);
      // The column is looked up by the lower-case class c, while the path needs the capitalised
      // folder name.
      rows.push_back(Lines("ClearanceHoles/" + Capital(c) + "/SimpleHoleValues", _S.Clearance,
                           "Name,Diameter" + u, threads, [&](const auto&, const auto& hole) {
                             return std::vector<std::string>{_S.Clearance.At(hole, c)};
                           }));
    }
    // Custom classes come after the table's. CustomClass changes both the set and the document's
    // notes, so it must run before the document is written below.
    for (const auto& [name, rule] : Customs())
      rows.push_back(CustomClass(name, rule, threads, length, set, doc));
    doc.Children.push_back(set);
    std::vector<std::string> names;
    names.reserve(classes.size());
    for (const std::string& c : classes) names.push_back(Capital(c));
    doc.Notes.push_back(
        "ClearanceHoles: clearance holes (a clearance hole has no thread), one "
        "folder per fit class: " +
        Join(names) + "; " + _S.Clearance.Sources);
  }
  if (Wants(kinds, "threaded")) {
    Type(doc, "Tapped", {"Name", "Diameter", "ThreadDiameter", "Pitch", "ThreadDescription"});
    StdNode folder = Folder("TappedHoles");
    folder.Children.push_back(Units(length));
    folder.Children.push_back(Section("SimpleHoleValues", "ORKStd_SimpleHoleFormat", "Tapped"));
    doc.Children.push_back(folder);
    const bool metric = _S.Metric;
    // The hole here is the tap drill and not a clearance hole, so the lambda leaves its second
    // argument unused.
    rows.push_back(
        Lines("TappedHoles/SimpleHoleValues", _S.Tap,
              "Name,Diameter" + u + ",ThreadDiameter" + u + ",Pitch" + u + ",ThreadDescription",
              threads, [&](const auto& row, const auto&) {
                const std::string& name = _S.Tap.At(row, "name");
                const std::string& pitch = _S.Tap.At(row, "pitch");
                // A metric name without an "x" does not show its pitch, so it is added: a row M5
                // with pitch 0.8 is described as "M5x0.8", while "M8x1" and inch names stay as
                // they are.
                const bool coarse = metric && name.find('x') == std::string::npos;
                return std::vector<std::string>{
                    _S.Tap.At(row, metric ? "tap_drill" : "tap_drill_decimal"),
                    _S.Tap.At(row, "thread_diameter"), pitch, coarse ? name + "x" + pitch : name};
              }));
    doc.Notes.push_back("TappedHoles: the hole's diameter is the tap drill; " + _S.Tap.Sources);
  }
  // Going through text means the new standard is opened by the same reader as any other text. All
  // nodes, types and notes must be in the document by now; only rows are added after this.
  std::unique_ptr<StdOpenStandard> open =
      StdOpenStandard::OpenText(StdFileWriter::Write(doc), "<new standard>");
  StdImportOptions append;
  append.How = StdImportOptions::Mode::Append;
  // Each text is planned against the open standard and applied before the next is planned. The
  // sections start empty, so appending leaves the rows in thread order.
  for (const Rows& r : rows) {
    StdImportPlan plan = StdCsvImport::Plan(*open, r.Path, r.Text, r.Label, append);
    StdCsvImport::Apply(*open, plan);
  }
  return open;
}
}  // namespace

namespace {
// Returns the class in lower case, the form in which it names a column of the clearance table, or
// throws. The option is passed in only so that the message can name the one that was wrong.
std::string KnownClass(const System& s, const std::string& c, const char* option) {
  if (std::find(s.Classes.begin(), s.Classes.end(), Lower(c)) == s.Classes.end())
    throw StdEditError(StdEditError::BadInput,
                       s.Metric
                           ? StdMessages::Text("new.noMetricClass",
                                               "/p1: no metric clearance class /p2 (classes: /p3)",
                                               {option, StdSafeText::Quote(c), Join(s.Classes)})
                           : StdMessages::Text("new.noInchClass",
                                               "/p1: no inch clearance class /p2 (classes: /p3)",
                                               {option, StdSafeText::Quote(c), Join(s.Classes)}));
  return Lower(c);
}

// An empty request means all the classes of the system; otherwise the order given is kept and
// becomes the order of the folders.
std::vector<std::string> ClassesOf(const System& s, const std::vector<std::string>& asked) {
  std::vector<std::string> classes;
  for (const std::string& c : asked.empty() ? s.Classes : asked)
    classes.push_back(KnownClass(s, c, "--classes"));
  return classes;
}
}  // namespace

// Serves as the default selection, as the list that names are checked against and as the text of
// the error message. The static vector lives until the program ends, so the reference stays valid.
const std::vector<std::string>& StdStandardMaker::Kinds() {
  static const std::vector<std::string> kinds = {"clearance", "threaded", "counterbored",
                                                 "countersunk", "counterdrilled"};
  return kinds;
}

const std::vector<std::string>& StdStandardMaker::Series() {
  static const std::vector<std::string> series = {"metric-coarse", "metric-fine", "unc", "unf"};
  return series;
}

// The series is checked even when sizes take its place, and an empty one counts as metric-coarse.
// Kinds, classes and series are accepted in any case and passed on in lower case.
std::unique_ptr<StdOpenStandard> StdStandardMaker::Make(const StdNewOptions& o) {
  const std::string series = Lower(o.Series.empty() ? "metric-coarse" : o.Series);
  if (std::find(Series().begin(), Series().end(), series) == Series().end())
    throw StdEditError(StdEditError::BadInput,
                       StdMessages::Text("new.noSeries", "--series: no series /p1 (series: /p2)",
                                         {StdSafeText::Quote(o.Series), Join(Series())}));
  // With sizes given, the first alone decides: a leading "M" or "m" means metric, anything else
  // inch. An inch size after "M5" is then searched in the metric table and refused.
  const bool metric = o.Sizes.empty() ? series.rfind("metric", 0) == 0
                                      : !o.Sizes.front().empty() && (o.Sizes.front()[0] == 'M' ||
                                                                     o.Sizes.front()[0] == 'm');
  System system = SystemOf(metric);
  std::vector<std::string> kinds;
  for (const std::string& k : o.Kinds.empty() ? Kinds() : o.Kinds) {
    if (std::find(Kinds().begin(), Kinds().end(), Lower(k)) == Kinds().end())
      throw StdEditError(StdEditError::BadInput,
                         StdMessages::Text("new.noKind", "--kinds: no kind /p1 (kinds: /p2)",
                                           {StdSafeText::Quote(k), Join(Kinds())}));
    kinds.push_back(Lower(k));
  }
  const std::vector<std::string> classes = ClassesOf(system, o.Classes);
  // Classes[1] is medium or normal, as SystemOf orders them. The hole class need not be among the
  // classes made as folders.
  const std::string holeClass =
      o.HoleClass.empty() ? system.Classes[1] : KnownClass(system, o.HoleClass, "--class");
  // This is the unit the standard is kept in, not the tables' unit: inch tables can fill a
  // standard in mm, as the import converts.
  const std::string length = o.Length.empty() ? (metric ? "mm" : "in") : o.Length;
  if (!ORKUnitTable::FindBySymbol("Length", length))
    throw StdEditError(StdEditError::BadInput,
                       StdMessages::Text("new.noUnit", "--units: no length unit /p1",
                                         {StdSafeText::Quote(length)}));
  // A "/" separates the parts of a node's path, so it cannot stand in the name.
  if (o.Name.empty() || o.Name.find('/') != std::string::npos)
    throw StdEditError(StdEditError::BadInput,
                       StdMessages::Text("new.badName",
                                         "--name: a standard's name is not empty and holds no "
                                         "\"/\""));
  // Has to run before the system is moved away below, since it reads the tap table and the threads
  // point into its rows.
  const std::vector<Thread> threads = Threads(system, o, series);
  if (threads.empty())
    throw StdEditError(StdEditError::BadInput,
                       StdMessages::Text("new.noSizes", "no sizes: give --series or --sizes"));
  Maker maker(o, std::move(system));
  return maker.Make(threads, kinds, classes, holeClass, length);
}
