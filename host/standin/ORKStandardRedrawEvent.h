#pragma once
// The redraw interface of a standard UI object, as a small object of its own that refers back.
#include "ORKIRedrawEvent.h"

class ORKStandardUIObject;

class ORKStandardRedrawEvent : public ORKIRedrawEvent {
 public:
  // A new one with a reference for the caller; null when out of memory.
  static ORKStandardRedrawEvent* Create(ORKStandardUIObject* owner);
  HRESULT Redraw() override;

 private:
  explicit ORKStandardRedrawEvent(ORKStandardUIObject* owner);
  ~ORKStandardRedrawEvent() override;
  ORKStandardUIObject* _Owner;  // referenced
};
