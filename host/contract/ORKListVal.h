#pragma once
// The host's value lists, numbered from 1. Lists count as live host objects, so a list handed
// out by the host (GetNames, GetChildren) that a caller forgets to delete fails a leak check.
// Lists and their items take small blocks from the host's pool.
#include <cassert>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

#include "ORKLiveCounted.h"
#include "ORKSmallPool.h"

template <class T>
struct ORKListAllocator {
  using value_type = T;
  ORKListAllocator() noexcept = default;
  template <class U>
  ORKListAllocator(const ORKListAllocator<U>&) noexcept {}  // NOLINT: rebinding
  T* allocate(std::size_t n) {
    void* p = ORKSmallPool::Take(n * sizeof(T));
    if (!p) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t n) noexcept { ORKSmallPool::Give(p, n * sizeof(T)); }
  friend bool operator==(const ORKListAllocator&, const ORKListAllocator&) { return true; }
};

template <class T>
class ORKListVal : public ORKLiveCounted {
 public:
  ORKListVal() = default;

  static void* operator new(std::size_t size) {
    void* p = ORKSmallPool::Take(size);
    if (!p) throw std::bad_alloc();
    return p;
  }
  static void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return ORKSmallPool::Take(size);
  }
  static void operator delete(void* p, std::size_t size) noexcept { ORKSmallPool::Give(p, size); }
  static void operator delete(void* p, const std::nothrow_t&) noexcept {
    ORKSmallPool::Give(p, sizeof(ORKListVal));
  }

  int Size() const { return static_cast<int>(_Items.size()); }
  // 1-based; an index outside 1..Size() throws std::out_of_range (the host's index error).
  T& operator[](int i) { return _Items.at(Check(i)); }
  const T& operator[](int i) const { return _Items.at(Check(i)); }

  void Append(const T& v) { _Items.push_back(v); }
  void Append(T&& v) { _Items.push_back(std::move(v)); }
  // First position at or after start (1-based) holding an equal value; 0 when absent.
  int Locate(const T& v, int start = 1) const {
    if (start < 1) start = 1;
    for (int i = start; i <= Size(); ++i)
      if (_Items[static_cast<size_t>(i - 1)] == v) return i;
    return 0;
  }
  void RemovePosition(int i) { _Items.erase(_Items.begin() + static_cast<long>(Check(i))); }
  void RemoveAll() { _Items.clear(); }
  void Reserve(int n) { _Items.reserve(n > 0 ? static_cast<size_t>(n) : 0); }

  auto begin() { return _Items.begin(); }
  auto end() { return _Items.end(); }
  auto begin() const { return _Items.begin(); }
  auto end() const { return _Items.end(); }

 private:
  size_t Check(int i) const {
    if (i < 1 || i > Size()) throw std::out_of_range("ORKListVal index out of range");
    return static_cast<size_t>(i - 1);
  }
  std::vector<T, ORKListAllocator<T>> _Items;
};
