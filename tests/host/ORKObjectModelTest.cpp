// The object model: meta-classes, the dictionary, adapters linked through Tie_Link, and exact
// reference counts. A small component and adapter are declared here the way a module does.
#include <gtest/gtest.h>

#include "ORKDictionary.h"
#include "ORKFaultInjection.h"
#include "ORKIStandardUserEditorFactory.h"
#include "ORKIStandardUserFrame.h"
#include "ORKMetaClass.h"
#include "ORKTie.h"
#include "ORKVar.h"

namespace {

// Tests the object model with one component, one adapter and one factory, registered in the
// dictionary while static objects are initialised. A query on the component for the frame
// interface leads to the creation function, which hands back an adapter already linked to it or
// builds and ties a new one. The adapter metaclass and the call context are file globals that the
// first creation fills and later ones reuse. The tests check exact reference counts, what happens
// when either side dies first, and the results of injected failures. Fault injection is shared
// state, so the tests that arm it disarm it before their ordinary calls resume.
ORKMetaClass* ComponentMeta() {
  static ORKMetaClass* meta = nullptr;
  // A null result is not final, so the next call asks again. meta starts as null before dynamic
  // initialisation, which lets the static registrations below call this at start-up.
  if (!meta)
    meta = fct_RetrieveMetaObject("OMTestComponent", ORKTypeOfClass_Implementation,
                                  ORKBaseUnknown::MetaObject(), "ORKNull", "OMTest", 16);
  return meta;
}

class OMTestComponent : public ORKBaseUnknown {
 public:
  ORKMetaClass* GetMetaObject() const override { return ComponentMeta(); }
  int Commits = 0;
};

// Has no registered adapter of its own, so finding CreateOMTestAdapter for it proves that the
// look-up climbed to the base metaclass.
class OMTestDerived : public OMTestComponent {
 public:
  ORKMetaClass* GetMetaObject() const override {
    static ORKMetaClass* meta = fct_RetrieveMetaObject(
        "OMTestDerived", ORKTypeOfClass_Implementation, ComponentMeta(), "ORKNull", "OMTest", 16);
    return meta;
  }
};

// Null until the first adapter is created, then shared by later ones. It must be set before
// Tie_Construct runs, which takes it as an argument.
ORKMetaClass* gAdapterMeta = nullptr;
void* gCallContext = nullptr;

class OMTestAdapter : public ORKIStandardUserFrame {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    return Tie_Query(this, _Impl, _Outer, gAdapterMeta, 1, iid, out);
  }
  ULONG AddRef() override { return Tie_AddRef(_Impl, 7, _Count); }
  ULONG Release() override {
    int destroy = 0;
    ULONG left = Tie_Release(destroy, _Impl, _Outer, 7, _Count);
    // Deleting comes last because _Count and _Impl go with the object; left is a local and can
    // still be returned.
    if (destroy) delete this;
    return left;
  }
  ~OMTestAdapter() override { Tie_Destruct(this, _Impl, 7, _Count); }
  ORKMetaClass* GetMetaObject() const override { return gAdapterMeta; }
  HRESULT CommitModification() override {
    auto* impl = static_cast<OMTestComponent*>(_Impl);
    // _Impl is null once the component has died, so a late commit fails here instead of reaching
    // freed memory.
    if (!impl) return E_FAIL;
    Tie_StackCtx ctx;
    // The commit goes to the pointer Run returns, while ctx is in force only until this method
    // returns.
    static_cast<OMTestComponent*>(ctx.Run(gCallContext, impl))->Commits++;
    return S_OK;
  }
  void* _Impl = nullptr;
  // Starts at one, the reference handed to whoever asked for the adapter, so creation makes no
  // AddRef call.
  long _Count = 1;
  ORKBaseUnknown* _Outer = nullptr;
};

void* ReturnsNull() { return nullptr; }

