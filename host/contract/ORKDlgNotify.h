#pragma once
// A message window (style ORKDlgStyleNotify). DisplayBlocked returns when the user has closed it;
// what "the user" does is a pluggable responder (default: record the message and close it).
#include <functional>
#include <vector>

#include "ORKDlgDialog.h"

struct ORKNotifyRecord {
  ORKUnicodeString Title;
  ORKUnicodeString Message;
};

class ORKDlgNotify : public ORKDlgDialog {
 public:
  using Responder = std::function<void(ORKDlgNotify& window, const ORKUnicodeString& message,
                                       const ORKUnicodeString& title)>;

  ORKDlgNotify(ORKDialog* parent, const ORKString& name, long style = ORKDlgStyleNotify);
  ~ORKDlgNotify() override;
  ORKMetaClass* GetMetaObject() const override;
  static ORKMetaClass* MetaObject();

  int DisplayBlocked(const ORKUnicodeString& message, const ORKUnicodeString& title);

  // Every message shown, in order (the default responder's record; kept whatever the responder).
  static const std::vector<ORKNotifyRecord>& Shown();
  static void ClearShown();
  static void SetResponder(Responder responder);  // empty: the default
};
