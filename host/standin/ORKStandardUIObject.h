#pragma once
// What the host's editor hands a panel for the selected node. It holds a reference on the
// standard and on the node (both handed out borrowed). For a row or surface node GetValues gives
// one parameter per column bound to that row's cells, made on the first call and owned here.
// QueryInterface answers ORKINavigateObject and ORKIRedrawEvent with small new objects
// (tear-offs) that refer back to this one.
#include <functional>
#include <memory>

#include "ORKIStandardUIObject.h"

class ORKStandard;
class ORKStandardObject;

class ORKStandardUIObject : public ORKIStandardUIObject {
 public:
  // A new UI object with one reference for the caller; either argument may be null. Null when
  // out of memory.
  static ORKStandardUIObject* Create(ORKStandard* standard, ORKStandardObject* node);

  // ORKIStandardUIObject
  HRESULT GetStandardObject(ORKIStandardObject*& object) override;
  HRESULT GetStandard(ORKIStandard*& standard) override;
  ORKListValORKBaseUnknown_var* GetValues() override;  // fallible: null
  HRESULT IsReadOnly() override;  // S_OK when the standard is read-only, else E_FAIL
  HRESULT NotifyStandardChanged() override;
  HRESULT QueryInterface(const IID& iid, void** out) override;
  using ORKBaseUnknown::QueryInterface;

  // What the redraw tear-off calls.
  HRESULT Redraw();

  int NotifyCount() const { return _NotifyCount; }
  int RedrawCount() const { return _RedrawCount; }
  void SetNotifyHook(std::function<void()> hook) { _NotifyHook = std::move(hook); }
  void SetRedrawHook(std::function<void()> hook) { _RedrawHook = std::move(hook); }
  // Tests that need values no store makes (entries that are not parameters) put their own list.
  void ReplaceValues(std::unique_ptr<ORKListValORKBaseUnknown_var> values) {
    _Values = std::move(values);
  }

  ORKStandard* Standard() const { return _Standard; }
  ORKStandardObject* Node() const { return _Node; }

 private:
  ORKStandardUIObject(ORKStandard* standard, ORKStandardObject* node);
  ~ORKStandardUIObject() override;

  ORKStandard* _Standard;    // referenced
  ORKStandardObject* _Node;  // referenced
  std::unique_ptr<ORKListValORKBaseUnknown_var> _Values;
  int _NotifyCount = 0;
  int _RedrawCount = 0;
  std::function<void()> _NotifyHook;
  std::function<void()> _RedrawHook;
};
