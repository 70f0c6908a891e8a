#include "ORKDlgNotify.h"

#include <utility>

#include "ORKMetaClass.h"

namespace {
struct NotifyState {
  std::vector<ORKNotifyRecord> Shown;
  ORKDlgNotify::Responder Responder;
};
NotifyState& N() {
  static auto* s = new NotifyState();
  return *s;
}
}  // namespace

ORKDlgNotify::ORKDlgNotify(ORKDialog* parent, const ORKString& name, long style)
    : ORKDlgDialog(parent, name, style) {}
ORKDlgNotify::~ORKDlgNotify() = default;

ORKMetaClass* ORKDlgNotify::MetaObject() {
  static ORKMetaClass* meta = ORKMetaClass::HostClass("ORKDlgNotify", ORKDlgDialog::MetaObject());
  return meta;
}
ORKMetaClass* ORKDlgNotify::GetMetaObject() const { return MetaObject(); }

int ORKDlgNotify::DisplayBlocked(const ORKUnicodeString& message, const ORKUnicodeString& title) {
  // A responder that asks for this window's destruction gets it after the window is closed.
  ORKCommand::NotificationScope blocked;
  try {
    N().Shown.push_back(ORKNotifyRecord{title, message});
  } catch (...) {
    ORKCommand::NoteEscapedException();
  }
  SetTitle(title);
  SetVisibility(ORKDlgShow);
  // The default "user" reads the message and closes the window at once.
  if (N().Responder) {
    try {
      Responder responder = N().Responder;  // it may replace itself while it runs
      responder(*this, message, title);
    } catch (...) {
      ORKCommand::NoteEscapedException();
    }
  }
  SetVisibility(ORKDlgHide);
  return 0;
}

const std::vector<ORKNotifyRecord>& ORKDlgNotify::Shown() { return N().Shown; }
void ORKDlgNotify::ClearShown() { N().Shown.clear(); }
void ORKDlgNotify::SetResponder(Responder responder) { N().Responder = std::move(responder); }