IUnknown* CreateOMTestAdapter(ORKBaseUnknown* impl, ORKBaseUnknown* other) {
  // Must come before the allocation: a second query on the same component would otherwise build a
  // second adapter, and the two pointers would differ.
  if (ORKBaseUnknown* linked = Tie_Link(impl, other, IID_ORKIStandardUserFrame)) return linked;
  auto* a = new OMTestAdapter();
  // A failed new can yield null rather than throw, as a later test shows; leaving here keeps the
  // globals untouched.
  if (!a) return nullptr;
  if (!gAdapterMeta)
    gAdapterMeta = new ORKMetaClass(&IID_ORKIStandardUserFrame, "ORKIStandardUserFrame",
                                    ORKIStandardUserFrame::MetaObject(), ComponentMeta(),
                                    ORKTypeOfClass_Adapter);
  // Fills _Impl and _Outer through their addresses and ties the adapter to impl. The returned
  // context replaces the one passed in, ready for CommitModification and the next creation.
  gCallContext = Tie_Construct(a, gAdapterMeta, &a->_Impl, 1, impl, "OMTestComponent", 1,
                               gCallContext, &ReturnsNull, other, &a->_Outer);
  return a;
}

class OMTestFactory : public ORKIStandardUserEditorFactory {
 public:
  ORKMetaClass* GetMetaObject() const override { return Meta(); }
  static ORKMetaClass* Meta() {
    static ORKMetaClass* meta = fct_RetrieveMetaObject(
        "OMTestFactory", ORKTypeOfClass_Factory, ORKIStandardUserEditorFactory::MetaObject(),
        "ORKStd_OMTest", "OMTest", sizeof(OMTestFactory));
    return meta;
  }
  HRESULT CreateEditor(ORKIStandardUIObject*, ORKDlgFrame*, ORKDlgFrame** out) override {
    return out ? S_OK : E_FAIL;
  }
};

ORKBaseUnknown* ConstructFactory() { return new OMTestFactory(); }
IUnknown* CreateOMTestFactory(ORKBaseUnknown* a, ORKBaseUnknown* b) {
  return ToCreateBOA(a, b, OMTestFactory::Meta(), IID_ORKIStandardUserEditorFactory,
                     &ConstructFactory);
}

// Registered once for the whole test program, as a module does at load.
const ORKFillDictionary gComponentLine(ComponentMeta(), ORKIStandardUserFrame::MetaObject(),
                                       &CreateOMTestAdapter, nullptr, 1);
const ORKFillDictionary gFactoryLine(OMTestFactory::Meta(),
                                     ORKIStandardUserEditorFactory::MetaObject(),
                                     &CreateOMTestFactory, nullptr, 1);

}  // namespace

TEST(ORKMetaClass, CreatedOnceAndWalksItsBases) {
  ORKMetaClass* first =
      fct_RetrieveMetaObject("OMTestOnce", 1, ORKBaseUnknown::MetaObject(), "ORKNull", "OMTest", 8);
  ASSERT_NE(first, nullptr);
  // The name alone decides: the second call's other arguments are ignored, and the size stays 8,
  // not 1.
  EXPECT_EQ(fct_RetrieveMetaObject("OMTestOnce", 1, nullptr, "x", "y", 1), first);
  EXPECT_STREQ(first->GetLateType(), "ORKNull");
  EXPECT_STREQ(first->GetModule(), "OMTest");
  EXPECT_EQ(first->GetInstanceSize(), 8u);

  OMTestDerived d;
  EXPECT_STREQ(d.IsA(), "OMTestDerived");
  EXPECT_TRUE(d.IsAKindOf("OMTestDerived"));
  EXPECT_TRUE(d.IsAKindOf("OMTestComponent"));
  EXPECT_TRUE(d.IsAKindOf("ORKBaseUnknown"));
  EXPECT_FALSE(d.IsAKindOf("ORKDlgFrame"));
  EXPECT_FALSE(d.IsAKindOf(nullptr));
}

TEST(ORKMetaClass, FailedAllocationGivesNullAndALaterCallRetries) {
  ORKFaultInjection::Arm(1);
  // The failure must not be stored under the name, or the call after Disarm would get null too.
  EXPECT_EQ(fct_RetrieveMetaObject("OMTestRetry", 1, nullptr, "ORKNull", "OMTest", 8), nullptr);
  ORKFaultInjection::Disarm();
  EXPECT_NE(fct_RetrieveMetaObject("OMTestRetry", 1, nullptr, "ORKNull", "OMTest", 8), nullptr);
}

