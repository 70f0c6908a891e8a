#pragma once
// Reference-holding pointers to host components. Built from a pointer of the same (or a derived)
// interface they add a reference; built from another interface they query for theirs and are
// null when the component does not implement it. Adopt() takes over a reference already held.
#include <cstddef>
#include <stdexcept>
#include <type_traits>

#include "ORKBaseUnknown.h"

template <class T>
class ORKVar {
 public:
  ORKVar() noexcept = default;
  ORKVar(std::nullptr_t) noexcept {}  // NOLINT
  ORKVar(T* p) : _P(p) {              // NOLINT
    if (_P) _P->AddRef();
  }
  ORKVar(const ORKVar& o) : _P(o._P) {
    if (_P) _P->AddRef();
  }
  ORKVar(ORKVar&& o) noexcept : _P(o._P) { o._P = nullptr; }
  template <class U, class = std::enable_if_t<!std::is_same_v<U, T>>>
  ORKVar(const ORKVar<U>& o) {  // NOLINT
    Assign(o.Get());
  }
  template <class U,
            class = std::enable_if_t<!std::is_same_v<U, T> && std::is_base_of_v<ORKBaseUnknown, U>>>
  ORKVar(U* p) {  // NOLINT
    Assign(p);
  }
  ~ORKVar() { Reset(); }

  static ORKVar Adopt(T* p) noexcept {
    ORKVar v;
    v._P = p;
    return v;
  }

  ORKVar& operator=(const ORKVar& o) {
    if (this == &o) return *this;
    ORKVar tmp(o);
    Swap(tmp);
    return *this;
  }
  ORKVar& operator=(ORKVar&& o) noexcept {
    ORKVar tmp(std::move(o));
    Swap(tmp);
    return *this;
  }
  ORKVar& operator=(T* p) {
    ORKVar tmp(p);
    Swap(tmp);
    return *this;
  }
  ORKVar& operator=(std::nullptr_t) {
    Reset();
    return *this;
  }

  T* Get() const noexcept { return _P; }
  // The host's null-pointer error: dereferencing a null smart pointer throws.
  T* operator->() const {
    if (!_P) throw std::logic_error("null host smart pointer dereferenced");
    return _P;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const noexcept { return _P != nullptr; }
  bool operator!() const noexcept { return _P == nullptr; }
  bool IsNull() const noexcept { return _P == nullptr; }

  T* Detach() noexcept {
    T* p = _P;
    _P = nullptr;
    return p;
  }
  void Reset() {
    T* p = _P;
    _P = nullptr;
    if (p) p->Release();
  }
  void Swap(ORKVar& o) noexcept {
    T* p = _P;
    _P = o._P;
    o._P = p;
  }

  // Same component: compares identity pointers.
  friend bool operator==(const ORKVar& a, const ORKVar& b) { return a._P == b._P; }
  friend bool operator!=(const ORKVar& a, const ORKVar& b) { return a._P != b._P; }

 private:
  template <class U>
  void Assign(U* p) {
    if constexpr (std::is_base_of_v<T, U>) {
      _P = p;
      if (_P) _P->AddRef();
    } else {
      if (!p) return;
      void* out = nullptr;
      if (SUCCEEDED(p->QueryInterface(T::ClassId(), &out)) && out) _P = static_cast<T*>(out);
    }
  }
  T* _P = nullptr;
};

using ORKBaseUnknown_var = ORKVar<ORKBaseUnknown>;
