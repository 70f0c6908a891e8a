#include "ORKRecycledBlocks.h"

#include <cstdlib>

#include "ORKFaultInjection.h"

#if defined(__SANITIZE_ADDRESS__)
#define ORK_RECYCLE_BLOCKS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORK_RECYCLE_BLOCKS 0
#endif
#endif
#ifndef ORK_RECYCLE_BLOCKS
#define ORK_RECYCLE_BLOCKS 1
#endif

void* ORKRecycledBlocks::Take(std::size_t size) noexcept {
  if (ORKFaultInjection::ShouldFailAllocation("operator new")) return nullptr;
  if (ORK_RECYCLE_BLOCKS && size <= _Size && _Free) {
    Free* block = _Free;
    _Free = block->Next;
    --_Count;
    return block;
  }
  // A recycled block must fit any object of the kind; without recycling the object gets exactly
  // its own size, so that the sanitizer sees its bounds.
  return std::malloc(ORK_RECYCLE_BLOCKS && size <= _Size ? _Size : size);
}

void ORKRecycledBlocks::Give(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (!ORK_RECYCLE_BLOCKS || size > _Size || _Count >= _Keep) return std::free(block);
  auto* free = static_cast<Free*>(block);
  free->Next = _Free;
  _Free = free;
  ++_Count;
}
