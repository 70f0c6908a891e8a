// The whole round trip of a standards file under every failure point: open the file, edit a row
// (or add a hole size) through the editor's session, commit, save over the file. Whatever call
// fails or throws, the file afterwards holds either its old bytes (and the run said it failed)
// or exactly what a fault-free run writes (and the run said it succeeded); no temporary file is
// left beside it.
#include <gtest/gtest.h>

#include <functional>

#include "FaultSweep.h"
#include "ORKDlgDialog.h"
#include "ORKDlgEditor.h"
#include "ORKDlgFrame.h"
#include "ORKDlgPushButton.h"
#include "ORKDlgSelectorList.h"
#include "ORKDlgSpinner.h"
#include "ORKFaultInjection.h"
#include "ORKUserActions.h"
#include "StandardText.h"
#include "StdEditError.h"
#include "StdEditorSession.h"
#include "StdOpenStandard.h"

namespace {
using Flow = std::function<bool(StdEditorSession&)>;

// True when every step said it succeeded and the file was saved.
bool OpenEditSave(const std::string& path, const Flow& edit) {
  try {
    std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenFile(path);
    StdEditorSession session(*open);
    if (!edit(session) || !session.Messages().empty()) return false;
    open->SaveTo(path);
    return true;
  } catch (...) {
    return false;  // the program reports it and exits with its code
  }
}

bool EditRow(StdEditorSession& session) {
  session.Select("SimpleHoleValues/M2");
  auto* diameter =
      dynamic_cast<ORKDlgSpinner*>(ORKUserActions::Find(session.Editor(), "DiamSpinner"));
  auto* text = dynamic_cast<ORKDlgEditor*>(ORKUserActions::Find(session.Editor(), "ThDescEditor"));
  if (!ORKUserActions::Set(diameter, 2.75) ||
      !ORKUserActions::Type(text, ORKUnicodeString("M2 \"fine\"/ä")))
    return false;
  return SUCCEEDED(session.Commit().Code);
}

bool AddSize(StdEditorSession& session) {
  session.Select("CounterBoredHoleValues");
  ORKDialog* editor = session.Editor();
  if (!ORKUserActions::Click(
          dynamic_cast<ORKDlgPushButton*>(ORKUserActions::Find(editor, "CreateButton"))))
    return false;
  if (!ORKUserActions::Type(dynamic_cast<ORKDlgEditor*>(ORKUserActions::Find(editor, "Editor")),
                            ORKUnicodeString("M8")) ||
      !ORKUserActions::Pick(
          dynamic_cast<ORKDlgSelectorList*>(ORKUserActions::Find(editor, "ListStd")), 2))
    return false;
  return static_cast<bool>(ORKUserActions::PressOK(session.OpenDialogBox()));
}

void SweepFile(const char* name, const Flow& edit) {
  const std::string folder = StandardText::NewFolder();
  const std::string path = folder + "/std.json";
  const std::string original = StandardText::Make();
  std::string expected;
  {
    ORKFaultInjection::Suspend quiet;
    StandardText::Write(path, original);
    ASSERT_TRUE(OpenEditSave(path, edit)) << name << ": the fault-free run failed";
    expected = StandardText::Read(path);
    ASSERT_NE(expected, original);
  }
  for (FaultSweep::Mode mode : {FaultSweep::Mode::Fail, FaultSweep::Mode::Throw}) {
    const FaultSweepResult r = FaultSweep::Run(
        name,
        [&](long k) {
          {
            ORKFaultInjection::Suspend quiet;
            StandardText::Write(path, original);
          }
          const bool saved = OpenEditSave(path, edit);
          ORKFaultInjection::Suspend check;
          SCOPED_TRACE(testing::Message() << name << ", failure point " << k << " ("
                                          << ORKFaultInjection::FiredSite() << ")");
          const std::string now = StandardText::Read(path);
          if (saved) {
            EXPECT_EQ(now, expected)
                << "the run said it saved, but the file is not what it meant to write";
          } else {
            EXPECT_EQ(now, original) << "the run failed, but the file changed";
          }
          EXPECT_EQ(StandardText::Listing(folder), "std.json");
        },
        mode);
    EXPECT_GT(r.FailurePoints, 0);
  }
  StandardText::RemoveFolder(folder);
}
}  // namespace

TEST(StandardFileSweep, EditedRowIsSavedWholeOrNotAtAll) {
  SweepFile("file: edit a row and save", EditRow);
}

TEST(StandardFileSweep, AddedHoleSizeIsSavedWholeOrNotAtAll) {
  SweepFile("file: add a hole size and save", AddSize);
}
