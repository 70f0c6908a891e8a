#pragma once
// The host's value lists, numbered from 1. Lists count as live host objects, so a list handed
// out by the host (GetNames, GetChildren) that a caller forgets to delete fails a leak check.
// Lists come from the host's pool of small blocks. The first item lives in the list itself: a
// walk of a section's names hands out a list of one name for every row, and that list is then
// one block, made and filled without a call. More items go to a block of their own from the pool
// (or the allocator, past the pool's sizes), which can fail like any host allocation.
#include <algorithm>
#include <cassert>
#include <cstddef>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "ORKLiveCounted.h"
#include "ORKSmallPool.h"

template <class T>
class ORKListVal : public ORKLiveCounted {
 public:
  ORKListVal() noexcept = default;
  ORKListVal(const ORKListVal& other) : ORKLiveCounted(other) {
    Reserve(other.Size());
    for (const T& v : other) Append(v);
  }
  ORKListVal(ORKListVal&& other) noexcept(std::is_nothrow_move_constructible_v<T>)
      : ORKLiveCounted(other) {
    TakeFrom(other);
  }
  ORKListVal& operator=(const ORKListVal& other) {
    if (this != &other) {
      ORKListVal copy(other);
      *this = std::move(copy);
    }
    return *this;
  }
  ORKListVal& operator=(ORKListVal&& other) noexcept(std::is_nothrow_move_constructible_v<T>) {
    if (this != &other) {
      Free();
      TakeFrom(other);
    }
    return *this;
  }
  ~ORKListVal() { Free(); }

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

  int Size() const { return _Size; }
  // 1-based; an index outside 1..Size() throws std::out_of_range (the host's index error).
  T& operator[](int i) { return _Items[Check(i)]; }
  const T& operator[](int i) const { return _Items[Check(i)]; }

  void Append(const T& v) {
    if (_Size == _Capacity) return Grow(v);
    new (_Items + _Size) T(v);
    ++_Size;
  }
  void Append(T&& v) {
    if (_Size == _Capacity) return Grow(std::move(v));
    new (_Items + _Size) T(std::move(v));
    ++_Size;
  }
  // Appends what make() returns, made in its place (the host's own lists of one name).
  template <class Make>
  void AppendMade(Make&& make) {
    if (_Size == _Capacity) return Append(make());
    new (_Items + _Size) T(make());
    ++_Size;
  }
  // First position at or after start (1-based) holding an equal value; 0 when absent.
  int Locate(const T& v, int start = 1) const {
    if (start < 1) start = 1;
    for (int i = start; i <= _Size; ++i)
      if (_Items[i - 1] == v) return i;
    return 0;
  }
  void RemovePosition(int i) {
    const std::size_t at = Check(i);
    std::move(_Items + at + 1, _Items + _Size, _Items + at);
    _Items[--_Size].~T();
  }
  void RemoveAll() noexcept {
    if constexpr (!std::is_trivially_destructible_v<T>)
      for (T *p = _Items, *e = _Items + _Size; p != e; ++p) p->~T();
    _Size = 0;
  }
  void Reserve(int n) {
    if (n > _Capacity) Move(n);
  }

  T* begin() { return _Items; }
  T* end() { return _Items + _Size; }
  const T* begin() const { return _Items; }
  const T* end() const { return _Items + _Size; }

 private:
  T* First() noexcept { return reinterpret_cast<T*>(_First); }
  bool Inline() const noexcept { return _Items == reinterpret_cast<const T*>(_First); }
  std::size_t Check(int i) const {
    if (i < 1 || i > _Size) throw std::out_of_range("ORKListVal index out of range");
    return static_cast<std::size_t>(i - 1);
  }
  // Room for n items, the present ones moved there.
  void Move(int n) {
    auto* block = static_cast<T*>(ORKSmallPool::Take(static_cast<std::size_t>(n) * sizeof(T)));
    if (!block) throw std::bad_alloc();
    if constexpr (std::is_nothrow_move_constructible_v<T>) {
      std::uninitialized_move_n(_Items, _Size, block);
    } else {
      try {
        std::uninitialized_copy_n(_Items, _Size, block);
      } catch (...) {
        ORKSmallPool::Give(block, static_cast<std::size_t>(n) * sizeof(T));
        throw;
      }
    }
    std::destroy_n(_Items, _Size);
    if (!Inline()) ORKSmallPool::Give(_Items, static_cast<std::size_t>(_Capacity) * sizeof(T));
    _Items = block;
    _Capacity = n;
  }
  template <class V>
  void Grow(V&& v) {
    // Made first: v may be one of this list's own items.
    T item(std::forward<V>(v));
    Move(std::max(4, _Capacity * 2));
    new (_Items + _Size) T(std::move(item));
    ++_Size;
  }
  void Free() noexcept {
    RemoveAll();
    if (!Inline()) ORKSmallPool::Give(_Items, static_cast<std::size_t>(_Capacity) * sizeof(T));
    _Items = First();
    _Capacity = 1;
  }
  void TakeFrom(ORKListVal& other) noexcept(std::is_nothrow_move_constructible_v<T>) {
    if (!other.Inline()) {
      _Items = std::exchange(other._Items, other.First());
      _Capacity = std::exchange(other._Capacity, 1);
      _Size = std::exchange(other._Size, 0);
      return;
    }
    if (other._Size == 1) {
      new (First()) T(std::move(*other._Items));
      other.RemoveAll();
      _Size = 1;
    }
  }

  // The items: in the list itself up to one (in _First), else in a block of their own.
  alignas(T) unsigned char _First[sizeof(T)];
  T* _Items = First();
  int _Size = 0;
  int _Capacity = 1;
};
