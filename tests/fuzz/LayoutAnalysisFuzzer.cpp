// The layout analysis over generated standards: nodes named with and without the layout key,
// in any order, units entries present, missing, doubled or of the wrong type, sections with any
// column list; the edited object is a row, a section or a plain node. The analysis must never
// crash, always write its outputs, and count only what a section it found declares.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ORKFaultInjection.h"
#include "ORKPrtHoleValuePanelFormat.h"
#include "ORKStandard.h"
#include "ORKStandardUIObject.h"

namespace {
const char* const kKeys[] = {"SimpleHoleValues", "CounterBoredHoleValues", "CounterSunkHoleValues",
                             "CounterDrilledHoleValues", "TaperedHoleValues"};
const char* const kColumns[] = {"Diameter",
                                "MainDepth",
                                "BottomAngle",
                                "ThreadDiameter",
                                "ThreadDepth",
                                "Pitch",
                                "ThreadDescription",
                                "Mode",
                                "CounterBoreDiameter",
                                "CounterBoreDepth",
                                "CounterSunkDepth",
                                "CounterSunkAngle",
                                "CounterSunkDiameter",
                                "CounterDrillDiameter",
                                "CounterDrillDepth",
                                "CounterDrillAngle",
                                "TaperAngle",
                                "Anchor",
                                "Length",
                                "Angle",
                                "Units",
                                "Name2",
                                "x"};
// Among these are an empty name, one with the '/' that paths below are joined with, and one with a
// double quote.
const char* const kNames[] = {"Units", "Length", "Angle",   "Folder", "Holes",
                              "",      "Values", "Ünits/ä", "a\"b"};

template <std::size_t N>
std::string Pick(FuzzedDataProvider& in, const char* const (&from)[N]) {
  return from[in.ConsumeIntegralInRange<std::size_t>(0, N - 1)];
}

// Bends the run's key into a node name, so that exact matches and near misses both turn up. For
// TaperedHoleValues, case 1 can give UnitsTaperedHoleValues, or the bare key again when the empty
// name is picked; case 3 may pick another layout's key.
std::string NodeName(FuzzedDataProvider& in, const std::string& key) {
  switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0:
      return key;
    case 1:
      return Pick(in, kNames) + key;
    case 2:
      return key + Pick(in, kNames);
    case 3:
      return Pick(in, kKeys);
    default:
      return Pick(in, kNames) + in.ConsumeRandomLengthString(8);
  }
}
}  // namespace

