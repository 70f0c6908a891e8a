#pragma once
// Plays the host's standards editor for one open standard: selecting a node builds its editor
// through the dictionary (the factory registered for the node's late type, made by its creation
// function, CreateEditor into the editor's own frame), and a commit goes through the frame's
// ORKIStandardUserFrame adapter. The session owns the host's side of every lifetime: the
// adapter is released before its panel is destroyed, a commit never goes through an adapter
// whose panel is gone, and a new panel never gets an adapter left over from an old one.
#include <string>
#include <vector>

#include "ORKDlgNotify.h"
#include "ORKIStandardUserFrame.h"
#include "ORKVar.h"

class ORKDialog;
class ORKDlgDialog;
class ORKDlgFrame;
class ORKStandardUIObject;
class StdOpenStandard;

class StdEditorSession {
 public:
  // Throws StdEditError when the host cannot give the editor its frame.
  explicit StdEditorSession(StdOpenStandard& standard);
  ~StdEditorSession();
  StdEditorSession(const StdEditorSession&) = delete;
  StdEditorSession& operator=(const StdEditorSession&) = delete;

  // Closes the current editor and opens the one of the node; throws StdEditError (exit 2 for
  // no such node or a resource file the editor needs missing, 1 when the dictionary has no
  // editor for it). On failure no editor is open.
  void Select(const std::string& node);
  // Releases the adapter, destroys the panel, releases the UI object.
  void Close();
  // The result of the adapter's CommitModification; throws StdEditError (exit 1) when nothing
  // is selected or the editor has no ORKIStandardUserFrame.
  HRESULT Commit();

  bool HasEditor() const { return _Panel != nullptr; }
  ORKDlgFrame* Editor() const { return _Panel; }  // borrowed; the editor's frame owns it
  ORKDialog* HostFrame() const;
  const std::string& Node() const { return _Node; }
  const std::string& LateType() const { return _LateType; }
  const std::string& Factory() const { return _Factory; }
  // A dialog box of the editor that is open (the last one opened), or null.
  ORKDlgDialog* OpenDialogBox() const;
  // Messages shown since the node was selected, in order.
  std::vector<ORKNotifyRecord> Messages() const;
  StdOpenStandard& Open() const { return _Open; }

 private:
  bool PanelAlive() const;

  StdOpenStandard& _Open;
  ORKDlgFrame* _HostFrame = nullptr;         // the editor's own frame, the parent of every panel
  ORKStandardUIObject* _UIObject = nullptr;  // referenced while its panel lives
  ORKDlgFrame* _Panel = nullptr;
  ORKVar<ORKIStandardUserFrame> _Adapter;  // made on the first commit, released before the panel
  std::string _Node, _LateType, _Factory;
  std::size_t _FirstMessage = 0;
};
