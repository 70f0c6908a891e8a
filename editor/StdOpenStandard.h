#pragma once
// A standard opened for editing: the document as read (the skeleton of every save), the host's
// standard built from it, and what is needed to write it back: the file's bytes and the
// canonical text of the standard as it was opened, so an unchanged standard is saved as the
// very bytes it was read from.
#include <memory>
#include <string>

#include "StdDocument.h"

class ORKStandard;
class StdHistory;

class StdOpenStandard {
 public:
  // Throws StdEditError (exit 2); nothing is opened then.
  static std::unique_ptr<StdOpenStandard> OpenFile(const std::string& path);
  static std::unique_ptr<StdOpenStandard> OpenBundled();
  static std::unique_ptr<StdOpenStandard> OpenText(const std::string& text,
                                                   const std::string& label);
  ~StdOpenStandard();
  StdOpenStandard(const StdOpenStandard&) = delete;
  StdOpenStandard& operator=(const StdOpenStandard&) = delete;

  ORKStandard& Standard() const { return *_Standard; }
  const StdDocument& Document() const { return _Document; }
  const std::string& Label() const { return _Label; }
  // The file it was read from; empty for the bundled standard, which has no file to write over.
  const std::string& Path() const { return _Path; }

  // The standard as it is now, in the canonical text of a standards file.
  std::string CurrentText() const;
  // Undo or redo past the last save counts as a change, even back to the text it was opened with.
  bool Changed() const;
  // Saves atomically; an unchanged standard is written as the bytes it was read from. The history
  // is kept, and knows the standard as saved.
  void SaveTo(const std::string& path) const;
  // Every change of the standard's values, whoever makes it; undo and redo.
  StdHistory& History() const { return *_History; }

 private:
  StdOpenStandard() = default;

  ORKStandard* _Standard = nullptr;  // referenced
  StdDocument _Document;
  std::string _Label;
  std::string _Path;
  std::string _Bytes;
  std::string _OpenedText;
  std::unique_ptr<StdHistory> _History;  // the table's journal while the standard is open
};
