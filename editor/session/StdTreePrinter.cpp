/*
 * Writes the tree as three padded columns: name, late type and editor factory. The same walk runs
 * twice, and a flag decides whether a line is measured or appended to a buffer that is written out
 * in chunks. Sections branch off to a loop over their table rows, while other nodes are followed
 * through their children. Nothing sets the flag back, so a printer serves one run.
 */
#include "StdTreePrinter.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "ORKDictionary.h"
#include "ORKIStandardUserEditorFactory.h"
#include "ORKMetaClass.h"
#include "ORKStandard.h"
#include "StdMessages.h"
#include "StdSafeText.h"

namespace {
// Two passes over the tree, the first measuring the columns, the second printing; a section's
// rows are read straight from the table, with no node made for them and no line kept.
class Printer {
 public:
  Printer(std::ostream& out, ORKStandard& standard) : _Out(out), _Standard(standard) {}

  void Run() {
    Walk(*_Standard.Root(), 0);
    _Measuring = false;
    Walk(*_Standard.Root(), 0);
    // Writes what is left below the size at which Line flushes by itself.
    Flush();
  }

 private:
  static std::string EditorOf(const ORKString& lateType) {
    ORKMetaClass* factory = ORKDictionary::FindFactoryClass(
        lateType.CastToCharPtr(), ORKIStandardUserEditorFactory::ClassId());
    // A late type without a factory is normal and gets a text in place of the name.
    return factory ? factory->GetName() : StdMessages::Text("tree.noEditor", "(no editor)");
  }

  void Line(std::string_view name, const ORKString& lateType, const std::string& editor) {
    const std::string_view late(lateType.Str());
    if (_Measuring) {
      _NameWidth = std::max(_NameWidth, name.size());
      _LateWidth = std::max(_LateWidth, late.size());
      return;
    }
    _Buffer.append(name);
    // Padded to the widths measured (a line the first pass saw otherwise is not cut).
    _Buffer.append(std::max(_NameWidth, name.size()) - name.size() + 2, ' ');
    _Buffer.append(late);
    // With a measured width of 12, a text of 9 is followed by 5 spaces: 3 to fill the column and 2
    // between columns. Taking the larger size first keeps the unsigned subtraction from wrapping.
    _Buffer.append(std::max(_LateWidth, late.size()) - late.size() + 2, ' ');
    _Buffer.append(editor);
    _Buffer += '\n';
    if (_Buffer.size() > 65536) Flush();
  }

  void Flush() {
    _Out << _Buffer;
    _Buffer.clear();
  }

  void Rows(ORKStandardObject& section, int depth) {
    const ORKStandardValue& values = *_Standard.Values();
    const int rows = values.RowCount(section.Section());
    if (rows == 0) return;
    const ORKString& lateType = section.RowLateType();
    // The rows share one late type, so the dictionary is asked once per section, and not at all
    // while measuring, when the editor isn't used.
    const std::string editor = _Measuring ? std::string() : EditorOf(lateType);
    std::string name(static_cast<std::size_t>(depth) * 2, ' ');
    const std::size_t indent = name.size();
    for (int r = 1; r <= rows; ++r) {
      ORKStandardCellView cell;
      std::string_view rowName;
      if (SUCCEEDED(values.ViewCell(section.Section(), 1, r, cell)))
        if (auto* text = std::get_if<std::string_view>(&cell)) rowName = *text;
      // Drops the previous row's text but keeps the indent, so one string serves all rows.
      name.resize(indent);
      name += '#';
      name += std::to_string(r);
      name += ' ';
      // Also the result when the cell couldn't be read or holds no text, as rowName then stays
      // empty.
      name += rowName.empty() ? StdMessages::Text("tree.noName", "(no name)")
                              : StdSafeText::Quote(rowName, std::string::npos);
      Line(name, lateType, editor);
    }
  }

  void Walk(ORKStandardObject& node, int depth) {
    ORKString lateType;
    node.GetLateType(lateType);
    std::string name = std::string(static_cast<std::size_t>(depth) * 2, ' ');
    name += StdSafeText::Escape(node.DisplayName().UTF8());
    if (node.GetKind() == ORKStandardObject::Kind::Entry) {
      ORKUnicodeString text;
      // If the value can't be read, the entry is still listed, by its name alone.
      if (SUCCEEDED(_Standard.Values()->GetStringValue(node.Path(), 1, text)))
        name += " = " + StdSafeText::Escape(text.UTF8());
    }
    Line(name, lateType, _Measuring ? std::string() : EditorOf(lateType));
    // Returns before GetChildren, which is not called on a section.
    if (node.GetKind() == ORKStandardObject::Kind::Section) return Rows(node, depth + 1);
    ORKListValORKIStandardObject_var children;
    // Ends this branch only; the node's own line is out already and its siblings still follow.
    if (FAILED(node.GetChildren(children))) return;
    for (ORKIStandardObject_var& child : children)
      if (auto* c = dynamic_cast<ORKStandardObject*>(child.Get())) Walk(*c, depth + 1);
  }

  std::ostream& _Out;
  ORKStandard& _Standard;
  bool _Measuring = true;
  std::size_t _NameWidth = 0;
  std::size_t _LateWidth = 0;
  std::string _Buffer;
};
}  // namespace

void StdTreePrinter::Print(std::ostream& out, ORKStandard& standard) {
  Printer(out, standard).Run();
}
