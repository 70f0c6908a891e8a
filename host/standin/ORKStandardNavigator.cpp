#include "ORKStandardNavigator.h"

#include <cstdlib>
#include <new>

#include "ORKFaultInjection.h"
#include "ORKStandard.h"
#include "ORKStandardObject.h"
#include "ORKStandardValue.h"

#if defined(__SANITIZE_ADDRESS__)
#define ORK_NAVIGATOR_BLOCKS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORK_NAVIGATOR_BLOCKS 0
#endif
#endif
#ifndef ORK_NAVIGATOR_BLOCKS
#define ORK_NAVIGATOR_BLOCKS 1
#endif

namespace {
// The word before each navigator, kept at the strictest alignment so the object after it is
// aligned.
constexpr std::size_t kHeader = alignof(std::max_align_t);
constexpr std::size_t RoundUp(std::size_t n) { return (n + kHeader - 1) / kHeader * kHeader; }
}  // namespace

// One allocation for the row navigators of a list. It counts the navigators still in it, plus one
// for the list being built, and goes when the last goes. It holds the one reference on the table
// that its navigators share. The last block to go is kept for the next list that fits in it: a
// walk of a section's names makes and drops one list of every row after another.
class ORKStandardNavigator::Block {
 public:
  static Block* Make(int slots, ORKStandardValue* table) noexcept {
    const std::size_t count = static_cast<std::size_t>(slots);
    Block* block = nullptr;
    if (gSpare && gSpare->_Slots >= count) {
      block = gSpare;
      gSpare = nullptr;
    } else {
      void* raw = std::malloc(kBlockHeader + count * kSlot);
      if (!raw) return nullptr;
      block = new (raw) Block(count);
    }
    block->_Live = 1;
    block->_Used = 0;
    block->_Table = table;
    table->AddRef();
    return block;
  }
  // Room for the next navigator; the block is told when it goes.
  void* Take() noexcept {
    char* slot = reinterpret_cast<char*>(this) + kBlockHeader + _Used++ * kSlot;
    *reinterpret_cast<Block**>(slot) = this;
    ++_Live;
    return slot + kHeader;
  }
  void Drop() noexcept {
    if (--_Live != 0) return;
    _Table->Release();
    _Table = nullptr;
    if (gSpare && gSpare->_Slots > _Slots) return std::free(this);
    std::free(gSpare);
    gSpare = this;
  }

 private:
  explicit Block(std::size_t slots) : _Slots(slots) {}
  static constexpr std::size_t kBlockHeader = RoundUp(sizeof(std::size_t) * 3 + sizeof(void*));
  static constexpr std::size_t kSlot = kHeader + RoundUp(sizeof(ORKStandardNavigator));
  static inline Block* gSpare = nullptr;
  std::size_t _Slots;
  std::size_t _Live = 1;
  std::size_t _Used = 0;
  ORKStandardValue* _Table = nullptr;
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
  return node ? new ORKStandardNavigator(node, nullptr, -1, 0, true) : nullptr;
}

ORKStandardNavigator* ORKStandardNavigator::ForRow(ORKStandardValue* table, int section, int row) {
  return table ? new ORKStandardNavigator(nullptr, table, section, row, true) : nullptr;
}

ORKStandardNavigator::ORKStandardNavigator(ORKStandardObject* node, ORKStandardValue* table,
                                           int section, int row, bool ownReference)
    : _Node(node), _Table(table), _Section(section), _Row(row), _OwnReference(ownReference) {
  if (_Node) _Node->AddRef();
  if (_Table && _OwnReference) _Table->AddRef();
}

ORKStandardNavigator::~ORKStandardNavigator() {
  if (_Node) _Node->Release();
  if (_Table && _OwnReference) _Table->Release();
}

HRESULT ORKStandardNavigator::QueryInterface(const IID& iid, void** out) {
  if (!out || !(iid == IID_ORKINavigateObject)) return ORKINavigateObject::QueryInterface(iid, out);
  *out = nullptr;
  if (ORKFaultInjection::ShouldFail("QueryInterface")) return E_NOINTERFACE;
  AddRef();
  *out = static_cast<ORKINavigateObject*>(this);
  return S_OK;
}

ORKListValORKUnicodeString* ORKStandardNavigator::GetNames() {
  // A list from the pool is still a host allocation that can fail.
  if (ORKFaultInjection::ShouldFailAllocation("operator new")) return nullptr;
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
  Block* block = Block::Make(rows, table);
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
      if (!ORK_NAVIGATOR_BLOCKS)
        child = new ORKStandardNavigator(nullptr, table, section, r, true);
      else if (!ORKFaultInjection::ShouldFailAllocation("operator new"))
        child = new (block->Take()) ORKStandardNavigator(nullptr, table, section, r, false);
      children->Append(ORKBaseUnknown_var::Adopt(child));
    }
  } catch (const std::exception&) {
    delete children;
    children = nullptr;
  }
  block->Drop();  // the list's hold; its navigators keep the block
  return children;
}
