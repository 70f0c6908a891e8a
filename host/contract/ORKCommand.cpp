#include "ORKCommand.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "ORKDialog.h"
#include "ORKMetaClass.h"

namespace {
struct Entry {
  ORKCommand* Sender;
  ORKNotification* Notification;
  ORKCommand* Receiver;
  ORKCommand::Callback Fn;
  ORKCommandClientData Data;
};

// Keyed by a rising number, so iteration order is registration order. Never freed: dialog
// objects destroyed during static destruction still unregister safely.
struct Registry {
  std::map<std::uint64_t, Entry> Entries;
  std::uint64_t Next = 1;
  int Depth = 0;
  int Escaped = 0;
};
Registry& R() {
  static auto* r = new Registry();
  return *r;
}

void Leave() {
  Registry& r = R();
  if (--r.Depth == 0) ORKDialog::ProcessDelayedDestructions();
}
}  // namespace

ORKCommand::ORKCommand() = default;

ORKCommand::~ORKCommand() {
  auto& entries = R().Entries;
  for (auto it = entries.begin(); it != entries.end();) {
    if (it->second.Sender == this || it->second.Receiver == this)
      it = entries.erase(it);
    else
      ++it;
  }
}

ORKMetaClass* ORKCommand::MetaObject() {
  static ORKMetaClass* meta = ORKMetaClass::HostClass("ORKCommand", ORKBaseUnknown::MetaObject());
  return meta;
}
ORKMetaClass* ORKCommand::GetMetaObject() const { return MetaObject(); }

void ORKCommand::AddCallback(ORKCommand* sender, ORKNotification* notification, Callback fn,
                             ORKCommandClientData data) {
  if (!sender || !notification || !fn) return;
  try {
    Registry& r = R();
    r.Entries.emplace(r.Next++, Entry{sender, notification, this, std::move(fn), data});
  } catch (...) {
    // Out of memory: the callback is not registered, as a host that cannot allocate would do.
  }
}

int ORKCommand::SendNotification(ORKNotification* notification) {
  if (!notification) return 0;
  NotificationScope scope;
  std::vector<std::uint64_t> snapshot;
  try {
    for (const auto& [id, e] : R().Entries)
      if (e.Sender == this && e.Notification == notification) snapshot.push_back(id);
  } catch (...) {
    ++R().Escaped;
    return 0;
  }
  // A callback may remove later entries (by destroying their receiver, or this sender): each id
  // is looked up again before it runs, and nothing of this object is touched after a call.
  int ran = 0;
  for (std::uint64_t id : snapshot) {
    auto it = R().Entries.find(id);
    if (it == R().Entries.end()) continue;
    try {
      Callback fn = it->second.Fn;  // the entry may go while it runs
      ORKCommandClientData data = it->second.Data;
      ++ran;
      fn(this, notification, data);
    } catch (...) {
      ++R().Escaped;
    }
  }
  return ran;
}

int ORKCommand::CallbackCount(const ORKCommand* sender, const ORKNotification* notification) {
  int n = 0;
  for (const auto& [id, e] : R().Entries)
    if (e.Sender == sender && (!notification || e.Notification == notification)) ++n;
  return n;
}

int ORKCommand::EscapedExceptions() { return R().Escaped; }
void ORKCommand::ResetEscapedExceptions() { R().Escaped = 0; }
void ORKCommand::NoteEscapedException() { ++R().Escaped; }
bool ORKCommand::InNotification() { return R().Depth > 0; }

ORKCommand::NotificationScope::NotificationScope() { ++R().Depth; }
ORKCommand::NotificationScope::~NotificationScope() { Leave(); }
