#pragma once
// Memory for a kind of small host object that is made and dropped many times a second (the
// value object of every parameter read, the magnitude of every unit look-up): a released block
// waits on a short free list for the next object of that kind instead of going back to the
// allocator. Each Take is still the host's allocation and one of its fault points, and each object
// is still constructed and destroyed as before, so live counts and destructors do not change.
// Built with AddressSanitizer every block is the allocator's own, so that an object used after
// its release is reported. Host objects live in the user-interface thread only.
#include <cstddef>

class ORKRecycledBlocks {
 public:
  // Blocks of at least `size` bytes; at most `keep` of them wait for reuse.
  constexpr ORKRecycledBlocks(std::size_t size, int keep) : _Size(size), _Keep(keep) {}
  ORKRecycledBlocks(const ORKRecycledBlocks&) = delete;
  ORKRecycledBlocks& operator=(const ORKRecycledBlocks&) = delete;

  // Null when out of memory, or when a test makes this allocation fail. size: the object's,
  // at most the blocks' size (a larger one goes to the allocator).
  void* Take(std::size_t size) noexcept;
  // A block Take gave for the same size.
  void Give(void* block, std::size_t size) noexcept;

 private:
  struct Free {
    Free* Next;
  };
  std::size_t _Size;
  int _Keep;
  int _Count = 0;
  Free* _Free = nullptr;
};
