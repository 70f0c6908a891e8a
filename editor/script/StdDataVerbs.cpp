/*
 * Runs the data verbs on the session's open standard and prints their outcome to the given stream.
 * Copy and export return early and leave the editor open; the other verbs remember the selected
 * node, close the editor, do their work and select the node again, also when the work throws. The
 * words of a command arrive in its Text, Field and Value, whose meaning depends on the verb.
 */
#include "StdDataVerbs.h"

#include <memory>
#include <sstream>

#include "StdClassDeriver.h"
#include "StdCsvExport.h"
#include "StdCsvImport.h"
#include "StdCutJson.h"
#include "StdEditError.h"
#include "StdEditorSession.h"
#include "StdFileLoader.h"
#include "StdFileSaver.h"
#include "StdMessages.h"
#include "StdOpenStandard.h"
#include "StdRowTransfer.h"
#include "StdSafeText.h"
#include "StdScriptCommand.h"
#include "StdSizeOrder.h"
#include "StdUnitConverter.h"

namespace {
using V = StdScriptCommand::Verb;

// import SECTION CSV [MODE] [EMPTY] [MAPFILE]: the words after the file, a mode and what an
// empty cell does by their names, the rest a map file.
void Import(StdOpenStandard& open, const StdScriptCommand& c, std::ostream& out) {
  StdImportOptions options;
  std::string rest = c.Value;
  // A pass takes one known word off the front, and the first unknown word ends the loop with rest
  // untouched. From "merge keep my map.txt" the loop takes merge and keep, and "my map.txt" stays
  // whole as the map file, space included.
  for (bool more = true; more && !rest.empty();) {
    const std::string word = rest.substr(0, rest.find(' '));
    more = false;
    if (word == "merge" || word == "replace" || word == "append") {
      options.How = StdImportOptions::ModeOf(word);
      more = true;
    } else if (word == "keep" || word == "clear" || word == "refuse") {
      options.Cells = StdImportOptions::EmptyOf(word);
      more = true;
    }
    // When the word is all of rest, size + 1 would lie past the end and substr would throw, hence
    // the size test.
    if (more) rest = word.size() < rest.size() ? rest.substr(word.size() + 1) : std::string();
  }
  if (!rest.empty())
    options.AddMapFile(StdFileLoader::ReadFile(rest, StdFileLoader::FileKind::Map), rest);
  const StdImportPlan plan = StdCutJson::Import(
      open, c.Text, StdFileLoader::ReadFile(c.Field, StdFileLoader::FileKind::Csv), c.Field,
      options, "");
  out << StdCsvImport::Summary(plan) << '\n';
}

// copy ROWS FILE [SECTION] [as NAME] [replace]: into the file, which is saved; the open standard
// is only read.
void Copy(const StdOpenStandard& open, const StdScriptCommand& c, std::ostream& out) {
  StdTransferOptions options;
  std::string section;
  std::istringstream words(c.Value);
  // "Holes as M5b replace" gives section Holes, name M5b and Replace set. After a trailing "as"
  // the read fails and w still holds "as", which the section branch turns away, so it is reported
  // as unexpected.
  for (std::string w; words >> w;) {
    if (w == "replace")
      options.Replace = true;
    else if (w == "as" && words >> w)
      options.As = w;
    else if (section.empty() && w != "as")
      section = w;
    else
      throw StdEditError(StdEditError::BadInput,
                         StdMessages::Text("data.copyUnexpected",
                                           "copy: unexpected \"/p1\"; usage: copy SECTION[/ROW] "
                                           "FILE [SECTION] [as NAME] [replace]",
                                           {w}));
  }
  // The source rows are resolved before the target file is opened, and their section serves as the
  // target when none was named. The save comes last, so it is not reached when the transfer
  // throws.
  const StdTransfer rows = StdRowTransfer::Address(open, c.Text);
  std::unique_ptr<StdOpenStandard> to = StdOpenStandard::OpenFile(c.Field);
  if (section.empty()) section = rows.Section;
  const std::string step = StdRowTransfer::Into(*to, section, rows, options, "copy");
  to->SaveTo(c.Field);
  out << to->Label() << ": "
      << StdMessages::Text("data.copiedInto", "/p1 into /p2",
                           {StdSafeText::Escape(step), StdSafeText::Escape(section)})
      << '\n';
}
}  // namespace

void StdDataVerbs::Run(StdEditorSession& session, const StdScriptCommand& c, std::ostream& out) {
  StdOpenStandard& open = session.Open();
  if (c.Action == V::Copy) {
    Copy(open, c, out);
    return;
  }
  if (c.Action == V::Export) {
    const std::string text =
        c.Value == "cut-json" ? StdCutJson::Write(open, c.Text)
                              : StdCsvExport::Write(open, c.Text, ',', c.Value == "designations");
    // The parser has already turned a file of "-" into an empty Field, so both forms print to the
    // stream.
    if (c.Field.empty())
      out << text;
    else
      StdFileSaver::Save(c.Field, text);
    return;
  }
  // Read before Close, because the failure path and the normal path both need it to reopen the
  // editor.
  const std::string node = session.Node();
  session.Close();
  try {
    if (c.Action == V::Import)
      Import(open, c, out);
    else if (c.Action == V::Sort)
      out << StdSizeOrder::Sort(open, c.Text) << '\n';
    else if (c.Action == V::Derive)
      out << StdClassDeriver::Derive(open, c.Text, c.Field == "-" ? std::string() : c.Field,
                                     c.Value == "include-edited")
          << '\n';
    else
      out << StdUnitConverter::Convert(open, c.Text == "-" ? std::string() : c.Text, c.Field)
          << '\n';
  } catch (...) {
    if (!node.empty()) session.Select(node);
    throw;
  }
  // A row that the import removed has no editor to come back to.
  if (!node.empty()) {
    // The command itself has succeeded by now, so a node that can no longer be selected must not
    // turn it into an error.
    try {
      session.Select(node);
    } catch (const StdEditError&) {
    }
  }
}
