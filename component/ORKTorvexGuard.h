#pragma once
// How the plug-in fails.
//
// Inside the plug-in, code may throw: the host's helpers throw on ordinary misuse (a null smart
// pointer dereferenced, a list read out of its range) and a host call may throw where it would
// otherwise fail. Nothing is caught where it is thrown. Exactly the entry points from the host
// catch, and they do it here: the factories' creation, the adapters' calls, the registration at
// load, each panel's Build, LoadValues and CommitModification, and every notification callback,
// which is registered through ORKTorvexAddGuardedCallback in place of the raw member. Each entry
// point names its recovery as a hook: a Build that throws freezes its panel (read-only and
// insensitive, so no edit is made that its callbacks would not see), a load or commit that throws
// answers E_FAIL, a callback that throws keeps the state its panel reached (or runs the hook it
// was registered with, such as closing a dialog).
//
// A change that must be whole undoes itself before the failure leaves it: the row writer checks
// every write before the first one and puts back what it wrote when a later write fails; an added
// hole size is removed again when its values cannot be written. Steps that only follow a change
// that has been made (telling the host, redrawing, putting a value back) are best effort and run
// through ORKTorvexBestEffort: their failure must not turn a change into a reported failure.
#include "ORKCommand.h"

// body's result; when body throws, recover runs (its own failure is swallowed) and failed is the
// answer.
template <class Result, class Body, class Recover>
Result ORKTorvexGuard(Result failed, Body&& body, Recover&& recover) noexcept {
  try {
    return body();
  } catch (...) {
  }
  try {
    recover();
  } catch (...) {
  }
  return failed;
}

template <class Result, class Body>
Result ORKTorvexGuard(Result failed, Body&& body) noexcept {
  return ORKTorvexGuard(failed, static_cast<Body&&>(body), [] {});
}

// Runs a step whose failure changes nothing of what was already done; false when it threw.
template <class Body>
bool ORKTorvexBestEffort(Body&& body) noexcept {
  return ORKTorvexGuard(
      false,
      [&] {
        body();
        return true;
      },
      [] {});
}

// Registers method on receiver for sender's notification, so that an exception out of it ends in
// recover (when given) instead of reaching the host's dispatch.
template <class T>
void ORKTorvexAddGuardedCallback(T* receiver, ORKCommand* sender, ORKNotification* notification,
                                 void (T::*method)(ORKCommand*, ORKNotification*,
                                                   ORKCommandClientData),
                                 ORKCommandClientData data, void (T::*recover)() = nullptr) {
  receiver->AddCallback(
      sender, notification,
      [receiver, method, recover](ORKCommand* s, ORKNotification* n, ORKCommandClientData d) {
        ORKTorvexGuard(
            0,
            [&] {
              (receiver->*method)(s, n, d);
              return 0;
            },
            [&] {
              if (recover) (receiver->*recover)();
            });
      },
      data);
}
