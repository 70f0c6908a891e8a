#include "ORKRecycledSizes.h"

#include <cstdlib>

#include "ORKFaultSite.h"
#include "ORKReuse.h"

namespace {
constexpr std::size_t kStep = 64;
constexpr std::size_t kLargest = 2048;  // larger blocks go to the allocator
constexpr int kKeep = 48;               // blocks kept waiting for each size

struct Free {
  Free* Next;
};
struct Waiting {
  Free* Head = nullptr;
  int Count = 0;
};
Waiting gWaiting[kLargest / kStep];

bool Recycled(std::size_t size) { return ORK_REUSE && size > 0 && size <= kLargest; }
// Sizes 1 to 64 give class 0, 65 gives 128 / 64 - 1 = 1, and 2048 gives 31, the last.
std::size_t ClassOf(std::size_t size) { return (size + kStep - 1) / kStep - 1; }
}  // namespace

void* ORKRecycledSizes::Take(std::size_t size) noexcept {
  if (ORKFaultSite::ShouldFailAllocation("operator new")) return nullptr;
  if (!Recycled(size)) return std::malloc(size);
  Waiting& w = gWaiting[ClassOf(size)];
  if (Free* block = w.Head) {
    w.Head = block->Next;
    --w.Count;
    return block;
  }
  return std::malloc((ClassOf(size) + 1) * kStep);
}

void ORKRecycledSizes::Give(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (!Recycled(size)) return std::free(block);
  Waiting& w = gWaiting[ClassOf(size)];
  if (w.Count >= kKeep) return std::free(block);
  auto* free = static_cast<Free*>(block);
  free->Next = w.Head;
  w.Head = free;
  ++w.Count;
}
