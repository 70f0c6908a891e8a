#pragma once
// Small blocks for the host's value lists: a list of one name is handed out for every row of a
// walk of a section's names, and taking its memory from a free list instead of the allocator
// makes that walk several times faster. Blocks of up to 256 bytes come from free lists by size
// class (host objects live in the user-interface thread only); larger ones, and every block in a
// build with AddressSanitizer (so that a list used after it was deleted is still reported), go to
// the allocator itself. Taking and giving a pooled block is inline: a walk does both twice a row.
// The few large blocks given back last are kept for the next that fit them: a walk's lists of
// every row (a name and a navigator each) would otherwise be fresh pages from the system, faulted
// in and zeroed, on every walk.
#include <cstddef>

#include "ORKReuse.h"

class ORKSmallPool {
 public:
  // Null when out of memory.
  static void* Take(std::size_t size) noexcept {
    if (!Pooled(size)) return TakeLarge(size);
    FreeBlock*& head = sFree[ClassOf(size)];
    FreeBlock* b = head;
    if (!b) return Refill(ClassOf(size));
    head = b->Next;
    return b;
  }
  // Gives back a block Take gave for the same size.
  static void Give(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!Pooled(size)) return GiveLarge(block, size);
    auto* b = static_cast<FreeBlock*>(block);
    FreeBlock*& head = sFree[ClassOf(size)];
    b->Next = head;
    head = b;
  }

 private:
  struct FreeBlock {
    FreeBlock* Next;
  };
  static constexpr std::size_t kGrain = 16;
  static constexpr std::size_t kLargest = 256;
  static constexpr std::size_t kClasses = kLargest / kGrain;

  static constexpr bool Pooled(std::size_t size) noexcept {
#if !ORK_REUSE
    (void)size;
    return false;
#else
    return size > 0 && size <= kLargest;
#endif
  }
  static constexpr std::size_t ClassOf(std::size_t size) noexcept {
    return (size + kGrain - 1) / kGrain - 1;
  }
  static void* TakeLarge(std::size_t size) noexcept;
  static void GiveLarge(void* block, std::size_t size) noexcept;
  // Cuts a new chunk into blocks of the class and takes the first; null when out of memory.
  static void* Refill(std::size_t sizeClass) noexcept;

  static FreeBlock* sFree[kClasses];  // by size class; one home, in the host library
};
