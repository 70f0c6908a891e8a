#include "ORKSmallPool.h"

#include <cstdlib>
#include <utility>

namespace {
constexpr std::size_t kChunk = std::size_t{64} * 1024;
// Every chunk, linked through its first block: chunks are never given back. The lists they serve
// come and go by the hundred thousand, and what a walk took, the next one takes again.
void* gChunks = nullptr;
}  // namespace

ORKSmallPool::FreeBlock* ORKSmallPool::sFree[kClasses] = {};

#if ORK_REUSE
namespace {
// Each large block starts with its capacity; what callers get begins one alignment unit later.
constexpr std::size_t kLargeHeader = alignof(std::max_align_t);
// Kept large blocks, and the most they may hold together: beyond it a block goes back at once.
constexpr int kKept = 4;
constexpr std::size_t kKeptBytes = std::size_t{32} * 1024 * 1024;
struct Kept {
  char* Raw;
  std::size_t Capacity;
};
Kept gKept[kKept] = {};
std::size_t gKeptBytes = 0;
}  // namespace
#endif

void* ORKSmallPool::TakeLarge(std::size_t size) noexcept {
#if !ORK_REUSE
  return std::malloc(size ? size : 1);
#else
  // The smallest kept block that fits without wasting more than half of it.
  int best = -1;
  for (int i = 0; i < kKept; ++i) {
    const std::size_t c = gKept[i].Capacity;
    if (gKept[i].Raw && c >= size && c / 2 <= size && (best < 0 || c < gKept[best].Capacity))
      best = i;
  }
  char* raw = nullptr;
  if (best >= 0) {
    raw = std::exchange(gKept[best].Raw, nullptr);
    gKeptBytes -= gKept[best].Capacity;
  } else {
    raw = static_cast<char*>(std::malloc(kLargeHeader + size));
    if (!raw) return nullptr;
    *reinterpret_cast<std::size_t*>(raw) = size;
  }
  return raw + kLargeHeader;
#endif
}

void ORKSmallPool::GiveLarge(void* block, std::size_t size) noexcept {
#if !ORK_REUSE
  (void)size;
  std::free(block);
#else
  (void)size;
  char* raw = static_cast<char*>(block) - kLargeHeader;
  const std::size_t capacity = *reinterpret_cast<std::size_t*>(raw);
  // Into a free place, else over the smallest kept block when this one is larger.
  int at = -1;
  for (int i = 0; i < kKept; ++i) {
    if (!gKept[i].Raw) {
      at = i;
      break;
    }
    if (gKept[i].Capacity < capacity && (at < 0 || gKept[i].Capacity < gKept[at].Capacity)) at = i;
  }
  if (at < 0 || capacity > kKeptBytes) return std::free(raw);
  if (gKept[at].Raw) {
    gKeptBytes -= gKept[at].Capacity;
    std::free(std::exchange(gKept[at].Raw, nullptr));
  }
  while (gKeptBytes + capacity > kKeptBytes) {
    int largest = -1;
    for (int i = 0; i < kKept; ++i)
      if (gKept[i].Raw && (largest < 0 || gKept[i].Capacity > gKept[largest].Capacity)) largest = i;
    gKeptBytes -= gKept[largest].Capacity;
    std::free(std::exchange(gKept[largest].Raw, nullptr));
  }
  gKept[at] = {raw, capacity};
  gKeptBytes += capacity;
#endif
}

void* ORKSmallPool::Refill(std::size_t sizeClass) noexcept {
  const std::size_t block = (sizeClass + 1) * kGrain;
  char* chunk = static_cast<char*>(std::malloc(kChunk));
  if (!chunk) return nullptr;
  *reinterpret_cast<void**>(chunk) = gChunks;
  gChunks = chunk;
  // Blocks after the chunk's link, the first handed out now, the rest onto the free list.
  FreeBlock* head = nullptr;
  for (std::size_t at = kChunk / block * block; at >= 3 * block; at -= block) {
    auto* b = reinterpret_cast<FreeBlock*>(chunk + at - block);
    b->Next = head;
    head = b;
  }
  sFree[sizeClass] = head;
  return chunk + block;
}