TEST(ORKDictionary, FindsFactoriesByLateTypeAndCreationFunctionsThroughBases) {
  EXPECT_EQ(ORKDictionary::FindFactoryClass("ORKStd_OMTest", IID_ORKIStandardUserEditorFactory),
            OMTestFactory::Meta());
  // Late type and interface must both match: the late type is registered, but not for this
  // interface.
  EXPECT_EQ(ORKDictionary::FindFactoryClass("ORKStd_OMTest", IID_ORKIStandardUserFrame), nullptr);
  EXPECT_EQ(ORKDictionary::FindFactoryClass("ORKStd_Nothing", IID_ORKIStandardUserEditorFactory),
            nullptr);

  OMTestDerived d;
  EXPECT_EQ(ORKDictionary::FindCreationFunction(d.GetMetaObject(), IID_ORKIStandardUserFrame),
            &CreateOMTestAdapter);
  EXPECT_EQ(
      ORKDictionary::FindCreationFunction(d.GetMetaObject(), IID_ORKIStandardUserEditorFactory),
      nullptr);
  EXPECT_EQ(ORKDictionary::FindCreationFunction(nullptr, IID_ORKIStandardUserFrame), nullptr);

  ORKCreationFunction create =
      ORKDictionary::FindCreationFunction(OMTestFactory::Meta(), IID_ORKIStandardUserEditorFactory);
  ASSERT_NE(create, nullptr);
  ORKBaseUnknown* factory = create(nullptr, nullptr);
  ASSERT_NE(factory, nullptr);
  EXPECT_STREQ(factory->IsA(), "OMTestFactory");
  ORKVar<ORKIStandardUserEditorFactory> typed(factory);  // implemented by the object itself
  EXPECT_EQ(static_cast<ORKBaseUnknown*>(typed.Get()), factory);
  EXPECT_EQ(factory->RefCount(), 2u);
  typed = nullptr;
  EXPECT_EQ(factory->Release(), 0u);
}

TEST(ORKDictionary, AdapterIsCreatedOnceAndLinkedToItsComponent) {
  auto* c = new OMTestComponent();
  void* p1 = nullptr;
  void* p2 = nullptr;
  ASSERT_EQ(c->QueryInterface(IID_ORKIStandardUserFrame, &p1), S_OK);
  ASSERT_EQ(c->QueryInterface(IID_ORKIStandardUserFrame, &p2), S_OK);
  EXPECT_EQ(p1, p2);
  auto* frame = static_cast<ORKIStandardUserFrame*>(p1);
  EXPECT_STREQ(frame->IsA(), "ORKIStandardUserFrame");
  EXPECT_EQ(frame->CommitModification(), S_OK);
  EXPECT_EQ(c->Commits, 1);
  EXPECT_EQ(Tie_StackCtx::Current(), nullptr);  // the call context was restored

  // Querying the adapter for its own interface gives itself; for another, the component's answer.
  void* again = nullptr;
  EXPECT_EQ(frame->QueryInterface(IID_ORKIStandardUserFrame, &again), S_OK);
  EXPECT_EQ(again, p1);
  // Starts non-null so that the null check below proves the failed query wrote to it.
  void* none = &again;
  EXPECT_EQ(frame->QueryInterface(IID_ORKIStandardUserEditorFactory, &none), E_NOINTERFACE);
  EXPECT_EQ(none, nullptr);

  // Three references are out, for p1, p2 and again, so the releases return 2, 1 and 0.
  EXPECT_EQ(frame->Release(), 2u);
  EXPECT_EQ(frame->Release(), 1u);
  EXPECT_EQ(c->RefCount(), 1u);  // the adapter holds no reference on the component
  EXPECT_EQ(frame->Release(), 0u);
  EXPECT_EQ(c->Release(), 0u);
  EXPECT_EQ(Tie_LinkCount(), 0);
}

