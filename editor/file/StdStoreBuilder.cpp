#include "StdStoreBuilder.h"

#include "ORKStandard.h"
#include "StdEditError.h"
#include "StdMessages.h"

namespace {
ORKStandardCellValue ToCell(const StdCell& cell) {
  if (auto* s = std::get_if<std::string>(&cell)) return ORKUnicodeString(*s);
  if (auto* n = std::get_if<long long>(&cell)) return static_cast<int>(*n);
  return std::get<double>(cell);
}

ORKStandardCellView ToView(const StdCell& cell) {
  if (auto* s = std::get_if<std::string>(&cell)) return std::string_view(*s);
  if (auto* n = std::get_if<long long>(&cell)) return static_cast<int>(*n);
  return std::get<double>(cell);
}

std::string RefusedRow(std::size_t index) {
  return StdMessages::Text("load.hostRefusedRow", "the host refused row /p1",
                           {std::to_string(index + 1)});
}

// Releases the standard unless the build got through.
struct Release {
  ORKStandard* Standard;
  ~Release() {
    if (Standard) Standard->Release();
  }
};
}  // namespace

void StdStoreBuilder::Fail(const StdNode& node, const std::string& what) {
  throw StdEditError::InFile(_Label, node.Pointer, what);
}

void StdStoreBuilder::AppendBlock(int section, const StdNode& node, std::size_t first,
                                  std::size_t last, std::vector<ORKStandardCellView>& cells) {
  ORKStandardValue* values = _Standard->Values();
  if (first == last || SUCCEEDED(values->AppendRows(section, cells.data(), cells.size()))) return;
  // Name the row the host refuses.
  for (std::size_t r = first; r < last; ++r) {
    cells.clear();
    for (const StdCell& c : node.Rows[r]) cells.push_back(ToView(c));
    if (FAILED(values->AppendRows(section, cells.data(), cells.size()))) Fail(node, RefusedRow(r));
  }
}

void StdStoreBuilder::AddRows(const std::string& path, const StdNode& node) {
  ORKStandardValue* values = _Standard->Values();
  int section = values->FindSection(path);
  if (section < 0)
    Fail(node, StdMessages::Text("load.hostNoSection", "the host made no section for this node"));
  values->ReserveRows(section, static_cast<int>(node.Rows.size()));
  // Whole rows go in by blocks, their cells handed over in place; a short row (its last cells
  // left preset) goes on its own.
  constexpr std::size_t Block = 1024;
  const std::size_t columns = static_cast<std::size_t>(values->ColumnCount(section));
  std::vector<ORKStandardCellView> cells;
  std::size_t first = 0;
  for (std::size_t r = 0; r < node.Rows.size(); ++r) {
    const StdRow& row = node.Rows[r];
    if (row.size() != columns) {
      AppendBlock(section, node, first, r, cells);
      cells.clear();
      first = r + 1;
      std::vector<ORKStandardCellValue> one;
      for (const StdCell& c : row) one.push_back(ToCell(c));
      if (FAILED(values->AppendRow(path, one))) Fail(node, RefusedRow(r));
      continue;
    }
    for (const StdCell& c : row) cells.push_back(ToView(c));
    if (r + 1 - first == Block) {
      AppendBlock(section, node, first, r + 1, cells);
      cells.clear();
      first = r + 1;
    }
  }
  AppendBlock(section, node, first, node.Rows.size(), cells);
}

void StdStoreBuilder::AddNode(const std::string& parentPath, const StdNode& node) {
  std::string path = parentPath + "/" + node.Name;
  HRESULT hr = E_FAIL;
  switch (node.NodeKind) {
    case StdNode::Kind::Plain:
      hr = _Standard->AddNode(parentPath, node.Name, node.LateType.c_str());
      break;
    case StdNode::Kind::Entry:
      hr = _Standard->AddEntry(parentPath, node.Name, node.LateType.c_str(), node.Text);
      break;
    case StdNode::Kind::Section:
      hr = _Standard->AddSection(parentPath, node.Name, node.LateType.c_str(), node.SectionType,
                                 node.RowLateType.empty() ? nullptr : node.RowLateType.c_str());
      break;
    case StdNode::Kind::Surface:
      hr = _Standard->AddSurface(parentPath, node.Name, node.LateType.c_str(), node.SectionType);
      break;
  }
  if (FAILED(hr))
    Fail(node, StdMessages::Text("load.hostRefusedNode", "the host refused the node /p1", {path}));
  if (node.NodeKind == StdNode::Kind::Section) AddRows(path, node);
  if (node.NodeKind == StdNode::Kind::Surface) {
    // A surface's one row: the store may have made it already.
    ORKStandardValue* values = _Standard->Values();
    int section = values->FindSection(path);
    if (section < 0)
      Fail(node, StdMessages::Text("load.hostNoValues", "the host made no values for this node"));
    const StdRow& row = node.Rows.front();
    if (values->RowCount(section) == 0) {
      AddRows(path, node);
    } else {
      for (std::size_t c = 0; c < row.size(); ++c)
        if (FAILED(values->WriteCell(section, static_cast<int>(c) + 1, 1, ToCell(row[c]))))
          Fail(node, StdMessages::Text("load.hostRefusedValue", "the host refused value /p1",
                                       {std::to_string(c + 1)}));
    }
  }
  for (const StdNode& child : node.Children) AddNode(path, child);
}

ORKStandard* StdStoreBuilder::Build(const StdDocument& document, const std::string& label) {
  ORKStandard* standard = ORKStandard::Create(document.Name, document.LateType.c_str());
  if (!standard)
    throw StdEditError(
        StdEditError::BadInput,
        label + ": " +
            StdMessages::Text("load.hostNoStandard", "the host could not create the standard"));
  Release guard{standard};
  StdStoreBuilder builder(standard, label);
  for (const StdSectionType& type : document.SectionTypes) {
    std::vector<ORKStandardColumn> columns;
    for (const StdColumn& c : type.Columns) columns.push_back({c.Name, c.Type});
    if (FAILED(standard->Values()->DeclareSectionType(type.Name, columns)))
      throw StdEditError::InFile(
          label, "/sectionTypes/" + type.Name,
          StdMessages::Text("load.hostRefusedType", "the host refused the section type"));
  }
  for (const StdNode& node : document.Children) builder.AddNode(document.Name, node);
  standard->SetReadOnly(document.ReadOnly);
  guard.Standard = nullptr;
  return standard;
}
