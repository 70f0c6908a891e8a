#pragma once
// Drives a hole value panel the way the host's editor does: the factory registered in the
// dictionary for the node's late type builds the panel inside a frame of the editor's dialog, the
// test acts on the controls as a person would (ORKUserActions), and a commit goes through the
// panel's ORKIStandardUserFrame adapter. Destroying the harness destroys the editor's frame and
// the panel with it.
#include <string>

#include "ORKDlgEditor.h"
#include "ORKDlgFrame.h"
#include "ORKDlgLabel.h"
#include "ORKDlgSpinner.h"
#include "ORKIStandardUIObject.h"
#include "ORKUserActions.h"

class HoleValueHarness {
 public:
  // The late type is the UI object's node's; give it when there is no node to ask.
  explicit HoleValueHarness(ORKIStandardUIObject* object, const std::string& lateType = "");
  ~HoleValueHarness();
  HoleValueHarness(const HoleValueHarness&) = delete;
  HoleValueHarness& operator=(const HoleValueHarness&) = delete;

  HRESULT CreateResult() const { return _CreateResult; }
  ORKDlgFrame* Panel() const { return _Panel; }
  ORKDlgFrame* EditorFrame() const { return _Parent; }

  // A control of the panel by name; null when the panel has none.
  template <class Control>
  Control* Find(const std::string& name) const {
    return dynamic_cast<Control*>(ORKUserActions::Find(_Panel, name));
  }
  ORKDlgSpinner* Spinner(const std::string& name) const { return Find<ORKDlgSpinner>(name); }
  ORKDlgEditor* Editor(const std::string& name) const { return Find<ORKDlgEditor>(name); }
  // What a spinner holds (model units) and what an editor shows; a missing control fails the test
  // and gives NaN or "<missing>".
  double Value(const std::string& spinner) const;
  std::string Text(const std::string& editor) const;
  // Grid row of a control; -1 when it is missing or not placed.
  int Row(const std::string& name) const;

  // QueryInterface for ORKIStandardUserFrame on the panel, CommitModification, Release.
  HRESULT Commit() const;

 private:
  ORKDlgFrame* _Parent = nullptr;
  ORKDlgFrame* _Panel = nullptr;
  HRESULT _CreateResult = E_FAIL;
};