TEST(ORKDictionary, AdapterOutlivingItsComponentFailsInsteadOfTouchingIt) {
  auto* c = new OMTestComponent();
  ORKVar<ORKIStandardUserFrame> frame(static_cast<ORKBaseUnknown*>(c));
  ASSERT_TRUE(frame);
  c->Release();  // the component dies first
  EXPECT_EQ(frame->CommitModification(), E_FAIL);
  void* out = nullptr;
  EXPECT_EQ(frame->QueryInterface(IID_ORKBaseUnknown, &out), E_NOINTERFACE);
  frame = nullptr;
  // A new component at the same address gets a new adapter, never the old one.
  auto* next = new OMTestComponent();
  ORKVar<ORKIStandardUserFrame> fresh(static_cast<ORKBaseUnknown*>(next));
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->CommitModification(), S_OK);
  EXPECT_EQ(next->Commits, 1);
  fresh = nullptr;
  next->Release();
}

TEST(ORKBaseUnknown, QueryInterfaceFailuresSetTheOutPlaceToNull) {
  OMTestComponent* c = new OMTestComponent();
  EXPECT_EQ(c->QueryInterface(IID_ORKIStandardUserFrame, nullptr), E_POINTER);
  void* out = c;
  EXPECT_EQ(c->QueryInterface(IID_ORKIStandardUserEditorFactory, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  ORKVar<ORKIStandardUserEditorFactory> none(static_cast<ORKBaseUnknown*>(c));
  EXPECT_FALSE(none);
  EXPECT_THROW(none->CreateEditor(nullptr, nullptr, nullptr), std::logic_error);

  // A failing query (injected) also leaves null, and allocation failure yields a null new.
  ORKFaultInjection::Arm(1);
  out = c;
  EXPECT_LT(c->QueryInterface(IID_ORKBaseUnknown, &out), 0);
  EXPECT_EQ(out, nullptr);
  ORKFaultInjection::Arm(1);
  // Arming again restarts the count, so the allocation is now the first fallible call and no
  // constructor runs.
  EXPECT_EQ(new OMTestComponent(), nullptr);
  EXPECT_TRUE(ORKFaultInjection::Fired());
  EXPECT_EQ(ORKFaultInjection::FiredSite(), "operator new");
  ORKFaultInjection::Disarm();
  EXPECT_EQ(c->Release(), 0u);
}

TEST(ORKVar, CountsReferencesExactly) {
  auto* c = new OMTestComponent();
  {
    ORKBaseUnknown_var a(c);
    EXPECT_EQ(c->RefCount(), 2u);
    ORKBaseUnknown_var b = a;
    EXPECT_EQ(c->RefCount(), 3u);
    ORKBaseUnknown_var moved = std::move(b);
    EXPECT_EQ(c->RefCount(), 3u);
    EXPECT_TRUE(b.IsNull());
    EXPECT_TRUE(moved == a);
    moved = nullptr;
    EXPECT_EQ(c->RefCount(), 2u);
    ORKBaseUnknown_var adopted =
        ORKBaseUnknown_var::Adopt(c);  // takes over the creator's reference
    EXPECT_EQ(c->RefCount(), 2u);
    // Gives the creator's reference back without releasing it. Otherwise a and adopted would both
    // release at the end of the block, taking the count from 2 to 0 before c is used again.
    adopted.Detach();
  }
  EXPECT_EQ(c->RefCount(), 1u);
  EXPECT_EQ(c->Release(), 0u);
}

TEST(ORKFaultInjection, CountsFallibleCallsAndFailsOnlyTheArmedOne) {
  auto* c = new OMTestComponent();
  ORKFaultInjection::Arm(0);  // count only
  void* out = nullptr;
  c->QueryInterface(IID_ORKBaseUnknown, &out);
  static_cast<ORKBaseUnknown*>(out)->Release();
  const long n = ORKFaultInjection::Count();
  EXPECT_GE(n, 1);
  for (long k = 1; k <= n; ++k) {
    // Fails the first fallible call of the query, then the second, up to n, so each point of
    // failure on the successful path is tried once.
    ORKFaultInjection::Arm(k);
    out = nullptr;
    EXPECT_LT(c->QueryInterface(IID_ORKBaseUnknown, &out), 0);
    EXPECT_EQ(out, nullptr);
  }
  ORKFaultInjection::Arm(1, ORKFaultInjection::Mode::Throw);
  EXPECT_THROW(c->QueryInterface(IID_ORKBaseUnknown, &out), std::runtime_error);
  ORKFaultInjection::Disarm();
  // Zero shows that neither the failed queries nor the throwing one kept a reference.
  EXPECT_EQ(c->Release(), 0u);
}
