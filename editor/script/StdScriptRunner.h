#pragma once
// Carries out script commands on an editor session. Every verb acts through the toolkit's user
// actions, so a control that is missing, hidden or disabled refuses it as it would refuse a
// person. Errors name the script's source and line. A value typed and not committed is never
// dropped: a save, a select or the end of the script stops on it.
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "StdScriptCommand.h"

class ORKDialog;
class StdEditorSession;
class StdWriteTrace;

class StdScriptRunner {
 public:
  StdScriptRunner(StdEditorSession& session, std::ostream& out, std::string source);
  ~StdScriptRunner();
  StdScriptRunner(const StdScriptRunner&) = delete;
  StdScriptRunner& operator=(const StdScriptRunner&) = delete;

  // Where "save" without a file writes; empty: it needs a file.
  void SetSaveTarget(std::string path) { _SaveTarget = std::move(path); }
  // Commits also print their result code.
  void SetVerbose(bool verbose) { _Verbose = verbose; }
  // Each step prints whether the panel counts as modified, each commit every value it writes.
  void SetTrace(bool trace);
  // Runs one command; false after quit. Throws StdEditError prefixed with source and line.
  bool Run(const StdScriptCommand& command);
  // Runs them all, then stops (exit 1) on a value typed and not committed.
  void RunAll(const std::vector<StdScriptCommand>& commands);
  // Throws StdEditError (exit 1) when a value is typed and not committed: before a save, a
  // select, a quit or the end, which would drop it.
  void RequireCommitted() const;
  // Commits and says what changed: "committed M5 (Counterbore diameter 10 → 11 mm)".
  void Commit();
  // Changes to the standard (commits and adds or removes) made since the last save.
  int UnsavedChanges() const { return _Unsaved; }
  // What a stop leaves unwritten: "nothing saved: 1 committed change was not written"; empty when
  // nothing is.
  std::string Unwritten() const;
  // Runs a script as it is read, a line at a time, until its end or quit; then stops (exit 1) on
  // a value typed and not committed.
  void RunStream(std::istream& script);

 private:
  void Execute(const StdScriptCommand& c);
  template <class T>
  T* Control(const std::string& name) const;
  void Expect(const StdScriptCommand& c);
  void Set(const StdScriptCommand& c);
  void Save(const StdScriptCommand& c);
  void PressDialog(const StdScriptCommand& c);
  void RequireEditor() const;
  void UndoOrRedo(bool undo);
  void PrintHistory();
  [[noreturn]] static void Refuse(const std::string& what);

  StdEditorSession& _Session;
  std::ostream& _Out;
  std::string _Source;
  std::string _SaveTarget;
  bool _Verbose = false;
  std::unique_ptr<StdWriteTrace> _Trace;
  int _Unsaved = 0;
};
