#pragma once
// Base of every dialog object: notification callbacks. A callback runs a method of its receiver
// each time its sender sends the notification, in registration order. Destroying a sender or a
// receiver removes its callbacks.
#include <functional>
#include <type_traits>

#include "ORKBaseUnknown.h"
#include "ORKNotification.h"

class ORKCommand;
using ORKCommandClientData = void*;

class ORKCommand : public ORKBaseUnknown {
 public:
  using Callback = std::function<void(ORKCommand* sender, ORKNotification* notification,
                                      ORKCommandClientData data)>;

  ORKCommand();
  ~ORKCommand() override;

  ORKMetaClass* GetMetaObject() const override;
  static ORKMetaClass* MetaObject();

  // Registers method, run on this object (the receiver), for notification sent by sender.
  template <class T>
  void AddAnalyseNotificationCB(ORKCommand* sender, ORKNotification* notification,
                                void (T::*method)(ORKCommand*, ORKNotification*,
                                                  ORKCommandClientData),
                                ORKCommandClientData data) {
    static_assert(std::is_base_of_v<ORKCommand, T>, "the receiver must be a dialog command");
    T* self = static_cast<T*>(this);
    AddCallback(
        sender, notification,
        [self, method](ORKCommand* s, ORKNotification* n, ORKCommandClientData d) {
          (self->*method)(s, n, d);
        },
        data);
  }
  void AddCallback(ORKCommand* sender, ORKNotification* notification, Callback fn,
                   ORKCommandClientData data);

  // Runs every callback registered for (this sender, notification); returns how many ran. An
  // exception escaping a callback is caught and counted, and the host goes on. Delayed
  // destructions requested meanwhile are carried out when the outermost notification is done.
  int SendNotification(ORKNotification* notification);

  // Callbacks registered for sender and notification (a null notification: any of the sender's).
  static int CallbackCount(const ORKCommand* sender, const ORKNotification* notification);
  static int EscapedExceptions();  // exceptions that callbacks let out (a test asserts 0)
  static void ResetEscapedExceptions();
  static bool InNotification();
  // Counts an exception that a toolkit callback let out (input callbacks, responders).
  static void NoteEscapedException();

  // Counts as a notification being handled for its lifetime, so that delayed destructions wait
  // until the outermost scope ends; a user action holds one while it sends several notifications.
  class NotificationScope {
   public:
    NotificationScope();
    ~NotificationScope();
    NotificationScope(const NotificationScope&) = delete;
    NotificationScope& operator=(const NotificationScope&) = delete;
  };

 private:
  // Callbacks registered with this object as their sender, and as their receiver: most dialog
  // objects are one of the two or neither, and their destruction then looks at no other's.
  int _AsSender = 0;
  int _AsReceiver = 0;
  friend struct ORKCommandRegistry;
};
