/*
 * Builds a live panel from a UI object through the registered editor factory, then reads its
 * controls and commits it. The constructor looks up the factory by late type, makes it, and only
 * then creates the parent frame and the panel. If the lookup or the making fails, it records a
 * test failure and leaves both frames null and the result at E_FAIL, so a test checks Panel()
 * first.
 */
#include "HoleValueHarness.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ORKDictionary.h"
#include "ORKIStandardObject.h"
#include "ORKIStandardUserEditorFactory.h"
#include "ORKIStandardUserFrame.h"
#include "ORKMetaClass.h"

namespace {
std::string LateTypeOf(ORKIStandardUIObject* object) {
  ORKIStandardObject* node = nullptr;
  if (object) object->GetStandardObject(node);
  ORKString lateType;
  if (node) node->GetLateType(lateType);
  // Without an object or a node the type stays empty, and the constructor's lookup runs with an
  // empty name.
  return lateType.Str();
}
}  // namespace

HoleValueHarness::HoleValueHarness(ORKIStandardUIObject* object, const std::string& lateType) {
  // A type passed in wins, which lets a test use a UI object that has no standard behind it.
  const std::string type = lateType.empty() ? LateTypeOf(object) : lateType;
  ORKMetaClass* factoryClass =
      ORKDictionary::FindFactoryClass(type.c_str(), IID_ORKIStandardUserEditorFactory);
  ORKCreationFunction create =
      ORKDictionary::FindCreationFunction(factoryClass, IID_ORKIStandardUserEditorFactory);
  if (!create) {
    ADD_FAILURE() << "no editor factory registered for " << type;
    return;
  }
  ORKBaseUnknown* made = create(nullptr, nullptr);
  ORKVar<ORKIStandardUserEditorFactory> factory(made);
  // The ORKVar holds its own reference, so the one from creation is given back here.
  if (made) made->Release();
  if (!factory) {
    ADD_FAILURE() << "the factory for " << type << " was not made";
    return;
  }
  _Parent = new ORKDlgFrame(nullptr, "StandardEditor", 1);
  _CreateResult = factory->CreateEditor(object, _Parent, &_Panel);
}

HoleValueHarness::~HoleValueHarness() {
  if (_Parent) _Parent->RequestDelayedDestruction();
}

double HoleValueHarness::Value(const std::string& spinner) const {
  // Model units mean that a diameter of 2.25 mm reads as 0.00225.
  if (ORKDlgSpinner* s = Spinner(spinner)) return s->GetValue();
  ADD_FAILURE() << "no spinner " << spinner;
  // NaN equals nothing, so a comparison on the result fails too.
  return std::nan("");
}

std::string HoleValueHarness::Text(const std::string& editor) const {
  if (ORKDlgEditor* e = Editor(editor)) return e->GetText().ConvertToUTF8();
  ADD_FAILURE() << "no editor " << editor;
  return "<missing>";
}

int HoleValueHarness::Row(const std::string& name) const {
  ORKDialog* control = ORKUserActions::Find(_Panel, name);
  if (!control || !control->HasGridConstraints()) return -1;
  return control->GetGridConstraints().Row;
}

HRESULT HoleValueHarness::Commit() const {
  if (!_Panel) return E_POINTER;
  void* out = nullptr;
  const HRESULT hr = _Panel->QueryInterface(IID_ORKIStandardUserFrame, &out);
  if (FAILED(hr) || !out) return hr;
  auto* frame = static_cast<ORKIStandardUserFrame*>(out);
  const HRESULT result = frame->CommitModification();
  // Gives back the reference QueryInterface handed out, once the commit's result is stored.
  frame->Release();
  return result;
}