// One run builds a standard of up to ten nodes, chooses an edited object, runs the analysis and
// checks its outputs. The input bytes decide each draw in turn, so adding, removing or reordering
// a draw changes what a saved input stands for.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  // The same key goes into the node names and into the analysis, otherwise the generated nodes
  // would seldom match what is looked for.
  const std::string key = Pick(in, kKeys);
  ORKStandard* s = ORKStandard::Create("R");
  if (!s) return 0;
  // Holds the nodes that may become parents. It starts with the root and only grows, so size() - 1
  // in the draw below cannot wrap round.
  std::vector<std::string> plain = {"R"};
  std::vector<std::string> sections;
  const int nodes = in.ConsumeIntegralInRange(0, 10);
  // Once the bytes are used up each draw returns its lower bound, so further rounds would only
  // repeat the same choices.
  for (int n = 0; n < nodes && in.remaining_bytes() > 0; ++n) {
    const std::string parent = plain[in.ConsumeIntegralInRange<std::size_t>(0, plain.size() - 1)];
    const std::string name = NodeName(in, key);
    // Draws of 2 and 3 both reach the default case, which makes sections twice as likely as either
    // other kind.
    switch (in.ConsumeIntegralInRange(0, 3)) {
      case 0:
        // A node that was refused is not kept, so no later node is hung under a path that was
        // never added.
        if (SUCCEEDED(s->AddNode(ORKUnicodeString(parent), ORKUnicodeString(name), "ORKStd_Units")))
          plain.push_back(parent + "/" + name);
        break;
      case 1: {
        const std::string text = in.ConsumeBool() ? std::string(in.ConsumeBool() ? "mm" : "deg")
                                                  : in.ConsumeRandomLengthString(6);
        s->AddEntry(ORKUnicodeString(parent), ORKUnicodeString(name), "ORKStd_UnitEntry",
                    ORKUnicodeString(text));
        if (in.ConsumeBool()) {  // an entry of another type, or with more rows
          const std::string path = parent + "/" + name;
          if (in.ConsumeBool()) s->Values()->SetEntry(ORKUnicodeString(path), 2.5);
        }
        break;
      }
      default: {
        // Each section type begins with a text column, which takes the single value that every
        // appended row brings.
        std::vector<ORKStandardColumn> columns = {{"Name", ORKStdValueType_Text}};
        const int count = in.ConsumeIntegralInRange(0, 12);
        for (int c = 0; c < count; ++c) {
          const std::string column = Pick(in, kColumns);
          const int type = in.PickValueInArray(
              {ORKStdValueType_Text, ORKStdValueType_Real, ORKStdValueType_Integer});
          columns.push_back({ORKUnicodeString(column), type});  // repeats are refused by the table
        }
        // The loop counter keeps type names apart within a run (T0, T3, ...), so no section reuses
        // the columns declared for an earlier one.
        const std::string type = "T" + std::to_string(n);
        s->Values()->DeclareSectionType(ORKUnicodeString(type), columns);
        // Only a section that was really added gets rows and a place in the list the edited object
        // is chosen from.
        if (SUCCEEDED(s->AddSection(ORKUnicodeString(parent), ORKUnicodeString(name),
                                    "ORKStd_SimpleHoleFormat", ORKUnicodeString(type)))) {
          const std::string path = parent + "/" + name;
          const int rows = in.ConsumeIntegralInRange(0, 3);
          for (int r = 0; r < rows; ++r)
            s->Values()->AppendRow(ORKUnicodeString(path),
                                   {ORKUnicodeString(in.ConsumeRandomLengthString(6))});
          sections.push_back(path);
        }
        break;
      }
    }
  }

  // The edited object: a row of a section, the section itself, a plain node, or nothing at all.
  ORKStandardObject* node = nullptr;
  const int what = in.ConsumeIntegralInRange(0, 3);
  // When no section was added, draws 0 and 1 match no branch and leave the node null, just as draw
  // 3 does.
  if (what == 0 && !sections.empty()) {
    const std::string& section =
        sections[in.ConsumeIntegralInRange<std::size_t>(0, sections.size() - 1)];
    // The row number is drawn without regard to the rows appended, so a section with one row may
    // be asked for row 3.
    s->GetRowNode(ORKUnicodeString(section), in.ConsumeIntegralInRange(1, 3), node);
  } else if (what == 1 && !sections.empty()) {
    node = s->FindNode(ORKUnicodeString(sections.back()));
  } else if (what == 2) {
    node = s->FindNode(ORKUnicodeString(plain.back()));
  }
  ORKStandardUIObject* ui = ORKStandardUIObject::Create(in.ConsumeBool() ? s : nullptr, node);
  // Some runs fail one host call of the walk.
  const long failAt = in.ConsumeIntegralInRange(0, 40);
  // Armed only now, so that the failure cannot hit the building of the standard, and disarmed
  // before the checks and releases; 0 leaves the run without a failure.
  if (failAt > 0) ORKFaultInjection::Arm(failAt);

  // Starting values that the analysis has to overwrite: a count left at -7 or a text left at
  // "unset" aborts below.
  int count = -7;
  ORKUnicodeString length = "unset", angle = "unset";
  bool flags[5] = {true, true, true, true, true};
  ORKPrtHoleValuePanelFormat::AnalyseStandardLayout(ORKUnicodeString(key), ui, &count, &length,
                                                    &angle, &flags[0], &flags[1], &flags[2],
                                                    &flags[3], &flags[4]);
  ORKListValORKUnicodeString names;
  ORKPrtHoleValuePanelFormat::ReadLayoutColumnNames(ORKUnicodeString(key), ui, names);
  ORKFaultInjection::Disarm();
  if (count < 0 || count > 13 || length == ORKUnicodeString("unset") ||
      angle == ORKUnicodeString("unset"))
    std::abort();
  // The flags start as true, so a run that reports no columns but forgets to clear one flag is
  // caught here.
  if (count == 0 && (flags[0] || flags[1] || flags[2] || flags[3] || flags[4])) std::abort();
  if (ui) ui->Release();
  s->Release();
  return 0;
}
