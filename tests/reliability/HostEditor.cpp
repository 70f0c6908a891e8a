/*
 * Plays the host for one editor session: it finds the factory by late type, has it build a panel,
 * performs the user's steps, commits through the panel's frame interface and destroys the editor.
 * Each stage needs what the one before it gave, but the frame is destroyed and messages are
 * counted even when no panel was built. Exceptions from the factory's creation, CreateEditor and
 * the adapter are counted as escapes, while those from the host's own look-up and queries are
 * treated as plain failures.
 */
#include "HostEditor.h"

#include <exception>

#include "ORKDialog.h"
#include "ORKDictionary.h"
#include "ORKDlgCombo.h"
#include "ORKDlgDialog.h"
#include "ORKDlgEditor.h"
#include "ORKDlgFrame.h"
#include "ORKDlgNotify.h"
#include "ORKDlgPushButton.h"
#include "ORKDlgRadioButton.h"
#include "ORKDlgSelectorList.h"
#include "ORKDlgSpinner.h"
#include "ORKFaultInjection.h"
#include "ORKIStandardUserEditorFactory.h"
#include "ORKIStandardUserFrame.h"
#include "ORKUserActions.h"
#include "ORKVar.h"

namespace {
// A missing control and a control of another type both come back as null.
template <class Control>
Control* Find(ORKDialog* root, const std::string& name) {
  return dynamic_cast<Control*>(ORKUserActions::Find(root, name));
}

// Number serves two purposes: it is a value for Set, and an index cut to an int for Choose and
// Pick, so 2.0 means entry 2.
ORKActionResult Perform(ORKDialog* root, const UserStep& s) {
  using A = UserStep::Action;
  switch (s.Do) {
    case A::Set:
      return s.Unit ? ORKUserActions::Set(Find<ORKDlgSpinner>(root, s.Control), s.Number, *s.Unit)
                    : ORKUserActions::Set(Find<ORKDlgSpinner>(root, s.Control), s.Number);
    case A::Type:
      return ORKUserActions::Type(Find<ORKDlgEditor>(root, s.Control), ORKUnicodeString(s.Text));
    case A::Choose:
      return ORKUserActions::Choose(Find<ORKDlgCombo>(root, s.Control), static_cast<int>(s.Number));
    case A::Pick:
      return ORKUserActions::Pick(Find<ORKDlgSelectorList>(root, s.Control),
                                  static_cast<int>(s.Number));
    case A::Click:
      // A click step does not say which kind of button it means, so the name is tried as a radio
      // button first and as a push button after that.
      if (auto* radio = Find<ORKDlgRadioButton>(root, s.Control))
        return ORKUserActions::Click(radio);
      return ORKUserActions::Click(Find<ORKDlgPushButton>(root, s.Control));
    case A::OK:
      return ORKUserActions::PressOK(Find<ORKDlgDialog>(root, s.Control));
    case A::Cancel:
      return ORKUserActions::PressCancel(Find<ORKDlgDialog>(root, s.Control));
    case A::Close:
      return ORKUserActions::Close(Find<ORKDlgDialog>(root, s.Control));
  }
  return {E_INVALIDARG, "unknown step"};
}

// Writes into the HostRun it refers to, so it must not outlive it. Entries are strung together,
// for example "factory Release: unknown; ".
struct Escapes {
  HostRun& Run;
  void Note(const char* where, const std::exception* e) {
    ++Run.PluginEscapes;
    Run.EscapeWhat +=
        std::string(where) + (e ? std::string(": ") + e->what() : std::string(": unknown")) + "; ";
  }
};
}  // namespace

HostRun HostEditor::Run(ORKIStandardUIObject* object, const std::string& lateType,
                        const std::vector<UserStep>& steps, unsigned mask, bool commit) {
  HostRun run;
  Escapes escapes{run};
  // The list of shown messages also holds those of earlier runs, so only the growth since this
  // point is reported.
  const std::size_t messagesBefore = ORKDlgNotify::Shown().size();

  // The host's own frame: made before any editor is asked for.
  ORKDlgFrame* frame = nullptr;
  {
    ORKFaultInjection::Suspend hostOwn;
    frame = new ORKDlgFrame(nullptr, "StandardEditor", 1);
  }

  ORKCreationFunction create = nullptr;
  try {
    ORKMetaClass* factoryClass =
        ORKDictionary::FindFactoryClass(lateType.c_str(), IID_ORKIStandardUserEditorFactory);
    create = ORKDictionary::FindCreationFunction(factoryClass, IID_ORKIStandardUserEditorFactory);
  } catch (...) {
    create = nullptr;  // the host's look-up failed: no editor for this node
  }
  // Stays the result when there is no factory, and also when CreateEditor throws.
  run.CreateResult = E_NOINTERFACE;

  ORKBaseUnknown* made = nullptr;
  if (create) {
    try {
      made = create(nullptr, nullptr);
    } catch (const std::exception& e) {
      escapes.Note("factory creation export", &e);
    } catch (...) {
      escapes.Note("factory creation export", nullptr);
    }
  }
  ORKVar<ORKIStandardUserEditorFactory> factory;
  if (made) {
    try {
      factory = ORKVar<ORKIStandardUserEditorFactory>(made);
    } catch (...) {
      factory = nullptr;  // the host's QueryInterface threw
    }
    try {
      // Gives up the reference from the creation call. It has its own try block, so it runs even
      // when the query above threw; factory holds its own reference.
      made->Release();
    } catch (...) {
      escapes.Note("factory Release", nullptr);
    }
  }

  ORKDlgFrame* panel = nullptr;
  if (factory) {
    try {
      run.CreateResult = factory->CreateEditor(object, frame, &panel);
    } catch (const std::exception& e) {
      escapes.Note("CreateEditor", &e);
    } catch (...) {
      escapes.Note("CreateEditor", nullptr);
    }
    run.Built = SUCCEEDED(run.CreateResult) && panel;
    // The factory is let go before the first step, so the panel has to work without it.
    factory = nullptr;
  }

  if (run.Built) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
      // With mask 0x5, steps 0 and 2 are tried; if step 2 is refused, Done ends as 0x1. A refused
      // step does not stop the later ones.
      if (!(mask & (1u << i))) continue;
      if (Perform(frame, steps[i])) run.Done |= 1u << i;
    }
    if (commit) {
      void* out = nullptr;
      HRESULT hr = E_FAIL;
      try {
        hr = panel->QueryInterface(IID_ORKIStandardUserFrame, &out);
      } catch (...) {
        hr = E_FAIL;  // the host's own QueryInterface threw
        out = nullptr;
      }
      if (SUCCEEDED(hr) && out) {
        auto* adapter = static_cast<ORKIStandardUserFrame*>(out);
        // Set before the call, so it records that a commit was tried even if that commit throws.
        run.Committed = true;
        try {
          run.CommitResult = adapter->CommitModification();
        } catch (const std::exception& e) {
          escapes.Note("CommitModification", &e);
        } catch (...) {
          escapes.Note("CommitModification", nullptr);
        }
        try {
          adapter->Release();
        } catch (...) {
          escapes.Note("adapter Release", nullptr);
        }
      }
    }
  }

  // Destroying the editor stays under fault injection: a destructor must cope with failing calls.
  frame->RequestDelayedDestruction();
  // Carries out the requested destruction now, so that the editor is gone before Run returns and
  // messages shown while it closes are still counted.
  ORKDialog::ProcessDelayedDestructions();
  run.Messages = static_cast<int>(ORKDlgNotify::Shown().size() - messagesBefore);
  return run;
}
