#pragma once
// The add / remove dialog of the hole management panel. In add mode it asks for the new hole
// standard's name and for the existing one to copy; in remove mode for the one to remove. It only
// collects the choice: the management panel acts on OK.
#include "ORKDlgDialog.h"
#include "ORKLists.h"

class ORKDlgEditor;
class ORKDlgSelectorList;

class ORKPrtHoleAddRemovePanelInstance : public ORKDlgDialog {
 public:
  static constexpr int kRemove = 1;
  static constexpr int kAdd = 2;

  // names: the hole standards in row order (line i shows row i + 1); operation kAdd or kRemove.
  ORKPrtHoleAddRemovePanelInstance(ORKDialog* parent, const ORKListValORKUnicodeString& names,
                                   const int& operation);
  ~ORKPrtHoleAddRemovePanelInstance() override;

  // The row (from 1) of the selected line; 0 or less when none is selected, -1 without a list.
  int GetSelectedRow() const;
  // The editor's text; name is left as it is when there is no editor (remove mode).
  void GetNewName(ORKUnicodeString& name) const;
  // The editor's input callback (clientData: the dialog). Makes OK pressable once a character
  // is typed; returns the text's length in characters.
  static int OnNameInput(const ORKUnicodeString& text, void* clientData);

  ORKString GetResourceFilename(int level) const override;

 private:
  void BuildContents(const ORKListValORKUnicodeString& names);

  ORKDlgSelectorList* _List = nullptr;
  ORKDlgEditor* _Editor = nullptr;
  int _Operation = 0;
};
