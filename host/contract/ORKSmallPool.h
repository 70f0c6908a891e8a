#pragma once
// Small blocks for the host's value lists: a list of one name is handed out for every row of a
// walk of a section's names, and taking its memory from a free list instead of the allocator
// makes that walk several times faster. Blocks of up to 256 bytes come from free lists by size
// class (host objects live in the user-interface thread only); larger ones, and every block in a
// build with AddressSanitizer (so that a list used after it was deleted is still reported), go to
// the allocator itself.
#include <cstddef>

class ORKSmallPool {
 public:
  // Null when out of memory.
  static void* Take(std::size_t size) noexcept;
  // Gives back a block Take gave for the same size.
  static void Give(void* block, std::size_t size) noexcept;
};
