#include "ORKSmallPool.h"

#include <cstdlib>

namespace {
constexpr std::size_t kChunk = std::size_t{64} * 1024;
// Every chunk, linked through its first block: chunks are never given back. The lists they serve
// come and go by the hundred thousand, and what a walk took, the next one takes again.
void* gChunks = nullptr;
}  // namespace

ORKSmallPool::FreeBlock* ORKSmallPool::sFree[kClasses] = {};

void* ORKSmallPool::TakeLarge(std::size_t size) noexcept { return std::malloc(size ? size : 1); }

void ORKSmallPool::GiveLarge(void* block) noexcept { std::free(block); }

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
