/*
 * Keeps a document as a tree of nodes beside a value table that holds the entries, sections and
 * rows. Nodes are found by full path in _ByPath, and those keyed to a table section also by its
 * number in _BySection. Adding a section or surface goes to the table first and then to the tree.
 * Row nodes are made only when asked for and cached in their section. The document observes the
 * table, so each added or removed row shifts that cache before the document's own row observer
 * hears of it.
 */
#include "ORKStandard.h"

#include <string>

#include "ORKFaultInjection.h"

namespace {
// "ORKStd_CounterBoredHoleFormat" gives "ORKStd_CounterBoredHoleValueFormat".
std::string RowLateTypeFor(const char* sectionLateType) {
  // A null type counts as empty and gives "Row"; a type without the suffix just gets "Row" added.
  std::string s = sectionLateType ? sectionLateType : "";
  const std::string suffix = "HoleFormat";
  // The size is compared first because the unsigned subtraction would wrap round for a shorter
  // text.
  if (s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0)
    return s.substr(0, s.size() - std::string("Format").size()) + "ValueFormat";
  return s + "Row";
}
}  // namespace

ORKStandard* ORKStandard::Create(const ORKUnicodeString& rootName, const char* rootLateType) {
  if (rootName.IsNull()) return nullptr;
  ORKStandard* s = new ORKStandard();
  if (!s) return nullptr;
  try {
    s->_Values = ORKStandardValue::Create();
    s->_Root = new ORKStandardObject(s, ORKStandardObject::Kind::Plain, rootName,
                                     rootLateType ? rootLateType : "");
    // The destructor copes with a half-built document, so one Release cleans up whichever of the
    // two was made.
    if (!s->_Values || !s->_Root) {
      s->Release();
      return nullptr;
    }
    s->_Root->_LocalName = rootName;
    // From here the table reports its row changes to this document, until the destructor detaches
    // it.
    s->_Values->SetObserver(s);
    s->_ByPath.emplace(rootName, s->_Root);
    // This hands the root's reference to _Nodes. If this step or the one before throws, _Nodes is
    // still empty and the destructor releases the root by itself.
    s->_Nodes.push_back(s->_Root);
  } catch (const std::exception&) {
    s->Release();
    return nullptr;
  }
  return s;
}

ORKStandard::~ORKStandard() {
  // Callers may hold the table longer than the document, so it must stop notifying an object that
  // is going away.
  if (_Values) _Values->SetObserver(nullptr);
  // Nodes that callers still hold answer empty from now on.
  for (ORKStandardObject* node : _Nodes) {
    node->Orphan();
    node->Release();
  }
  // Only a Create that failed before listing the root gets here; otherwise the loop above has
  // already released it.
  if (_Root && _Nodes.empty()) {
    _Root->Orphan();
    _Root->Release();
  }
  if (_Values) _Values->Release();
}

HRESULT ORKStandard::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_POINTER;
  // The value table is an object of its own, reached through the document: the reference taken is
  // the table's, not the document's.
  if (iid == ORKIStandardValue::ClassId()) {
    *out = nullptr;
    if (ORKFaultInjection::ShouldFail("QueryInterface")) return E_NOINTERFACE;
    _Values->AddRef();
    *out = static_cast<ORKIStandardValue*>(_Values);
    return S_OK;
  }
  return ORKIStandard::QueryInterface(iid, out);
}

HRESULT ORKStandard::GetName(ORKUnicodeString& name) {
  try {
    name = _Root->Path();
    return S_OK;
  } catch (const std::exception&) {
    return E_OUTOFMEMORY;
  }
}

// The pointer is borrowed: no reference is added for the caller.
ORKStandardObject* ORKStandard::FindNode(const ORKUnicodeString& path) const {
  auto it = _ByPath.find(path);
  return it == _ByPath.end() ? nullptr : it->second;
}

