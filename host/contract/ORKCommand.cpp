#include "ORKCommand.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "ORKDialog.h"
#include "ORKMetaClass.h"

namespace {
struct Entry {
  ORKNotification* Notification;
  ORKCommand* Receiver;
  // Shared, so that a callback running while its entry goes keeps its function (copying the
  // function itself would allocate on every notification).
  std::shared_ptr<const ORKCommand::Callback> Fn;
  ORKCommandClientData Data;
};

// A callback's place: its sender, then a rising number, so that a sender's callbacks are
// together and in registration order.
using Key = std::pair<std::uintptr_t, std::uint64_t>;
Key KeyOf(const ORKCommand* sender, std::uint64_t id) {
  return {reinterpret_cast<std::uintptr_t>(sender), id};
}

// The ids of one notification's callbacks, taken before the first runs; most notifications have
// one or two.
class IdList {
 public:
  void Add(std::uint64_t id) {
    if (_Count < kLocal)
      _Local[_Count] = id;
    else
      _More.push_back(id);
    ++_Count;
  }
  std::size_t Size() const { return _Count; }
  std::uint64_t operator[](std::size_t i) const {
    return i < kLocal ? _Local[i] : _More[i - kLocal];
  }

 private:
  static constexpr std::size_t kLocal = 8;
  std::uint64_t _Local[kLocal] = {};
  std::vector<std::uint64_t> _More;
  std::size_t _Count = 0;
};
}  // namespace

// Never freed: dialog objects destroyed during static destruction still unregister safely.
struct ORKCommandRegistry {
  std::map<Key, Entry> Entries;
  std::uint64_t Next = 1;
  int Depth = 0;
  int Escaped = 0;

  static ORKCommandRegistry& Get() {
    static auto* r = new ORKCommandRegistry();
    return *r;
  }
  auto Erase(std::map<Key, Entry>::iterator it) {
    // The key's first half is the sender's own address, and the sender is alive here.
    auto* sender =
        reinterpret_cast<ORKCommand*>(it->first.first);  // NOLINT(performance-no-int-to-ptr)
    sender->_AsSender--;
    it->second.Receiver->_AsReceiver--;
    return Entries.erase(it);
  }
  // A sender or receiver going: its callbacks go with it. The other end of each is still alive
  // (its own destruction would have removed the callback).
  void Forget(ORKCommand* c) {
    if (c->_AsSender > 0) {
      auto it = Entries.lower_bound(KeyOf(c, 0));
      while (it != Entries.end() && it->first.first == reinterpret_cast<std::uintptr_t>(c))
        it = Erase(it);
    }
    if (c->_AsReceiver > 0) {
      for (auto it = Entries.begin(); it != Entries.end() && c->_AsReceiver > 0;)
        it = it->second.Receiver == c ? Erase(it) : std::next(it);
    }
  }
};

namespace {
ORKCommandRegistry& R() { return ORKCommandRegistry::Get(); }

void Leave() {
  ORKCommandRegistry& r = R();
  if (--r.Depth == 0) ORKDialog::ProcessDelayedDestructions();
}
}  // namespace

ORKCommand::ORKCommand() = default;

ORKCommand::~ORKCommand() { R().Forget(this); }

ORKMetaClass* ORKCommand::MetaObject() {
  static ORKMetaClass* meta = ORKMetaClass::HostClass("ORKCommand", ORKBaseUnknown::MetaObject());
  return meta;
}
ORKMetaClass* ORKCommand::GetMetaObject() const { return MetaObject(); }

void ORKCommand::AddCallback(ORKCommand* sender, ORKNotification* notification, Callback fn,
                             ORKCommandClientData data) {
  if (!sender || !notification || !fn) return;
  try {
    ORKCommandRegistry& r = R();
    auto shared = std::make_shared<const Callback>(std::move(fn));
    r.Entries.emplace(KeyOf(sender, r.Next++), Entry{notification, this, std::move(shared), data});
    ++sender->_AsSender;
    ++_AsReceiver;
  } catch (...) {
    // Out of memory: the callback is not registered, as a host that cannot allocate would do.
  }
}

int ORKCommand::SendNotification(ORKNotification* notification) {
  if (!notification) return 0;
  NotificationScope scope;
  IdList snapshot;
  std::map<Key, Entry>::iterator first;
  try {
    auto& entries = R().Entries;
    for (auto it = entries.lower_bound(KeyOf(this, 0));
         it != entries.end() && it->first.first == reinterpret_cast<std::uintptr_t>(this); ++it) {
      if (it->second.Notification != notification) continue;
      if (snapshot.Size() == 0) first = it;
      snapshot.Add(it->first.second);
    }
  } catch (...) {
    ++R().Escaped;
    return 0;
  }
  // A callback may remove later entries (by destroying their receiver, or this sender): each id
  // after the first is looked up again before it runs, and nothing of this object is touched
  // after a call (its address only names the place of its callbacks, which went with it).
  int ran = 0;
  for (std::size_t i = 0; i < snapshot.Size(); ++i) {
    auto it = i == 0 ? first : R().Entries.find(KeyOf(this, snapshot[i]));
    if (it == R().Entries.end()) continue;
    try {
      std::shared_ptr<const Callback> fn = it->second.Fn;  // the entry may go while it runs
      ORKCommandClientData data = it->second.Data;
      ++ran;
      (*fn)(this, notification, data);
    } catch (...) {
      ++R().Escaped;
    }
  }
  return ran;
}

int ORKCommand::CallbackCount(const ORKCommand* sender, const ORKNotification* notification) {
  int n = 0;
  const auto& entries = R().Entries;
  for (auto it = entries.lower_bound(KeyOf(sender, 0));
       it != entries.end() && it->first.first == reinterpret_cast<std::uintptr_t>(sender); ++it)
    if (!notification || it->second.Notification == notification) ++n;
  return n;
}

int ORKCommand::EscapedExceptions() { return R().Escaped; }
void ORKCommand::ResetEscapedExceptions() { R().Escaped = 0; }
void ORKCommand::NoteEscapedException() { ++R().Escaped; }
bool ORKCommand::InNotification() { return R().Depth > 0; }

ORKCommand::NotificationScope::NotificationScope() { ++R().Depth; }
ORKCommand::NotificationScope::~NotificationScope() { Leave(); }
