#include "ORKStandardNavigator.h"

#include <cstdlib>
#include <new>

#include "ORKFaultInjection.h"
#include "ORKStandard.h"
#include "ORKStandardObject.h"
#include "ORKStandardValue.h"

namespace {
// The word before each navigator, kept at the strictest alignment so the object after it is
// aligned.
constexpr std::size_t kHeader = alignof(std::max_align_t);
constexpr std::size_t RoundUp(std::size_t n) { return (n + kHeader - 1) / kHeader * kHeader; }
}  // namespace

// One allocation for the row navigators of a list. It counts the navigators still in it, plus one
// for the list being built, and frees itself when the last goes.
class ORKStandardNavigator::Block {
 public:
  static Block* Make(int slots) noexcept {
    void* raw = std::malloc(kBlockHeader + static_cast<std::size_t>(slots) * kSlot);
    return raw ? new (raw) Block() : nullptr;
  }
  // Room for the next navigator; the block is told when it goes.
  void* Take() noexcept {
    char* slot = reinterpret_cast<char*>(this) + kBlockHeader + _Used++ * kSlot;
    *reinterpret_cast<Block**>(slot) = this;
    ++_Live;
    return slot + kHeader;
  }
  void Drop() noexcept {
    if (--_Live == 0) std::free(this);
  }

 private:
  static constexpr std::size_t kBlockHeader = RoundUp(sizeof(std::size_t) * 2);
  static constexpr std::size_t kSlot = kHeader + RoundUp(sizeof(ORKStandardNavigator));
  std::size_t _Live = 1;
  std::size_t _Used = 0;
};

void* ORKStandardNavigator::operator new(std::size_t size) noexcept {
  // The host's allocation, and a fault point like it.
  if (ORKFaultInjection::ShouldFailAllocation("operator new")) return nullptr;
  void* raw = std::malloc(kHeader + size);
  if (!raw) return nullptr;
  *static_cast<Block**>(raw) = nullptr;
  return static_cast<char*>(raw) + kHeader;
}

void* ORKStandardNavigator::operator new(std::size_t, void* place) noexcept { return place; }
void ORKStandardNavigator::operator delete(void*, void*) noexcept {}

void ORKStandardNavigator::operator delete(void* p) noexcept {
  if (!p) return;
  char* raw = static_cast<char*>(p) - kHeader;
  Block* block = *reinterpret_cast<Block**>(raw);
  if (block)
    block->Drop();
  else
    std::free(raw);
}

ORKStandardNavigator* ORKStandardNavigator::ForNode(ORKStandardObject* node) {
  return node ? new ORKStandardNavigator(node, nullptr, -1, 0) : nullptr;
}

ORKStandardNavigator* ORKStandardNavigator::ForRow(ORKStandardValue* table, int section, int row) {
  return table ? new ORKStandardNavigator(nullptr, table, section, row) : nullptr;
}

ORKStandardNavigator::ORKStandardNavigator(ORKStandardObject* node, ORKStandardValue* table,
                                           int section, int row)
    : _Node(node), _Table(table), _Section(section), _Row(row) {
  if (_Node) _Node->AddRef();
  if (_Table) _Table->AddRef();
}

ORKStandardNavigator::~ORKStandardNavigator() {
  if (_Node) _Node->Release();
  if (_Table) _Table->Release();
}

ORKListValORKUnicodeString* ORKStandardNavigator::GetNames() {
  ORKListValORKUnicodeString* names = new (std::nothrow) ORKListValORKUnicodeString();
  if (!names) return nullptr;
  try {
    names->Append(_Node ? _Node->DisplayName() : _Table->RowName(_Section, _Row));
  } catch (const std::exception&) {
    delete names;
    return nullptr;
  }
  return names;
}

ORKListValORKBaseUnknown_var* ORKStandardNavigator::GetChildren() {
  if (!_Node || _Node->GetKind() != ORKStandardObject::Kind::Section || !_Node->Standard())
    return nullptr;
  ORKStandardValue* table = _Node->Standard()->Values();
  const int section = _Node->Section();
  const int rows = table->RowCount(section);
  if (rows == 0) return nullptr;
  ORKListValORKBaseUnknown_var* children = new (std::nothrow) ORKListValORKBaseUnknown_var();
  if (!children) return nullptr;
  Block* block = Block::Make(rows);
  if (!block) {
    delete children;
    return nullptr;
  }
  try {
    children->Reserve(rows);
    // Each row is still one fallible host allocation. A child that cannot be made stays null:
    // the caller sees a row it cannot name.
    for (int r = 1; r <= rows; ++r) {
      ORKStandardNavigator* child = nullptr;
      if (!ORKFaultInjection::ShouldFailAllocation("operator new"))
        child = new (block->Take()) ORKStandardNavigator(nullptr, table, section, r);
      children->Append(ORKBaseUnknown_var::Adopt(child));
    }
  } catch (const std::exception&) {
    delete children;
    children = nullptr;
  }
  block->Drop();  // the list's hold; its navigators keep the block
  return children;
}
