#pragma once
// Carries out script commands on an editor session. Every verb acts through the toolkit's user
// actions, so a control that is missing, hidden or disabled refuses it as it would refuse a
// person. Errors name the script's source and line.
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "StdScriptCommand.h"

class ORKDialog;
class StdEditorSession;

class StdScriptRunner {
 public:
  StdScriptRunner(StdEditorSession& session, std::ostream& out, std::string source);

  // Where "save" without a file writes; empty: it needs a file.
  void SetSaveTarget(std::string path) { _SaveTarget = std::move(path); }
  // Runs one command; false after quit. Throws StdEditError prefixed with source and line.
  bool Run(const StdScriptCommand& command);
  void RunAll(const std::vector<StdScriptCommand>& commands);
  // Runs a script as it is read, a line at a time, until its end or quit.
  void RunStream(std::istream& script);

 private:
  void Execute(const StdScriptCommand& c);
  template <class T>
  T* Control(const std::string& name, const char* what) const;
  void Expect(const StdScriptCommand& c);
  void UndoOrRedo(bool undo);
  void PrintHistory();
  [[noreturn]] static void Refuse(const std::string& what);

  StdEditorSession& _Session;
  std::ostream& _Out;
  std::string _Source;
  std::string _SaveTarget;
};