// Looks for a tree node with the whole path first, and only then for a row, whose node is made if
// needed. The object comes back without an added reference.
HRESULT ORKStandard::FindObject(const ORKUnicodeString& path, ORKIStandardObject*& object) {
  object = nullptr;
  if (ORKFaultInjection::ShouldFail("FindObject")) return E_FAIL;
  try {
    if (ORKStandardObject* node = FindNode(path)) {
      object = node;
      return S_OK;
    }
    // A row: its section's path, "/" and its name. Both may hold "/", so try every split.
    for (int slash = path.SearchSubString("/"); slash >= 0;
         slash = path.SearchSubString("/", slash + 1)) {
      // For "R/S/M6" the split at index 3 gives the section "R/S" and a name of 6 - 3 - 1 = 2
      // characters, "M6". Splits are tried from the left, so the shortest section path with a
      // matching row wins.
      ORKStandardObject* section = FindNode(path.SubString(0, slash));
      if (!section || section->GetKind() != ORKStandardObject::Kind::Section) continue;
      int row = _Values->FindRowByName(
          section->Section(), path.SubString(slash + 1, path.GetLengthInChar() - slash - 1));
      // Row numbers start at 1, so 0 means no such row here, and a later split may still match.
      if (row == 0) continue;
      ORKStandardObject* node = nullptr;
      HRESULT hr = GetRowNode(section->Section(), row, node);
      if (FAILED(hr)) return hr;
      object = node;
      return S_OK;
    }
  } catch (const std::exception&) {
    return E_OUTOFMEMORY;
  }
  return E_FAIL;
}

// Adds a node under a plain parent, or leaves the tree as it was. Entries, sections and surfaces
// take no children through here, and a path can be used only once.
HRESULT ORKStandard::AddChild(const ORKUnicodeString& parentPath, const ORKUnicodeString& name,
                              ORKStandardObject::Kind kind, const char* lateType,
                              ORKStandardObject*& node) {
  node = nullptr;
  ORKStandardObject* parent = FindNode(parentPath);
  if (!parent || parent->GetKind() != ORKStandardObject::Kind::Plain || name.IsNull())
    return E_FAIL;
  ORKUnicodeString path = parentPath + "/" + name;
  if (_ByPath.count(path)) return E_FAIL;
  ORKStandardObject* child = new ORKStandardObject(this, kind, path, lateType ? lateType : "");
  if (!child) return E_OUTOFMEMORY;
  try {
    child->_LocalName = name;
    // _Nodes holds the child's one reference; the path map and the parent's list only point to it.
    _Nodes.push_back(child);
  } catch (const std::exception&) {
    child->Release();
    return E_OUTOFMEMORY;
  }
  try {
    _ByPath.emplace(path, child);
    parent->_Children.push_back(child);
  } catch (const std::exception&) {
    // The path was free before, so erasing it can only remove this child's entry, and does nothing
    // if the emplace itself threw. The child is still last in _Nodes, so pop_back takes out the
    // right one. Both must be gone before the Release.
    _ByPath.erase(path);
    _Nodes.pop_back();
    child->Release();
    return E_OUTOFMEMORY;
  }
  node = child;
  return S_OK;
}

HRESULT ORKStandard::AddNode(const ORKUnicodeString& parentPath, const ORKUnicodeString& name,
                             const char* lateType, ORKStandardObject** out) {
  ORKStandardObject* node = nullptr;
  HRESULT hr = AddChild(parentPath, name, ORKStandardObject::Kind::Plain, lateType, node);
  if (out) *out = node;
  return hr;
}

HRESULT ORKStandard::AddEntry(const ORKUnicodeString& parentPath, const ORKUnicodeString& name,
                              const char* lateType, const ORKUnicodeString& text,
                              ORKStandardObject** out) {
  if (out) *out = nullptr;
  ORKUnicodeString path = parentPath + "/" + name;
  // The path must be free in the tree and in the table's sections, where an index of 0 or more
  // means it is taken.
  if (FindNode(path) || _Values->FindSection(path) >= 0) return E_FAIL;
  ORKStandardObject* node = nullptr;
  HRESULT hr = AddChild(parentPath, name, ORKStandardObject::Kind::Entry, lateType, node);
  if (FAILED(hr)) return hr;
  hr = _Values->SetEntry(path, text);
  if (out) *out = node;
  return hr;
}

// A node keyed in the value table by its path: the table's section first, then the tree's node.
HRESULT ORKStandard::AddSectionNode(const ORKUnicodeString& parentPath,
                                    const ORKUnicodeString& name, ORKStandardObject::Kind kind,
                                    const char* lateType, const ORKUnicodeString& sectionType,
                                    ORKStandardObject*& node) {
  node = nullptr;
  const ORKUnicodeString path = parentPath + "/" + name;
  // Checked before the table is touched, so that no section is made for a taken path or an absent
  // parent.
  if (FindNode(path) || !FindNode(parentPath)) return E_FAIL;
  HRESULT hr = _Values->AddSection(path, sectionType);
  if (FAILED(hr)) return hr;
  hr = AddChild(parentPath, name, kind, lateType, node);
  if (FAILED(hr)) return hr;
  node->_Section = _Values->FindSection(path);
  // Row notifications carry only the section's number, and this map leads them back to the node
  // with the cached rows.
  _BySection[node->_Section] = node;
  return S_OK;
}

