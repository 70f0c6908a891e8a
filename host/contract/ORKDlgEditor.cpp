/*
 * Stores one text and one input callback with its client data; setting the text from code does not
 * run the callback.
 */
#include "ORKDlgEditor.h"

#include "ORKMetaClass.h"

ORKDlgEditor::ORKDlgEditor(ORKDialog* parent, const ORKString& name, long style)
    : ORKDlgControl(parent, name, style) {}
ORKDlgEditor::~ORKDlgEditor() = default;

ORKMetaClass* ORKDlgEditor::MetaObject() {
  static ORKMetaClass* meta = ORKMetaClass::HostClass("ORKDlgEditor", ORKDlgControl::MetaObject());
  return meta;
}
ORKMetaClass* ORKDlgEditor::GetMetaObject() const { return MetaObject(); }

// One line only: every line number means the whole text.
void ORKDlgEditor::SetLine(const ORKUnicodeString& text, int, int) { _Text = text; }
void ORKDlgEditor::GetLine(ORKUnicodeString& text, int) const { text = _Text; }

// Replaces the previous pair. clientData is kept as a bare pointer, so it must stay valid while
// the callback can run.
void ORKDlgEditor::SetInputCallback(InputCallback callback, void* clientData) {
  _Input = callback;
  _InputData = clientData;
}
