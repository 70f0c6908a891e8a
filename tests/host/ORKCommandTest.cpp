// Notification dispatch: registration order, callbacks that go away during a dispatch, escaped
// exceptions, and the dispatch depth that delays destructions.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ORKDlgFrame.h"
#include "ORKDlgPushButton.h"

namespace {
// A receiver that logs each call under its own tag, optionally doing something more.
class Listener : public ORKDlgFrame {
 public:
  Listener(ORKDialog* parent, const char* name, std::vector<std::string>& log)
      : ORKDlgFrame(parent, name, 1), _Log(log) {}
  void OnEvent(ORKCommand*, ORKNotification* n, ORKCommandClientData data) {
    _Log.push_back(GetName().Str() + ":" + n->GetName() +
                   (data ? ":" + *static_cast<std::string*>(data) : ""));
    if (Then) Then();
  }
  std::function<void()> Then;

 private:
  std::vector<std::string>& _Log;
};

struct Tree {
  std::vector<std::string> log;
  ORKDlgFrame* root = new ORKDlgFrame(nullptr, "Root", 1);
  ORKDlgPushButton* button = new ORKDlgPushButton(root, "Button");
  Listener* a = new Listener(root, "A", log);
  Listener* b = new Listener(root, "B", log);
  ORKNotification* activate = button->GetPushBActivateNotification();
  ~Tree() { delete root; }
  void Subscribe(Listener* who, void* data = nullptr) {
    who->AddAnalyseNotificationCB(button, activate, &Listener::OnEvent, data);
  }
};
}  // namespace

TEST(ORKCommand, DispatchesInRegistrationOrderWithClientData) {
  Tree t;
  std::string tag = "second";
  t.Subscribe(t.b);
  t.Subscribe(t.a, &tag);
  t.Subscribe(t.b);
  // Another notification of the same sender, and the same notification object sent by nobody
  // else, must not run these callbacks.
  ORKNotification other("Other");
  EXPECT_EQ(t.button->SendNotification(&other), 0);
  EXPECT_EQ(t.a->SendNotification(t.activate), 0);
  EXPECT_EQ(t.button->SendNotification(t.activate), 3);
  EXPECT_EQ(t.log, (std::vector<std::string>{"B:PushBActivate", "A:PushBActivate:second",
                                             "B:PushBActivate"}));
  EXPECT_EQ(ORKCommand::CallbackCount(t.button, t.activate), 3);
  EXPECT_FALSE(ORKCommand::InNotification());
}

TEST(ORKCommand, DestroyedReceiverOrSenderLosesItsCallbacks) {
  Tree t;
  t.Subscribe(t.a);
  t.Subscribe(t.b);
  delete t.a;
  EXPECT_EQ(t.button->SendNotification(t.activate), 1);
  EXPECT_EQ(t.log, std::vector<std::string>{"B:PushBActivate"});
  delete t.button;
  t.button = nullptr;
  EXPECT_EQ(ORKCommand::CallbackCount(t.button, nullptr), 0);
}

TEST(ORKCommand, ReceiverDestroyedDuringDispatchIsSkipped) {
  Tree t;
  t.Subscribe(t.a);
  t.Subscribe(t.b);
  t.Subscribe(t.a);
  // A's first call destroys B outright: B's later callback must not run on freed memory.
  t.a->Then = [&] {
    if (t.b) {
      delete t.b;
      t.b = nullptr;
    }
  };
  EXPECT_EQ(t.button->SendNotification(t.activate), 2);
  EXPECT_EQ(t.log, (std::vector<std::string>{"A:PushBActivate", "A:PushBActivate"}));
}

TEST(ORKCommand, SenderDestroyedDuringDispatchStopsIt) {
  Tree t;
  t.Subscribe(t.a);
  t.Subscribe(t.b);
  t.a->Then = [&] { delete t.button; };
  EXPECT_EQ(t.button->SendNotification(t.activate), 1);
  EXPECT_EQ(t.log, std::vector<std::string>{"A:PushBActivate"});
}

