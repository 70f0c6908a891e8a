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
  // Its sender or receiver went while a notification was being handled: it runs no more, and
  // it goes once the outermost notification is done (a callback may be running it).
  bool Gone = false;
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
  using Map = std::map<Key, Entry>;
  Map Entries;
  std::vector<Key> GoneKeys;  // entries that go when the outermost notification is done
  std::uint64_t Next = 1;
  int Depth = 0;
  int Escaped = 0;

  static ORKCommandRegistry& Get() {
    static auto* r = new ORKCommandRegistry();
    return *r;
  }
  // The entry stops counting for its two ends (both alive: a dead end's entries are gone).
  static void Unlink(Entry& e) {
    if (e.Gone) return;
    e.Gone = true;
    e.Sender->_AsSender--;
    e.Receiver->_AsReceiver--;
  }
  // During a notification an entry only stops running; otherwise it goes at once.
  Map::iterator Drop(Map::iterator it) {
    Unlink(it->second);
    if (Depth == 0) return Entries.erase(it);
    try {
      GoneKeys.push_back(it->first);
      return std::next(it);
    } catch (...) {
      // Out of memory: it is gone already for every caller; it stays in the table.
      return std::next(it);
    }
  }
  // A sender or receiver going: its callbacks go with it.
  void Forget(ORKCommand* c) {
    if (c->_AsSender > 0) {
      auto it = Entries.lower_bound(KeyOf(c, 0));
      while (it != Entries.end() && it->first.first == reinterpret_cast<std::uintptr_t>(c))
        it = it->second.Gone ? std::next(it) : Drop(it);
    }
    for (auto it = Entries.begin(); it != Entries.end() && c->_AsReceiver > 0;)
      it = !it->second.Gone && it->second.Receiver == c ? Drop(it) : std::next(it);
  }
  void EraseGone() {
    for (const Key& key : GoneKeys) {
      auto it = Entries.find(key);
      if (it != Entries.end() && it->second.Gone) Entries.erase(it);
    }
    GoneKeys.clear();
  }
};

namespace {
ORKCommandRegistry& R() { return ORKCommandRegistry::Get(); }

void Leave() {
  ORKCommandRegistry& r = R();
  if (--r.Depth != 0) return;
  r.EraseGone();
  ORKDialog::ProcessDelayedDestructions();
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
    r.Entries.emplace(KeyOf(sender, r.Next++),
                      Entry{sender, notification, this, std::move(fn), data});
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
  ORKCommandRegistry::Map::iterator first;
  try {
    auto& entries = R().Entries;
    for (auto it = entries.lower_bound(KeyOf(this, 0));
         it != entries.end() && it->first.first == reinterpret_cast<std::uintptr_t>(this); ++it) {
      if (it->second.Gone || it->second.Notification != notification) continue;
      if (snapshot.Size() == 0) first = it;
      snapshot.Add(it->first.second);
    }
  } catch (...) {
    ++R().Escaped;
    return 0;
  }
  // A callback may end later ones (by destroying their receiver, or this sender): each id after
  // the first is looked up again before it runs. While this notification is handled no entry
  // leaves the table, so a callback runs in place, and nothing of this object is touched after a
  // call (its address only names the place of its callbacks).
  int ran = 0;
  for (std::size_t i = 0; i < snapshot.Size(); ++i) {
    auto it = i == 0 ? first : R().Entries.find(KeyOf(this, snapshot[i]));
    if (it == R().Entries.end() || it->second.Gone) continue;
    try {
      ++ran;
      it->second.Fn(this, notification, it->second.Data);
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
    if (!it->second.Gone && (!notification || it->second.Notification == notification)) ++n;
  return n;
}

int ORKCommand::EscapedExceptions() { return R().Escaped; }
void ORKCommand::ResetEscapedExceptions() { R().Escaped = 0; }
void ORKCommand::NoteEscapedException() { ++R().Escaped; }
bool ORKCommand::InNotification() { return R().Depth > 0; }

ORKCommand::NotificationScope::NotificationScope() { ++R().Depth; }
ORKCommand::NotificationScope::~NotificationScope() { Leave(); }