HRESULT ORKStandard::AddSection(const ORKUnicodeString& parentPath, const ORKUnicodeString& name,
                                const char* lateType, const ORKUnicodeString& sectionType,
                                const char* rowLateType, ORKStandardObject** out) {
  if (out) *out = nullptr;
  ORKStandardObject* node = nullptr;
  const HRESULT hr = AddSectionNode(parentPath, name, ORKStandardObject::Kind::Section, lateType,
                                    sectionType, node);
  if (FAILED(hr)) return hr;
  // Without an explicit type the rows' type is derived from the section's by RowLateTypeFor.
  node->_RowLateType = rowLateType ? std::string(rowLateType) : RowLateTypeFor(lateType);
  if (out) *out = node;
  return S_OK;
}

// The type is read when a row node is made, so set it before any row is asked for: nodes already
// cached are not made again. It must not be null, since it is assigned straight to a string.
void ORKStandard::SetRowLateType(ORKStandardObject& section, const char* rowLateType) {
  section._RowLateType = rowLateType;
}

// A surface is a table section with a single row, and its node stands for that row itself.
// GetRowNode refuses such a node, so its row cache stays empty and the notification from AppendRow
// has nothing to shift.
HRESULT ORKStandard::AddSurface(const ORKUnicodeString& parentPath, const ORKUnicodeString& name,
                                const char* lateType, const ORKUnicodeString& sectionType,
                                ORKStandardObject** out) {
  if (out) *out = nullptr;
  ORKStandardObject* node = nullptr;
  HRESULT hr = AddSectionNode(parentPath, name, ORKStandardObject::Kind::Surface, lateType,
                              sectionType, node);
  if (FAILED(hr)) return hr;
  node->_Row = 1;
  hr = _Values->AppendRow(parentPath + "/" + name, {name});
  if (out) *out = node;
  return hr;
}

// Can be called repeatedly: the first call makes the Units node and its two entries, later ones
// only replace the texts. With a root "Doc" the length symbol is kept at "Doc/Units/Length".
HRESULT ORKStandard::SetUnits(const ORKUnicodeString& lengthSymbol,
                              const ORKUnicodeString& angleSymbol) {
  const ORKUnicodeString root = _Root->Path();
  const ORKUnicodeString units = root + "/Units";
  if (!FindNode(units)) {
    HRESULT hr = AddNode(root, "Units", "ORKStd_Units");
    if (FAILED(hr)) return hr;
  }
  const struct {
    const char* Name;
    const ORKUnicodeString& Symbol;
  } entries[] = {{"Length", lengthSymbol}, {"Angle", angleSymbol}};
  for (const auto& e : entries) {
    ORKUnicodeString path = units + "/" + e.Name;
    HRESULT hr = FindNode(path) ? _Values->SetEntry(path, e.Symbol)
                                : AddEntry(units, e.Name, "ORKStd_UnitEntry", e.Symbol);
    if (FAILED(hr)) return hr;
  }
  return S_OK;
}

HRESULT ORKStandard::GetRowNode(const ORKUnicodeString& sectionPath, int row,
                                ORKStandardObject*& node) {
  node = nullptr;
  ORKStandardObject* section = FindNode(sectionPath);
  if (!section || section->GetKind() != ORKStandardObject::Kind::Section) return E_FAIL;
  return GetRowNode(section->Section(), row, node);
}

