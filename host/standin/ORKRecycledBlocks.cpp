#include "ORKRecycledBlocks.h"

#include <cstdlib>

#include "ORKFaultInjection.h"
#include "ORKReuse.h"

void* ORKRecycledBlocks::Take(std::size_t size) noexcept {
  if (ORKFaultInjection::ShouldFailAllocation("operator new")) return nullptr;
  if (ORK_REUSE && size <= _Size && _Free) {
    Free* block = _Free;
    _Free = block->Next;
    --_Count;
    return block;
  }
  // A recycled block must fit any object of the kind; without recycling the object gets exactly
  // its own size, so that the sanitizer sees its bounds.
  return std::malloc(ORK_REUSE && size <= _Size ? _Size : size);
}

void ORKRecycledBlocks::Give(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (!ORK_REUSE || size > _Size || _Count >= _Keep) return std::free(block);
  auto* free = static_cast<Free*>(block);
  free->Next = _Free;
  _Free = free;
  ++_Count;
}
