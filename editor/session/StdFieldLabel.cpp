/*
 * Finds the wording for a control by scanning its father's children for a titled label on the same
 * grid row, then falling back to the control's own title and last to its name.
 */
#include "StdFieldLabel.h"

#include "ORKDialog.h"
#include "ORKDlgLabel.h"

std::string StdFieldLabel::Trimmed(std::string text) {
  while (!text.empty() && (text.back() == ':' || text.back() == ' ')) text.pop_back();
  return text;
}

std::string StdFieldLabel::Of(const ORKDialog& control) {
  const ORKDialog* father = control.GetFather();
  if (father && control.HasGridConstraints()) {
    ORKGridConstraints at = control.GetGridConstraints();
    const ORKDialog* best = nullptr;
    int bestColumn = -1;
    for (const ORKDialog* c : father->GetChildren()) {
      if (!c || c == &control || !dynamic_cast<const ORKDlgLabel*>(c) || !c->HasGridConstraints())
        continue;
      ORKGridConstraints g = c->GetGridConstraints();
      // The column must beat the best so far: for a control in column 3 with labels in columns 0
      // and 2, the one in 2 wins.
      if (g.Row == at.Row && g.Column < at.Column && g.Column > bestColumn &&
          !c->GetTitle().ConvertToUTF8().empty()) {
        best = c;
        bestColumn = g.Column;
      }
    }
    if (best) return Trimmed(best->GetTitle().ConvertToUTF8());
  }
  std::string title = Trimmed(control.GetTitle().ConvertToUTF8());
  return title.empty() ? control.GetName().Str() : title;
}
