#pragma once
// What a copy of rows or of a block of cells puts on the clipboard, and its paste. Two forms go
// side by side: a private type's payload with the values as stored and the units they are stored
// in, so a paste into a standard of other units converts them (by convert's rule), and the plain
// tab-separated text a spreadsheet takes, the cells as the table shows them. Pasting plain text
// is the table's own paste (read in the target's units); this is the paste of the payload.
#include <string>
#include <vector>

class StdOpenStandard;
struct StdTransfer;

struct StdClipboardContent {
  static constexpr const char* MimeType = "application/x-torvex-cells";
  std::string Payload;  // JSON
  std::string Text;     // tab-separated, rows by newlines
};

struct StdPasteResult {
  bool Ok = true;
  std::string Message;  // the undo step's text ("paste of 3 rows from metric.json (mm → in)"),
                        // or why nothing was pasted
};

class StdClipboard {
 public:
  static StdClipboardContent Encode(const StdOpenStandard& open, const StdTransfer& carried);
  // Throws StdEditError (exit 2) for a payload that is not one of ours, saying what is wrong.
  static StdTransfer Decode(const std::string& payload);
  // Whole rows are added to the section (a name it has is refused unless replace); a block
  // overwrites the section's rows from firstRow (from 1), column by column name. One step of the
  // target's history; refused, it changes nothing and says why.
  static StdPasteResult Paste(StdOpenStandard& to, const std::string& section,
                              const std::string& payload, int firstRow = 1, bool replace = false);
  // The same with the rows a block goes to (from 1), one per row carried: a view's rows.
  static StdPasteResult Paste(StdOpenStandard& to, const std::string& section,
                              const std::string& payload, const std::vector<int>& rows);
};
