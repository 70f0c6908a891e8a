#pragma once
// The host's reference-counted base object. Its virtual operations come in the host's order.
#include <cassert>
#include <cstddef>

#include "ORKLiveCounted.h"
#include "ORKTypes.h"

class ORKMetaClass;
class ORKBaseUnknown;
// Clears the implementation field of every adapter linked to impl (defined with the adapters).
void Tie_Orphan(ORKBaseUnknown* impl);

extern const IID IID_ORKBaseUnknown;

class ORKBaseUnknown {
 public:
  // Inline: a walk of a section's names makes and drops a row navigator for every row.
  ORKBaseUnknown() noexcept { ++ORKLiveCounted::sLive; }
  ORKBaseUnknown(const ORKBaseUnknown&) = delete;
  ORKBaseUnknown& operator=(const ORKBaseUnknown&) = delete;

  // A null out place is E_POINTER; on failure the out place is set to null. Beyond the object's
  // own interfaces, an interface that the object's class (or a base) gets through the dictionary
  // is answered by the adapter that the registered creation function makes or already linked.
  virtual HRESULT QueryInterface(const IID& iid, void** out);
  // Inline, for the calls the compiler can bind (a walk's queries of its row navigators).
  virtual ULONG AddRef() { return ++_RefCount; }
  virtual ULONG Release() {
    assert(_RefCount > 0 && "Release below zero");
    if (_RefCount == 0) return 0;
    const ULONG left = --_RefCount;
    if (left == 0) delete this;
    return left;
  }
  virtual HRESULT GetTypeInfoCount(unsigned int* count);
  virtual HRESULT GetTypeInfo(unsigned int index, unsigned long locale, void** info);
  virtual HRESULT GetIDsOfNames(const IID& iid, char** names, unsigned int count,
                                unsigned long locale, long* ids);
  virtual HRESULT Invoke(long id, const IID& iid, unsigned long locale, unsigned short flags,
                         void* params, void* result, void* exception, unsigned int* argError);
  // Query by interface name; the result holds a reference (null when not implemented).
  virtual ORKBaseUnknown* QueryInterface(const char* interfaceName);
  virtual ~ORKBaseUnknown() {
    // Adapters linked to this object must not outlive it pointing at freed memory.
    if (_Linked) Tie_Orphan(this);
    --ORKLiveCounted::sLive;
  }
  virtual ORKMetaClass* GetMetaObject() const;
  virtual const char* IsA() const;
  virtual int IsAKindOf(const char* className) const;
  virtual void* GetImpl(int level = 0) const;
  virtual void SetImpl(ORKBaseUnknown* impl, int level = 0);
  virtual int IsNull() const;
  virtual int IsEqual(const ORKBaseUnknown* other) const;
  virtual void ChangeComponentState(int fromState, int toState, const ORKBaseUnknown* data);

  static ORKMetaClass* MetaObject();
  static const IID& ClassId() { return IID_ORKBaseUnknown; }

  // The host's allocation: gives null when the host is out of memory (or a test says so);
  // a new-expression then yields null and constructs nothing.
  static void* operator new(std::size_t size) noexcept;
  static void operator delete(void* p) noexcept;

  ULONG RefCount() const { return _RefCount; }

 protected:
  // Queries the dictionary for an adapter of this object's class; used by QueryInterface.
  HRESULT QueryDictionary(const IID& iid, void** out);

 private:
  friend void* Tie_Construct(ORKBaseUnknown*, ORKMetaClass*, void**, int, ORKBaseUnknown*,
                             const char*, int, void*, void* (*)(), ORKBaseUnknown*,
                             ORKBaseUnknown**);
  ULONG _RefCount = 1;  // the creator's reference
  // An adapter was ever linked to this object: only then must its death orphan adapters (most
  // host objects, a walk's row navigators among them, never are).
  bool _Linked = false;
};
