#pragma once
// The panel resource of the generic standard panel: which control shows each value of a standard
// object. Text files resources/panels/<Name>.panel, found along the resource path (see
// ORKMsgCatalog::ResourcePath); format in host/README.md, "Standard panel adapter".
#include <istream>
#include <string>
#include <vector>

enum class ORKStdPanelValueKind { Length, Angle, Integer, Text, Choice };

struct ORKStdPanelValue {
  std::string Name;  // the value's column name
  ORKStdPanelValueKind Kind = ORKStdPanelValueKind::Length;
  // Spinner range, in the resource's units: millimetres, degrees, plain numbers.
  bool HasRange = false;
  double Min = 0, Max = 0, Step = 0;
  std::vector<std::string> Choices;  // keys of a choice's lines, stored as their index from 0
};

class ORKStdPanelResource {
 public:
  // False when no folder of the resource path has the file (or the name is not a plain name).
  bool Load(const std::string& name);
  // Reads the lines; a faulty line is skipped and recorded in Problems.
  void Parse(std::istream& in, const std::string& file);

  // The line for a value name; null when the resource does not describe it.
  const ORKStdPanelValue* Find(const std::string& name) const;
  const std::vector<ORKStdPanelValue>& Values() const { return _Values; }
  const std::vector<std::string>& Problems() const { return _Problems; }
  const std::string& File() const { return _File; }

 private:
  std::vector<ORKStdPanelValue> _Values;
  std::vector<std::string> _Problems;  // "file:line: what"
  std::string _File;
};
