#pragma once
// Builds the host's standard straight from the text of a standards file in one pass, its rows
// going into the value table as they are read, with no tree of the text and no document of the
// rows in between. Members may come in any order: one whose value needs a member not read yet
// (the nodes before the section types, a section's rows before its section type) is skipped and
// read once the object's other members are in, so the editor's own order costs no skip. It is at
// least as strict as StdFileLoader, but it gives no messages: whatever it does not take,
// StdFileLoader reads again and says what is wrong.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ORKStandardValue.h"
#include "StdDocument.h"
#include "StdJsonCursor.h"

class ORKStandard;
class ORKStandardObject;

class StdFastLoader : private StdJsonCursor {
 public:
  // True with one reference on standard for the caller and the document without its rows (the
  // nodes' rows are in the standard); false with nothing made.
  static bool Load(std::string_view text, ORKStandard*& standard, StdDocument& skeleton) noexcept;

 private:
  // A node object being read: what it carries so far and what it may carry still.
  struct NodeState {
    const std::string& ParentPath;
    const std::string& At;
    int Depth;
    StdNode Node;
    const StdSectionType* Type = nullptr;
    unsigned Allowed = 0;
    unsigned Required = 0;
    unsigned Seen = 0;
    unsigned Done = 0;
    ORKStandardObject* Section = nullptr;  // once its rows are in
  };
  // A member read after the object's other members: where its value starts and ends.
  struct Deferred {
    unsigned Bit;
    const char* Begin;
    const char* End;
  };

  StdFastLoader(std::string_view text, StdDocument& doc) : StdJsonCursor(text), _Doc(doc) {}

  void Document();
  void DocumentMember(unsigned bit, unsigned done);
  bool NodeReady(unsigned bit, const NodeState& n) const;
  void TakeNodeMember(unsigned bit, NodeState& n);
  void Defer(std::vector<Deferred>& later, unsigned bit);
  template <class Take>
  void ReadDeferred(std::vector<Deferred>& later, Take take);
  void CreateStandard();
  void SectionTypes();
  StdSectionType SectionType(std::string_view name);
  StdColumn Column(bool nameColumn);
  void Children(const std::string& parentPath, const std::string& at, int depth,
                std::vector<StdNode>& out);
  StdNode Node(const std::string& parentPath, const std::string& at, int depth);
  void NodeMember(unsigned bit, NodeState& n);
  static void AllowMembers(NodeState& n);
  void PlainChildren(NodeState& n);
  void EntryText(NodeState& n);
  void SectionRows(NodeState& n);
  void SurfaceValues(NodeState& n);
  void Rows(int section, const StdSectionType& type);
  void Row(const StdSectionType& type, std::vector<ORKStandardCellView>& cells);
  ORKStandardCellView Cell(int type);
  void Flush(int section, std::vector<ORKStandardCellView>& cells);

  std::string Name();

  StdDocument& _Doc;
  ORKStandard* _Standard = nullptr;
  std::unordered_map<std::string, std::size_t> _TypeIndex;
};
