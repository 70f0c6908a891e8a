#pragma once
// Memory for the host's dialog objects: opening a panel makes a few dozen controls and frames,
// and closing it destroys them again, so released blocks wait on free lists by size (64-byte
// steps, a few dozen of each) for the next panel instead of going back to the allocator. Each
// Take is still the host's allocation and one of its fault points. Built with AddressSanitizer
// every block is the allocator's own, so that an object used after its destruction is reported.
// Host objects live in the user-interface thread only.
#include <cstddef>

class ORKRecycledSizes {
 public:
  // Null when out of memory, or when a test makes this allocation fail.
  static void* Take(std::size_t size) noexcept;
  // A block Take gave for the same size.
  static void Give(void* block, std::size_t size) noexcept;
};
