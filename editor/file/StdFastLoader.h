#pragma once
// Builds the host's standard straight from the text of a standards file in one pass, its rows
// going into the value table as they are read, with no tree of the text and no document of the
// rows in between. It takes files whose members come in the order the editor writes them (the
// section types before the nodes, a node's name, late type and section type before its rows)
// and is at least as strict as StdFileLoader, but it gives no messages: whatever it does not
// take, StdFileLoader reads again and says what is wrong (or takes, when only the order differed).
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ORKStandardValue.h"
#include "StdDocument.h"

class ORKStandard;

class StdFastLoader {
 public:
  // True with one reference on standard for the caller and the document without its rows (the
  // nodes' rows are in the standard); false with nothing made.
  static bool Load(std::string_view text, ORKStandard*& standard, StdDocument& skeleton) noexcept;

 private:
  struct Number {
    bool Integral = true;  // no fraction, no exponent
    bool Negative = false;
    bool Exact = true;  // Mantissa holds every digit (else it is 1 for a non-zero number)
    std::uint64_t Mantissa = 0;
    int Digits = 0;  // digits written before the exponent (leading zeros too)
    int Exponent = 0;
    const char* Begin = nullptr;
  };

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
  };

  StdFastLoader(std::string_view text, StdDocument& doc)
      : _P(text.data()), _End(text.data() + text.size()), _Doc(doc) {}

  void Document();
  void DocumentMember(unsigned bit, unsigned seen);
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

  void Space() {
    while (_P < _End && (*_P == ' ' || *_P == '\n' || *_P == '\r' || *_P == '\t')) ++_P;
  }
  void Expect(char c);
  bool NextMember(bool& first, std::string_view& key);
  bool NextElement(bool& first, char close);
  std::string_view String();
  std::string Name();
  bool Boolean();
  void ReadNumber(Number& n);
  int Digits(const char*& p, std::uint64_t& m) const;
  int ExponentPart(const char*& p) const;
  double Real();
  int Integer();

  const char* _P;
  const char* _End;
  StdDocument& _Doc;
  ORKStandard* _Standard = nullptr;
  std::unordered_map<std::string, std::size_t> _TypeIndex;
};
