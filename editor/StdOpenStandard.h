#pragma once
// A standard opened for editing: the document as read without its rows (the skeleton of every
// save: the rows live in the host's standard only), the host's standard, and what is needed to
// write it back: the bytes it was read from (for a file, their size and hash, the file being read
// again when they are needed) and the table's revision when it was opened, so an unchanged
// standard is saved as the very bytes it was read from.
#include <memory>
#include <string>

#include "StdDocument.h"

class ORKStandard;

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
  // Whether any value, row or entry changed since the standard was opened.
  bool Changed() const;
  // Saves atomically; an unchanged standard is written as the bytes it was read from.
  void SaveTo(const std::string& path) const;

 private:
  StdOpenStandard() = default;

  ORKStandard* _Standard = nullptr;  // referenced
  StdDocument _Document;
  std::string _Label;
  std::string _Path;
  std::string _Bytes;  // empty for a file: its bytes are read again for an unchanged save
  std::size_t _FileSize = 0;
  std::size_t _FileHash = 0;
  unsigned long long _OpenedRevision = 0;
};
