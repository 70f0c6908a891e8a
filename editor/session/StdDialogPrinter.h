#pragma once
// Prints an editor's dialog tree as a person would see it: frames as indented blocks, the
// controls of one grid row on one line (a label and its control side by side), values in the
// unit each spinner shows, selections, checked buttons, disabled controls and pictures. Every
// control that takes an action carries its name in braces, as scripts address it. The toolkit's
// class names (the editor's frame, "(ORKDlgFrame)") only when verbose.
#include <ostream>
#include <string>

class ORKDialog;

class StdDialogPrinter {
 public:
  static void Print(std::ostream& out, const ORKDialog& root, bool verbose = false);

 private:
  StdDialogPrinter(std::ostream& out, bool verbose) : _Out(out), _Verbose(verbose) {}
  void Block(const ORKDialog& o, int indent);
  void Children(const ORKDialog& o, int indent);
  bool IsBlock(const ORKDialog& o) const;
  std::string Cell(const ORKDialog& o) const;
  static std::string Title(const ORKDialog& o);

  std::ostream& _Out;
  bool _Verbose;
};
