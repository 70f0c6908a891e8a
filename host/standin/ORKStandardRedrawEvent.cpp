/*
 * Forwards a redraw call to its owner and returns the owner's result; its reference keeps the
 * owner alive as long as this object.
 */
#include "ORKStandardRedrawEvent.h"

#include "ORKStandardUIObject.h"

ORKStandardRedrawEvent* ORKStandardRedrawEvent::Create(ORKStandardUIObject* owner) {
  return owner ? new ORKStandardRedrawEvent(owner) : nullptr;
}

ORKStandardRedrawEvent::ORKStandardRedrawEvent(ORKStandardUIObject* owner) : _Owner(owner) {
  _Owner->AddRef();
}

ORKStandardRedrawEvent::~ORKStandardRedrawEvent() { _Owner->Release(); }

HRESULT ORKStandardRedrawEvent::Redraw() { return _Owner->Redraw(); }