TEST(ORKCommand, CallbacksAddedDuringDispatchRunFromTheNextOne) {
  Tree t;
  t.Subscribe(t.a);
  t.a->Then = [&] {
    t.Subscribe(t.b);
    t.a->Then = nullptr;
  };
  EXPECT_EQ(t.button->SendNotification(t.activate), 1);
  EXPECT_EQ(t.button->SendNotification(t.activate), 2);
  EXPECT_EQ(t.log,
            (std::vector<std::string>{"A:PushBActivate", "A:PushBActivate", "B:PushBActivate"}));
}

TEST(ORKCommand, EscapingExceptionIsCountedAndTheRestStillRun) {
  Tree t;
  t.Subscribe(t.a);
  t.Subscribe(t.b);
  t.a->Then = [] { throw std::runtime_error("callback fault"); };
  EXPECT_EQ(t.button->SendNotification(t.activate), 2);
  EXPECT_EQ(t.log.size(), 2u);
  EXPECT_EQ(ORKCommand::EscapedExceptions(), 1);
  EXPECT_FALSE(ORKCommand::InNotification());  // the depth came back down through the throw
  ORKCommand::ResetEscapedExceptions();
}

TEST(ORKCommand, NestedDispatchTracksDepthAndDelaysDestructionToTheOutermost) {
  Tree t;
  ORKDlgPushButton* inner = new ORKDlgPushButton(t.root, "Inner");
  t.b->AddAnalyseNotificationCB(inner, inner->GetPushBActivateNotification(), &Listener::OnEvent,
                                nullptr);
  t.Subscribe(t.a);
  bool destroyedInside = true;
  t.b->Then = [&] {
    EXPECT_TRUE(ORKCommand::InNotification());
    t.b->RequestDelayedDestruction();
  };
  t.a->Then = [&] {
    inner->SendNotification(inner->GetPushBActivateNotification());
    // The inner dispatch ended, but the outer one still runs: B must still be there.
    destroyedInside = t.root->FindDescendant("B") == nullptr;
  };
  t.button->SendNotification(t.activate);
  EXPECT_FALSE(destroyedInside);
  EXPECT_EQ(t.root->FindDescendant("B"), nullptr);
  EXPECT_EQ(t.log, (std::vector<std::string>{"A:PushBActivate", "B:PushBActivate"}));
}

namespace {
// A receiver whose callback destroys it: the callback that runs must outlive it.
class SelfDestroying : public ORKDlgFrame {
 public:
  SelfDestroying(ORKDialog* parent, int& calls) : ORKDlgFrame(parent, "Self", 1), _Calls(calls) {}
  void OnEvent(ORKCommand*, ORKNotification*, ORKCommandClientData) {
    int& calls = _Calls;
    delete this;
    ++calls;
  }

 private:
  int& _Calls;
};
}  // namespace

TEST(ORKCommand, ACallbackThatDestroysItsReceiverFinishesAndItsEntriesGo) {
  Tree t;
  int calls = 0;
  auto* self = new SelfDestroying(t.root, calls);
  self->AddAnalyseNotificationCB(t.button, t.activate, &SelfDestroying::OnEvent, nullptr);
  self->AddAnalyseNotificationCB(t.button, t.activate, &SelfDestroying::OnEvent, nullptr);
  t.Subscribe(t.a);
  int counted = -1;
  t.a->Then = [&] { counted = ORKCommand::CallbackCount(t.button, t.activate); };
  EXPECT_EQ(ORKCommand::CallbackCount(t.button, t.activate), 3);
  EXPECT_EQ(t.button->SendNotification(t.activate), 2);  // its second callback is gone
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(counted, 1);  // gone at once for every caller, during the dispatch too
  EXPECT_EQ(ORKCommand::CallbackCount(t.button, t.activate), 1);
  EXPECT_EQ(t.button->SendNotification(t.activate), 1);
  EXPECT_EQ(calls, 1);
}
