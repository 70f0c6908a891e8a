#include "ORKStandardRowNavigator.h"

#include <cstdlib>
#include <new>

#include "ORKFaultInjection.h"
#include "ORKReuse.h"
#include "ORKStandardValue.h"

namespace {
// The word before each navigator: its block. Built with AddressSanitizer the navigator and its
// word are an allocation of their own.
constexpr std::size_t kWord = sizeof(void*);
constexpr std::size_t kSlot = kWord + sizeof(void*) * 3;
}  // namespace

// One allocation for the navigators of a list (or, built with AddressSanitizer, only the shared
// part). It counts the navigators still alive, plus one for the list being built, and goes when
// the last goes; it holds the one reference on the table that its navigators share. The last
// block to go is kept for the next list that fits in it: a walk of a section's names makes and
// drops one such list after another.
class ORKStandardRowNavigator::Block {
 public:
  static Block* Make(std::size_t slots, ORKStandardValue* table, int section) noexcept {
    Block* block = nullptr;
    if (gSpare && gSpare->_Slots >= slots) {
      block = gSpare;
      gSpare = nullptr;
    } else {
      void* raw = std::malloc(kHeader + slots * kSlot);
      if (!raw) return nullptr;
      block = new (raw) Block(slots);
    }
    block->_Live = 1;
    block->_Table = table;
    block->_Section = section;
    table->AddRef();
    return block;
  }
  // Room for the navigator of row (from 1), its word already naming this block.
  void* Slot(int row) noexcept {
    char* slot =
        reinterpret_cast<char*>(this) + kHeader + static_cast<std::size_t>(row - 1) * kSlot;
    *reinterpret_cast<Block**>(slot) = this;
    ++_Live;
    return slot + kWord;
  }
  // A navigator of its own that names this block.
  void* Own() noexcept {
    void* raw = std::malloc(kSlot);
    if (!raw) return nullptr;
    *static_cast<Block**>(raw) = this;
    ++_Live;
    return static_cast<char*>(raw) + kWord;
  }
  void Drop() noexcept {
    if (--_Live != 0) return;
    _Table->Release();
    _Table = nullptr;
    if (gSpare && gSpare->_Slots > _Slots) return std::free(this);
    std::free(gSpare);
    gSpare = this;
  }
  ORKStandardValue* Table() const noexcept { return _Table; }
  int Section() const noexcept { return _Section; }

 private:
  explicit Block(std::size_t slots) noexcept : _Slots(slots) {
    static_assert(sizeof(Block) <= kHeader);
  }
  static constexpr std::size_t kHeader = 32;
  static inline Block* gSpare = nullptr;
  std::size_t _Slots;
  std::size_t _Live = 1;
  ORKStandardValue* _Table = nullptr;
  int _Section = -1;
};

static_assert(sizeof(ORKStandardRowNavigator) + kWord <= kSlot);

ORKStandardRowNavigator::Block* ORKStandardRowNavigator::Home() const noexcept {
  return *reinterpret_cast<Block* const*>(reinterpret_cast<const char*>(this) - kWord);
}

void ORKStandardRowNavigator::operator delete(void* p) noexcept {
  if (!p) return;
  char* raw = static_cast<char*>(p) - kWord;
  (*reinterpret_cast<Block**>(raw))->Drop();
  if (!ORK_REUSE) std::free(raw);
}

ORKListValORKBaseUnknown_var* ORKStandardRowNavigator::ListFor(ORKStandardValue* table,
                                                               int section) {
  const int rows = table ? table->RowCount(section) : 0;
  if (rows <= 0) return nullptr;
  auto* children = new (std::nothrow) ORKListValORKBaseUnknown_var();
  if (!children) return nullptr;
  Block* block = Block::Make(ORK_REUSE ? static_cast<std::size_t>(rows) : 0, table, section);
  if (!block) {
    delete children;
    return nullptr;
  }
  try {
    children->Reserve(rows);
    // Each row is still one fallible host allocation.
    for (int r = 1; r <= rows; ++r) {
      ORKStandardRowNavigator* child = nullptr;
      if (!ORKFaultInjection::ShouldFailAllocation("operator new")) {
        void* place = ORK_REUSE ? block->Slot(r) : block->Own();
        if (place) child = new (place) ORKStandardRowNavigator(r);
      }
      children->Append(ORKBaseUnknown_var::Adopt(child));
    }
  } catch (const std::exception&) {
    delete children;
    children = nullptr;
  }
  block->Drop();  // the list's hold; its navigators keep the block
  return children;
}

HRESULT ORKStandardRowNavigator::QueryInterface(const IID& iid, void** out) {
  if (!out || !(iid == IID_ORKINavigateObject)) return ORKINavigateObject::QueryInterface(iid, out);
  *out = nullptr;
  if (ORKFaultInjection::ShouldFail("QueryInterface")) return E_NOINTERFACE;
  AddRef();
  *out = static_cast<ORKINavigateObject*>(this);
  return S_OK;
}

ORKListValORKUnicodeString* ORKStandardRowNavigator::GetNames() {
  // A list from the pool is still a host allocation that can fail.
  if (ORKFaultInjection::ShouldFailAllocation("operator new")) return nullptr;
  auto* names = new (std::nothrow) ORKListValORKUnicodeString();
  if (!names) return nullptr;
  const Block* home = Home();
  try {
    names->Reserve(1);  // exactly one item: no growth path
    names->AppendMade([&] { return home->Table()->RowName(home->Section(), _Row); });
  } catch (const std::exception&) {
    delete names;
    return nullptr;
  }
  return names;
}
