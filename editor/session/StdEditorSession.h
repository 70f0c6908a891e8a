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
class ORKStandardObject;
class ORKDlgDialog;
class ORKDlgFrame;
class ORKStandardUIObject;
class StdOpenStandard;

// What a commit did: the result code, the changed values in words, and what check says of the
// row now.
struct StdCommitOutcome {
  HRESULT Code = S_OK;
  std::string Name;                   // the row's name, as messages say it
  std::vector<std::string> Changes;   // "Counterbore diameter 10 → 11 mm", in column order
  std::vector<std::string> Warnings;  // check's warnings for the row after the commit
};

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
  // Commits through the adapter and, when it succeeds, builds the panel again from the
  // standard, so what is shown is what is stored. Throws StdEditError (exit 1) when nothing is
  // selected, the editor has no ORKIStandardUserFrame, or the commit fails (the panel then stays
  // as it was, with its values still typed).
  // Afterwards the editor is built again from the standard, so what it shows is what is stored;
  // a caller that closes it right away (the section's table, which reads the stored cells
  // itself) says so and saves the build, the changed values and the row's check.
  enum class AfterCommit { Rebuild, Close };
  StdCommitOutcome Commit(AfterCommit after = AfterCommit::Rebuild);
  // Throws away what was typed: the panel is built again from the standard.
  void Discard();

  // Whether the editor commits (a value panel; the management panel acts through its dialog).
  bool Commits() const { return _Adapter != nullptr; }
  // A value control the user changed: it stays typed but not committed until commit or discard.
  void NoteEdit(const ORKDialog& control);
  // The labels of the fields typed and not committed, in the order first typed.
  std::vector<std::string> PendingFields() const;
  // "M3: Counterbore diameter typed but not committed"; empty when nothing is.
  std::string PendingText() const;
  // The node's name as messages say it ("M5", "#14"); empty when nothing is selected.
  std::string Name() const;
  // The result code of the last commit of this session, or S_OK before any.
  HRESULT LastCommitCode() const { return _LastCommit; }

  bool HasEditor() const { return _Panel != nullptr; }
  ORKDlgFrame* Editor() const { return _Panel; }  // borrowed; the editor's frame owns it
  ORKDialog* HostFrame() const;
  const std::string& Node() const { return _Node; }
  const std::string& LateType() const { return _LateType; }
  const std::string& Factory() const { return _Factory; }
  // A dialog box of the editor that is open (the last one opened), or null.
  ORKDlgDialog* OpenDialogBox() const;
  // A user action begins: the messages shown from now on are its own.
  void BeginAction();
  // The node selected; borrowed from the standard, null when nothing is selected.
  const ORKStandardObject* NodeObject() const { return _NodeObject; }
  // Messages shown by the last action (or since the node was selected), in order.
  std::vector<ORKNotifyRecord> Messages() const;
  StdOpenStandard& Open() const { return _Open; }

 private:
  bool PanelAlive() const;
  void Build(const std::string& node);
  std::vector<std::string> RowWarnings() const;

  StdOpenStandard& _Open;
  ORKDlgFrame* _HostFrame = nullptr;         // the editor's own frame, the parent of every panel
  ORKStandardUIObject* _UIObject = nullptr;  // referenced while its panel lives
  ORKDlgFrame* _Panel = nullptr;
  ORKVar<ORKIStandardUserFrame> _Adapter;    // made with the panel, released before it
  ORKStandardObject* _NodeObject = nullptr;  // borrowed from the standard
  std::string _Node, _LateType, _Factory;
  std::vector<std::pair<std::string, std::string>> _Pending;  // control name, label
  HRESULT _LastCommit = S_OK;
  std::size_t _FirstMessage = 0;
};
