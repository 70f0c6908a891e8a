/*
 * Writes a dialog tree as indented text. Print makes a printer for one call and starts it at the
 * root; from there Children and Block call each other. Children drops what is hidden, sorts and
 * groups the rest by grid row, writes plain controls as aligned lines and hands frames, dialog
 * boxes and lists to Block, which writes a heading and returns to Children two spaces deeper. Cell
 * turns a single plain control into its text.
 */
#include "StdDialogPrinter.h"

#include <algorithm>
#include <vector>

#include "ORKDlgCombo.h"
#include "ORKDlgDialog.h"
#include "ORKDlgEditor.h"
#include "ORKDlgFrame.h"
#include "ORKDlgLabel.h"
#include "ORKDlgNotify.h"
#include "ORKDlgPushButton.h"
#include "ORKDlgRadioButton.h"
#include "ORKDlgSelectorList.h"
#include "ORKDlgSpinner.h"
#include "ORKUnitTable.h"
#include "StdMessages.h"
#include "StdSafeText.h"
#include "StdShownNumber.h"

namespace {
// Looks at the control's own flag only. A control inside a disabled frame is not marked itself;
// the frame's heading says that it holds for all inside.
bool Disabled(const ORKDialog& o) { return o.GetSensitivity() == ORKDlgInsensitive; }
bool Hidden(const ORKDialog& o) { return o.GetVisibility() == ORKDlgHide; }
std::string Braced(const ORKDialog& o) { return " {" + o.GetName().Str() + "}"; }
// Characters, not bytes, so titles with accents line up.
std::size_t Width(const std::string& s) {
  // In UTF-8 every byte after the first of a character has the form 10xxxxxx, and those are not
  // counted: "é" is two bytes and counts as 1.
  std::size_t n = 0;
  for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// A spinner as a person reads it: rounded for its unit, an inch value with its drill.
std::string Shown(const ORKDlgSpinner& s) {
  const ORKUnitDefinition* unit = ORKUnitTable::FindByDialogCode(s.GetUnit());
  // A unit the table does not know, or one that is not rounded, keeps the toolkit's own display
  // text.
  if (!unit || !StdShownNumber::Rounds(unit->Symbol)) return s.GetDisplayText();
  const double v = s.GetDisplayValue();
  const std::string designation =
      StdShownNumber::Designation(v, unit->Symbol, StdShownNumber::ForControl(s.GetName().Str()));
  return StdShownNumber::Number(v, unit->Symbol) + " " + unit->Symbol +
         (designation.empty() ? "" : " " + designation);
}
}  // namespace

std::string StdDialogPrinter::Title(const ORKDialog& o) {
  return StdSafeText::Escape(o.GetTitle().ConvertToUTF8());
}

bool StdDialogPrinter::IsBlock(const ORKDialog& o) const {
  // These take several lines, so they cannot stand in a row of cells; Cell is called only for the
  // others.
  return dynamic_cast<const ORKDlgFrame*>(&o) || dynamic_cast<const ORKDlgDialog*>(&o) ||
         dynamic_cast<const ORKDlgSelectorList*>(&o);
}

std::string StdDialogPrinter::Cell(const ORKDialog& o) const {
  std::string text;
  if (auto* s = dynamic_cast<const ORKDlgSpinner*>(&o)) {
    text = Shown(*s) + Braced(o);
  } else if (auto* e = dynamic_cast<const ORKDlgEditor*>(&o)) {
    text = StdSafeText::Quote(e->GetText().ConvertToUTF8(), std::string::npos) + Braced(o);
  } else if (auto* c = dynamic_cast<const ORKDlgCombo*>(&o)) {
    // The index is negative when nothing is selected, so it is tested before GetLine. With lines A
    // and B, the second selected, a combo named Size reads "[B v] {Size} lines: 0 A | 1 B"; the
    // numbers are the line indexes.
    int sel = c->GetSelect();
    text = "[" +
           (sel >= 0 ? StdSafeText::Escape(c->GetLine(sel).ConvertToUTF8())
                     : StdMessages::Text("show.none", "(none)")) +
           " v]" + Braced(o) + " " + StdMessages::Text("show.lines", "lines:");
    for (int i = 0; i < c->GetLineCount(); ++i)
      text += (i ? " |" : "") + std::string(" ") + std::to_string(i) + " " +
              StdSafeText::Escape(c->GetLine(i).ConvertToUTF8());
  } else if (auto* r = dynamic_cast<const ORKDlgRadioButton*>(&o)) {
    text =
        std::string(r->GetState() == ORKDlgRadioChecked ? "(o) " : "( ) ") + Title(o) + Braced(o);
  } else if (dynamic_cast<const ORKDlgPushButton*>(&o)) {
    // A button without a title, such as one with only a picture, shows its name instead.
    text = "[ " + (Title(o).empty() ? o.GetName().Str() : Title(o)) + " ]" + Braced(o);
  } else if (dynamic_cast<const ORKDlgLabel*>(&o) && !o.GetIconName(1).IsNull()) {
    text = "[" + StdMessages::Text("show.picture", "picture /p1", {o.GetIconName(1).Str()}) + "]";
  } else {
    // Reached by labels without a picture and by kinds not handled above; an untitled one shows
    // its name in angle brackets, so it does not vanish from the row.
    text = Title(o).empty() ? "<" + o.GetName().Str() + ">" : Title(o);
  }
  if (Disabled(o)) text += " " + StdMessages::Text("show.disabled", "(disabled)");
  return text;
}

namespace {
// A line of plain controls lined up in columns (a label and its control side by side), or a
// block (frame, dialog box, list) that takes lines of its own.
struct Item {
  // One of the two is filled: a line has cells and a null Block, a block has no cells.
  std::vector<std::string> Cells;
  const ORKDialog* Block = nullptr;
};

// The shown children, those placed on the grid in its order and the others after them.
void Shown(const ORKDialog& o, std::vector<const ORKDialog*>& placed,
           std::vector<const ORKDialog*>& loose) {
  for (const ORKDialog* c : o.GetChildren()) {
    // A hidden control takes its whole subtree with it, since its children are then never visited.
    // Notify boxes are left out of the tree as well.
    if (!c || Hidden(*c) || dynamic_cast<const ORKDlgNotify*>(c)) continue;
    (c->HasGridConstraints() ? placed : loose).push_back(c);
  }
  // Stable, so controls that share a grid cell keep their order among the children.
  std::stable_sort(placed.begin(), placed.end(), [](const ORKDialog* a, const ORKDialog* b) {
    ORKGridConstraints ga = a->GetGridConstraints(), gb = b->GetGridConstraints();
    return ga.Row != gb.Row ? ga.Row < gb.Row : ga.Column < gb.Column;
  });
}

// The widest cell of each column but the last of its line.
std::vector<std::size_t> Widths(const std::vector<Item>& items) {
  // Columns are counted by position in the line, not by grid column. The last cell of a line is
  // left out because nothing follows it, so a long closing text does not push the other lines
  // apart.
  std::vector<std::size_t> widths;
  for (const Item& it : items)
    for (std::size_t c = 0; c + 1 < it.Cells.size(); ++c) {
      if (widths.size() <= c) widths.resize(c + 1, 0);
      widths[c] = std::max(widths[c], Width(it.Cells[c]));
    }
  return widths;
}

std::string Line(const Item& it, const std::vector<std::size_t>& widths) {
  std::string text;
  for (std::size_t c = 0; c < it.Cells.size(); ++c) {
    text += it.Cells[c];
    // The subtraction cannot go below zero as long as the widths come from the same items: each
    // cell but the last was measured there. With a column of 8 and a cell of 5 it adds 8 - 5 + 3 =
    // 6 spaces.
    if (c + 1 < it.Cells.size()) text += std::string(widths[c] - Width(it.Cells[c]) + 3, ' ');
  }
  return text;
}
}  // namespace

void StdDialogPrinter::Children(const ORKDialog& o, int indent) {
  std::vector<const ORKDialog*> placed, loose;
  Shown(o, placed, loose);
  std::vector<Item> items;
  // The inner loop moves the index past all controls of one row, so the outer one has no step of
  // its own.
  for (std::size_t i = 0; i < placed.size();) {
    const int row = placed[i]->GetGridConstraints().Row;
    Item line;
    for (; i < placed.size() && placed[i]->GetGridConstraints().Row == row; ++i) {
      if (!IsBlock(*placed[i])) {
        line.Cells.push_back(Cell(*placed[i]));
        continue;
      }
      // A block splits its row: what stood before it is written first, and cells after it start a
      // new line from the first column. A row of label, frame, button gives three items.
      if (!line.Cells.empty()) items.push_back(line);
      line.Cells.clear();
      items.push_back({{}, placed[i]});
    }
    if (!line.Cells.empty()) items.push_back(line);
  }
  // Measured only after all rows are gathered, so lines above and below a block share the same
  // columns.
  const std::vector<std::size_t> widths = Widths(items);
  std::string pad(static_cast<std::size_t>(indent), ' ');
  for (const Item& it : items) {
    if (it.Block)
      Block(*it.Block, indent);
    else
      _Out << pad << Line(it, widths) << '\n';
  }
  // Controls without a grid place come last, one to a line and outside the alignment.
  for (const ORKDialog* c : loose) {
    if (IsBlock(*c))
      Block(*c, indent);
    else
      _Out << pad << Cell(*c) << " " << StdMessages::Text("show.notPlaced", "(not placed)") << '\n';
  }
}

void StdDialogPrinter::Block(const ORKDialog& o, int indent) {
  std::string pad(static_cast<std::size_t>(indent), ' ');
  std::string off =
      Disabled(o) ? " " + StdMessages::Text("show.disabledAll", "(disabled, with all it holds)")
                  : "";
  if (auto* list = dynamic_cast<const ORKDlgSelectorList*>(&o)) {
    int selected = -1;
    // With -1 no index matches in the loop below, so no line gets the ">" mark.
    if (list->GetSelect(&selected, 1) < 1) selected = -1;
    _Out << pad << StdMessages::Text("show.list", "list") << Braced(o) << off
         << (list->GetLineCount() == 0 ? " " + StdMessages::Text("show.empty", "(empty)") : "")
         << '\n';
    for (int i = 0; i < list->GetLineCount(); ++i)
      _Out << pad << (i == selected ? "  > " : "    ") << i << " "
           << StdSafeText::Escape(list->GetLine(i).ConvertToUTF8()) << '\n';
    // A list ends here: it has no OK line, and its children are not walked.
    return;
  }
  auto* box = dynamic_cast<const ORKDlgDialog*>(&o);
  std::string title = Title(o);
  // An untitled frame is known by the name a script gives it, not the toolkit's class.
  std::string named =
      title.empty() ? o.GetName().Str() + Braced(o) : "\"" + title + "\"" + Braced(o);
  // Braced begins with a space to follow other text; here it comes first, so the space is cut.
  if (!_Verbose && title.empty()) named = Braced(o).substr(1);
  _Out << pad << (box ? StdMessages::Text("show.dialogBox", "dialog box") + " " : "") << named
       << (_Verbose ? " (" + std::string(o.IsA()) + ")" : std::string()) << off << '\n';
  Children(o, indent + 2);
  // Written after the contents, where a person finds the buttons. They come from the box itself,
  // not from its children, so Children does not print them.
  if (box)
    _Out << pad << "  [ OK ]"
         << (box->GetOKSensitivity() == ORKDlgInsensitive
                 ? " " + StdMessages::Text("show.disabled", "(disabled)")
                 : "")
         << "   [ " << StdMessages::Text("show.cancel", "Cancel") << " ]   (ok, cancel, close)\n";
}

void StdDialogPrinter::Print(std::ostream& out, const ORKDialog& root, bool verbose) {
  StdDialogPrinter p(out, verbose);
  // The editor's own frame is the panel itself: a person sees what it holds.
  if (verbose || !dynamic_cast<const ORKDlgFrame*>(&root) || !Title(root).empty())
    p.Block(root, 0);
  else
    p.Children(root, 0);
}
