#pragma once
// A standard opened for editing: the document as read without its rows (the skeleton of every
// save: the rows live in the host's standard only), the host's standard, and what is needed to
// write it back: the bytes it was read from (for a file, what the file was when read: its bytes
// are read again when they are needed) and the table's revision when it was opened or last saved
// over its file, so an unchanged standard is saved as the very bytes it was read from.
#include <memory>
#include <string>

#include "StdCommandFiles.h"
#include "StdDocument.h"
#include "StdFileIdentity.h"

class ORKStandard;
class StdFileLock;
class StdHistory;

class StdOpenStandard {
 public:
  // Throws StdEditError (exit 2); nothing is opened then.
  static std::unique_ptr<StdOpenStandard> OpenFile(const std::string& path);
  static std::unique_ptr<StdOpenStandard> OpenBundled();
  static std::unique_ptr<StdOpenStandard> OpenText(std::string text, const std::string& label);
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
  // Whether the standard differs from the file it was read from or last saved over: a step done
  // or undone since the last save, or changes saved elsewhere only. Undo or redo past the last
  // save counts as a change, even back to the text it was opened with.
  bool Changed() const;
  // Rewrites a single-valued entry (a unit entry) by its path, in the host's table and in the
  // document the standard is saved from; false when no entry has that path.
  bool SetEntryText(const std::string& path, const std::string& text);
  // Saves atomically; an unchanged standard is written as the bytes it was read from (the history
  // is kept, and knows the standard as saved). Saving
  // over the file it was read from is refused (exit 1) when someone else changed that file
  // since; adopt makes path the standard's file from then on (a window's "save as").
  void SaveTo(const std::string& path, bool adopt = false);
  // Empty while the file it was read from is as it was read (or there is none); else what
  // someone else did to it.
  std::string ChangedOnDisk() const;
  // Reads the file again, dropping every change made here; the caller closes its editor first.
  // Throws StdEditError (exit 2) and keeps the standard as it was when the file is not valid.
  void Reload();
  // Takes the advisory lock of an editor on the file; when another editor holds it, says who
  // (empty when it is taken or there is no file).
  std::string Lock();
  // Every change of the standard's values, whoever makes it; undo and redo. A reload starts a new
  // one.
  StdHistory& History() const { return *_History; }

 private:
  StdOpenStandard() = default;
  // Whether path is the file it was read from: by its name as opened, or the file it names now.
  bool IsOwnFile(const std::string& path) const;
  // What an unchanged standard is saved as: the bytes it was read from, when they can be had.
  std::string UnchangedBytes() const;

  ORKStandard* _Standard = nullptr;  // referenced
  // The skeleton every save is written from; its unit entries follow the host's table, which
  // conversions and their undoing change.
  mutable StdDocument _Document;
  std::string _Label;
  std::string _Path;
  std::string _Bytes;  // empty for a file: its bytes are read again for an unchanged save
  unsigned long long _Revision = 0;  // of the host's table when opened or saved over its file
  bool _FileBehind = false;          // changes saved elsewhere only
  std::string _Real;                 // the file's absolute name, links followed, when it was opened
  std::string _Location;  // the absolute name it was opened by, its own link not followed
  StdFileIdentity _Identity;
  StdCommandFiles::Hold _Held;  // its file counts as read: nothing else is written over it
  std::unique_ptr<StdFileLock> _Lock;
  std::unique_ptr<StdHistory> _History;  // the table's journal while the standard is open
};
