/*
 * Turns a dialog tree into ordered JSON by recursion: each call writes the fields every object
 * has, then the state of the first kind its cast chain matches, then its children through the same
 * call. It reads the tree through const references and keeps no state between calls. Keys come out
 * in the order they are assigned here.
 */
#include "StdDialogDumper.h"

#include "ORKDlgCombo.h"
#include "ORKDlgDialog.h"
#include "ORKDlgEditor.h"
#include "ORKDlgLabel.h"
#include "ORKDlgRadioButton.h"
#include "ORKDlgSelectorList.h"
#include "ORKDlgSpinner.h"

using json = nlohmann::ordered_json;

json StdDialogDumper::Dump(const ORKDialog& o) {
  json j;
  j["class"] = o.IsA();
  j["name"] = o.GetName().Str();
  j["title"] = o.GetTitle().ConvertToUTF8();
  if (o.HasGridConstraints()) {
    ORKGridConstraints g = o.GetGridConstraints();
    // Readers get these five by position, so their order is part of the format.
    j["grid"] = json::array({g.Row, g.Column, g.RowSpan, g.ColumnSpan, g.Justification});
  } else {
    j["grid"] = nullptr;
  }
  j["sensitive"] = o.GetSensitivity() == ORKDlgSensitive;
  j["effectiveSensitive"] = o.IsEffectivelySensitive();
  j["visible"] = o.GetVisibility() != ORKDlgHide;

  if (auto* s = dynamic_cast<const ORKDlgSpinner*>(&o)) {
    j["value"] = s->GetValue();
    j["display"] = s->GetDisplayText();
    j["unit"] = s->GetUnit();
    j["min"] = s->GetMin();
    j["max"] = s->GetMax();
    j["step"] = s->GetStep();
  } else if (auto* e = dynamic_cast<const ORKDlgEditor*>(&o)) {
    j["text"] = e->GetText().ConvertToUTF8();
  } else if (auto* c = dynamic_cast<const ORKDlgCombo*>(&o)) {
    json lines = json::array();
    for (int i = 0; i < c->GetLineCount(); ++i) lines.push_back(c->GetLine(i).ConvertToUTF8());
    j["lines"] = lines;
    j["selected"] = c->GetSelect();
  } else if (auto* r = dynamic_cast<const ORKDlgRadioButton*>(&o)) {
    j["checked"] = r->GetState() == ORKDlgRadioChecked;
  } else if (auto* l = dynamic_cast<const ORKDlgSelectorList*>(&o)) {
    json lines = json::array();
    for (int i = 0; i < l->GetLineCount(); ++i) lines.push_back(l->GetLine(i).ConvertToUTF8());
    j["lines"] = lines;
    int selected = -1;
    // GetSelect is asked for one index at most; -1 stands for no selection.
    j["selected"] = l->GetSelect(&selected, 1) > 0 ? selected : -1;
  } else if (dynamic_cast<const ORKDlgLabel*>(&o)) {
    const ORKString& icon = o.GetIconName(1);
    j["icon"] = icon.IsNull() ? json(nullptr) : json(icon.Str());
  }
  // Outside the else chain, so a dialog box gets this key whatever was matched above.
  if (auto* d = dynamic_cast<const ORKDlgDialog*>(&o))
    j["okSensitive"] = d->GetOKSensitivity() == ORKDlgSensitive;

  // Null children are skipped, and a leaf still gets an empty array, so the key is present on
  // every object.
  json children = json::array();
  for (const ORKDialog* child : o.GetChildren())
    if (child) children.push_back(Dump(*child));
  j["children"] = children;
  return j;
}
