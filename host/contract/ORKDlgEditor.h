#pragma once
// A one-line text editor. Style 0.
#include "ORKDlgControl.h"

class ORKDlgEditor : public ORKDlgControl {
 public:
  // Called with the new text each time the user types; its result is the toolkit's to keep.
  using InputCallback = int (*)(const ORKUnicodeString& text, void* clientData);

  ORKDlgEditor(ORKDialog* parent, const ORKString& name, long style = 0);
  ~ORKDlgEditor() override;
  ORKMetaClass* GetMetaObject() const override;
  static ORKMetaClass* MetaObject();

  // Line -1 is the whole text. A program's SetLine sends no notification.
  void SetLine(const ORKUnicodeString& text, int line = -1, int flag = 0);
  void GetLine(ORKUnicodeString& text, int line = -1) const;
  ORKUnicodeString GetText() const { return _Text; }
  void SetInputCallback(InputCallback callback, void* clientData);
  InputCallback GetInputCallback() const { return _Input; }
  void* GetInputClientData() const { return _InputData; }
  int LastInputResult() const { return _LastInput; }

  ORKNotification* GetEditModifyNotification() { return &_Modify; }

 private:
  friend class ORKUserActions;
  ORKUnicodeString _Text;
  InputCallback _Input = nullptr;
  void* _InputData = nullptr;
  int _LastInput = 0;
  ORKNotification _Modify{"EditModify"};
};