// Gives the one node that stands for a row, making it on first use. Asking again returns the same
// node while the row exists, and it stays owned by the cache.
HRESULT ORKStandard::GetRowNode(int section, int row, ORKStandardObject*& node) {
  node = nullptr;
  auto it = _BySection.find(section);
  if (it == _BySection.end() || it->second->GetKind() != ORKStandardObject::Kind::Section)
    return E_FAIL;
  ORKStandardObject& s = *it->second;
  int rows = _Values->RowCount(section);
  if (row < 1 || row > rows) return E_FAIL;
  try {
    // The cache is either empty or has one place for each row. It is sized here once; after that
    // FollowRowAdded and FollowRowRemoved keep its length right, which the index below relies on.
    if (s._RowNodes.empty()) s._RowNodes.resize(static_cast<std::size_t>(rows), nullptr);
  } catch (const std::exception&) {
    return E_OUTOFMEMORY;
  }
  // A reference into the cache, so that storing the new node below fills the place: row 3 is index
  // 2.
  ORKStandardObject*& slot = s._RowNodes[static_cast<std::size_t>(row - 1)];
  if (!slot) {
    ORKStandardObject* made = new ORKStandardObject(this, ORKStandardObject::Kind::Row,
                                                    ORKUnicodeString(), s._RowLateType);
    if (!made) return E_OUTOFMEMORY;
    made->_Section = section;
    made->_Row = row;
    made->_SectionNode = &s;
    slot = made;
  }
  node = slot;
  return S_OK;
}

// Makes any row nodes still absent and lists them all in row order. A failure part way empties the
// list, so the caller does not get only some of the rows.
HRESULT ORKStandard::CollectRows(ORKStandardObject& section,
                                 ORKListVal<ORKVar<ORKIStandardObject>>& children) {
  int rows = _Values->RowCount(section.Section());
  children.Reserve(rows);
  for (int r = 1; r <= rows; ++r) {
    ORKStandardObject* node = nullptr;
    HRESULT hr = GetRowNode(section.Section(), r, node);
    if (FAILED(hr)) {
      children.RemoveAll();
      return hr;
    }
    children.Append(ORKVar<ORKIStandardObject>(node));
  }
  return S_OK;
}

void ORKStandard::OnRowAdded(int section, int row) {
  // The cache goes first, so an observer that asks for a row node while being told gets the right
  // one.
  FollowRowAdded(section, row);
  if (_RowObserver) _RowObserver->OnRowAdded(section, row);
}

void ORKStandard::OnRowRemoved(int section, int row) {
  FollowRowRemoved(section, row);
  if (_RowObserver) _RowObserver->OnRowRemoved(section, row);
}

void ORKStandard::FollowRowAdded(int section, int row) {
  auto it = _BySection.find(section);
  if (it == _BySection.end()) return;
  std::vector<ORKStandardObject*>& nodes = it->second->_RowNodes;
  if (nodes.empty()) return;  // no row node made yet: nothing to keep in step
  try {
    // Adding row 2 to nodes A, B, C gives A, null, B, C, and the loop then renumbers B to 3 and C
    // to 4. For a row added at the end the loop has nothing to do.
    nodes.insert(nodes.begin() + (row - 1), nullptr);
    // A row put back in the middle moves the ones after it down.
    for (std::size_t i = static_cast<std::size_t>(row); i < nodes.size(); ++i)
      if (nodes[i]) nodes[i]->_Row = static_cast<int>(i) + 1;
  } catch (const std::exception&) {
    // Keeping the cache in step failed: its nodes could not be renumbered later, so they let go
    // of their rows rather than ever reach a wrong one.
    for (ORKStandardObject* n : nodes)
      if (n) {
        // Callers may still hold the node after the cache's reference goes, so it is cut off from
        // its row first.
        n->DropRow();
        n->Release();
      }
    // An empty cache is a valid state: the next GetRowNode sizes it afresh from the table's row
    // count.
    nodes.clear();
  }
}

// Counterpart of FollowRowAdded: removing row 1 from nodes A, B, C lets go of A and renumbers B to
// 1 and C to 2. Places without a node are moved up as well, so that index and row stay in step.
void ORKStandard::FollowRowRemoved(int section, int row) {
  auto it = _BySection.find(section);
  if (it == _BySection.end()) return;
  std::vector<ORKStandardObject*>& nodes = it->second->_RowNodes;
  if (nodes.empty()) return;
  std::size_t at = static_cast<std::size_t>(row - 1);
  // A row whose node was not asked for has null here and only its place is removed.
  if (ORKStandardObject* gone = nodes[at]) {
    gone->DropRow();
    gone->Release();
  }
  nodes.erase(nodes.begin() + static_cast<long>(at));
  for (std::size_t i = at; i < nodes.size(); ++i)
    if (nodes[i]) nodes[i]->_Row = static_cast<int>(i) + 1;
}
