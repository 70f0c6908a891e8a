#pragma once
// The host's editor, as far as a benchmark needs it: a node found by its path, the editor factory
// the dictionary gives for the node's late type, the panel built in the editor's own frame, a
// commit through the panel's ORKIStandardUserFrame adapter, and the panel destroyed again. As the
// editor session does, it asks the panel for the adapter once (on the first commit) and keeps it
// until the panel goes.
#include <string>

#include "ORKDlgFrame.h"
#include "ORKIStandardUserFrame.h"
#include "ORKUnicodeString.h"
#include "ORKVar.h"

class ORKStandard;
class ORKStandardUIObject;

class BenchEditor {
 public:
  explicit BenchEditor(ORKStandard& standard);
  ~BenchEditor();
  BenchEditor(const BenchEditor&) = delete;
  BenchEditor& operator=(const BenchEditor&) = delete;

  // Whether the dictionary has an editor factory for a late type (panels that have not landed
  // are skipped).
  static bool HasFactory(const std::string& lateType);

  // Selects the node at path: false when it, its factory or its panel is missing.
  bool Open(const ORKUnicodeString& path);
  HRESULT Commit();
  void Close();

  ORKDlgFrame* Panel() const { return _Panel; }
  ORKStandardUIObject* UIObject() const { return _UIObject; }

 private:
  ORKStandard& _Standard;
  ORKDlgFrame _HostFrame{nullptr, "StandardEditor", 1};
  ORKDlgFrame* _Panel = nullptr;
  ORKStandardUIObject* _UIObject = nullptr;  // referenced
  ORKVar<ORKIStandardUserFrame> _Frame;      // the panel's adapter, once asked for
};
