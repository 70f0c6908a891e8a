#include "ORKSmallPool.h"

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define ORK_SMALL_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORK_SMALL_POOL_OFF 1
#endif
#endif

namespace {
constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 256;
constexpr std::size_t kClasses = kLargest / kGrain;
constexpr std::size_t kChunk = std::size_t{64} * 1024;

struct FreeBlock {
  FreeBlock* Next;
};

// Chunks are never given back: the lists they serve come and go by the hundred thousand, and
// what a walk took, the next one takes again. Host objects live in the user-interface thread
// only, so plain free lists do.
FreeBlock* tFree[kClasses] = {};

bool Pooled(std::size_t size) {
#ifdef ORK_SMALL_POOL_OFF
  (void)size;
  return false;
#else
  return size > 0 && size <= kLargest;
#endif
}

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

// Every chunk, linked through its first block: they stay the pool's.
FreeBlock* gChunks = nullptr;

// A new chunk cut into blocks of the class (after its link); its first block, or null when out
// of memory.
FreeBlock* Refill(std::size_t sizeClass) {
  const std::size_t block = (sizeClass + 1) * kGrain;
  char* chunk = static_cast<char*>(std::malloc(kChunk));
  if (!chunk) return nullptr;
  auto* link = reinterpret_cast<FreeBlock*>(chunk);
  link->Next = gChunks;
  gChunks = link;
  FreeBlock* head = nullptr;
  for (std::size_t at = kChunk / block * block; at >= 2 * block; at -= block) {
    auto* b = reinterpret_cast<FreeBlock*>(chunk + at - block);
    b->Next = head;
    head = b;
  }
  return head;
}
}  // namespace

void* ORKSmallPool::Take(std::size_t size) noexcept {
  if (!Pooled(size)) return std::malloc(size ? size : 1);
  const std::size_t c = ClassOf(size);
  FreeBlock* b = tFree[c] ? tFree[c] : Refill(c);
  if (!b) return nullptr;
  tFree[c] = b->Next;
  return b;
}

void ORKSmallPool::Give(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (!Pooled(size)) return std::free(block);
  auto* b = static_cast<FreeBlock*>(block);
  const std::size_t c = ClassOf(size);
  b->Next = tFree[c];
  tFree[c] = b;
}
