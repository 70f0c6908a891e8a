/*
 * Puts forwarding wrappers between a test's subject and a real standard. ScriptedUIObject::Make
 * builds a ScriptedValue over the real value table and a ScriptedStandard that hands this table
 * out; GetStandard returns that standard, so value calls reached through it are recorded and
 * checked against the rules. Rules added through Table() apply from the next call on. Calls
 * without a rule reach the real data, and what is forwarded straight to the inner UI object, such
 * as GetValues, skips both rules and record.
 */
#pragma once
// A standard UI object over a real standard whose value table, standard and navigation a test
// can script: a call of the value table fails with a chosen code (for one key's column or all),
// the value table or the navigation interface is missing, or the node has an extra child that
// cannot be navigated. Every call is recorded with the section or key it was given.
//   auto ui = ScriptedUIObject::Make(fixture.UIForSection());
//   ui->Table().FailWith("AddRow", E_ACCESSDENIED);
// Header only; the management and the surface panel tests use it.
#include <memory>
#include <string>
#include <vector>

#include "ORKINavigateObject.h"
#include "ORKIRedrawEvent.h"
#include "ORKIStandard.h"
#include "ORKIStandardObject.h"
#include "ORKIStandardValue.h"
#include "ORKStandard.h"
#include "ORKStandardUIObject.h"

// Each interface method goes through Run with its own name and its first argument, so a rule's
// method must be spelled exactly as the method is.
class ScriptedValue final : public ORKIStandardValue {
 public:
  explicit ScriptedValue(ORKIStandardValue* inner) : _Inner(inner) {}

  // method: "AddRow", "SetDoubleValue", ...; column: only keys ending in "." + column ("" any).
  void FailWith(const std::string& method, HRESULT code, const std::string& column = "") {
    // Rules stay for the object's life and the first match wins: a second rule for the same method
    // and column does not replace the earlier code.
    _Rules.push_back({method, column, code});
  }
  struct Call {
    std::string Method;
    std::string Key;  // section or key as given
  };
  const std::vector<Call>& Calls() const { return _Calls; }
  // Counts attempts, those refused by a rule included.
  int CallCount(const std::string& method) const {
    int n = 0;
    for (const Call& c : _Calls) n += c.Method == method;
    return n;
  }

  HRESULT GetSectionType(const ORKUnicodeString& s, ORKUnicodeString& t) override {
    return Run("GetSectionType", s, [&] { return _Inner->GetSectionType(s, t); });
  }
  // The text recorded and matched here is the section type, not a section path or a value key.
  HRESULT GetColumnNames(const ORKUnicodeString& t, ORKListVal<ORKUnicodeString>& n) override {
    return Run("GetColumnNames", t, [&] { return _Inner->GetColumnNames(t, n); });
  }
  HRESULT GetRowCount(const ORKUnicodeString& s, int& c) override {
    return Run("GetRowCount", s, [&] { return _Inner->GetRowCount(s, c); });
  }
  HRESULT GetValueType(const ORKUnicodeString& k, int& t) override {
    return Run("GetValueType", k, [&] { return _Inner->GetValueType(k, t); });
  }
  HRESULT GetStringValue(const ORKUnicodeString& k, int r, ORKUnicodeString& v) override {
    return Run("GetStringValue", k, [&] { return _Inner->GetStringValue(k, r, v); });
  }
  HRESULT GetDoubleValue(const ORKUnicodeString& k, int r, double& v) override {
    return Run("GetDoubleValue", k, [&] { return _Inner->GetDoubleValue(k, r, v); });
  }
  HRESULT GetIntValue(const ORKUnicodeString& k, int r, int& v) override {
    return Run("GetIntValue", k, [&] { return _Inner->GetIntValue(k, r, v); });
  }
  HRESULT SetStringValue(const ORKUnicodeString& k, int r, const ORKUnicodeString& v) override {
    return Run("SetStringValue", k, [&] { return _Inner->SetStringValue(k, r, v); });
  }
  HRESULT SetDoubleValue(const ORKUnicodeString& k, int r, double v) override {
    return Run("SetDoubleValue", k, [&] { return _Inner->SetDoubleValue(k, r, v); });
  }
  HRESULT SetIntValue(const ORKUnicodeString& k, int r, int v) override {
    return Run("SetIntValue", k, [&] { return _Inner->SetIntValue(k, r, v); });
  }
  // A section path has no column suffix, so a rule for AddRow or RemoveRow should leave the column
  // empty.
  HRESULT AddRow(const ORKUnicodeString& s, int& r) override {
    return Run("AddRow", s, [&] { return _Inner->AddRow(s, r); });
  }
  HRESULT RemoveRow(const ORKUnicodeString& s, int r) override {
    return Run("RemoveRow", s, [&] { return _Inner->RemoveRow(s, r); });
  }

 private:
  struct Rule {
    std::string Method, Column;
    HRESULT Code;
  };
  // Records the call before looking at the rules, so a refused call is in Calls() too. On a match
  // f does not run: the real table is not touched and the caller's output arguments keep their old
  // values.
  template <class F>
  HRESULT Run(const char* method, const ORKUnicodeString& key, F&& f) {
    const std::string k = key.ConvertToUTF8();
    _Calls.push_back({method, k});
    for (const Rule& r : _Rules) {
      if (r.Method != method) continue;
      // The dot makes the whole column name count: for "Diameter" the suffix ".Diameter" matches
      // "Rel/A.Diameter" but not "Rel/A.CounterBoreDiameter".
      const std::string suffix = "." + r.Column;
      // The size test comes first because the unsigned subtraction would wrap for a key shorter
      // than the suffix, and compare would throw out_of_range.
      if (r.Column.empty() || (k.size() >= suffix.size() &&
                               k.compare(k.size() - suffix.size(), suffix.size(), suffix) == 0))
        return r.Code;
    }
    return f();
  }
  ORKVar<ORKIStandardValue> _Inner;
  std::vector<Rule> _Rules;
  std::vector<Call> _Calls;
};

// Lookups go to the real standard, so the objects FindObject gives are the real ones; only the way
// to the value table is replaced.
class ScriptedStandard final : public ORKIStandard {
 public:
  ScriptedStandard(ORKIStandard* inner, ScriptedValue* table) : _Inner(inner), _Table(table) {}
  HRESULT FindObject(const ORKUnicodeString& path, ORKIStandardObject*& object) override {
    return _Inner->FindObject(path, object);
  }
  HRESULT GetName(ORKUnicodeString& name) override { return _Inner->GetName(name); }
  // Interfaces other than ORKIStandardValue are answered from this wrapper itself, not from the
  // real standard, so code under test cannot get past the script by asking for them.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (iid != ORKIStandardValue::ClassId()) return ORKIStandard::QueryInterface(iid, out);
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!_Table) return E_NOINTERFACE;
    // The caller gets a reference of its own to release; without it that release would use up the
    // one _Table holds.
    _Table->AddRef();
    *out = static_cast<ORKIStandardValue*>(_Table.Get());
    return S_OK;
  }
  using ORKBaseUnknown::QueryInterface;

 private:
  ORKVar<ORKIStandard> _Inner;
  ORKVar<ScriptedValue> _Table;  // null: the standard has no value table
};

// Adds a child that answers no navigation interface after the real ones.
class ScriptedNavigator final : public ORKINavigateObject {
 public:
  explicit ScriptedNavigator(ORKINavigateObject* inner) : _Inner(inner) {}
  // The names stay as they are: the extra child adds none.
  ORKListValORKUnicodeString* GetNames() override { return _Inner->GetNames(); }
  ORKListValORKBaseUnknown_var* GetChildren() override {
    ORKListValORKBaseUnknown_var* children = _Inner->GetChildren();
    // A null list becomes an empty one, so the extra child is present even then.
    if (!children) children = new ORKListValORKBaseUnknown_var();
    children->Append(ORKBaseUnknown_var::Adopt(new ORKBaseUnknown()));
    return children;
  }

 private:
  ORKVar<ORKINavigateObject> _Inner;
};

// The object handed to the code under test in place of the real UI object. The constructor is
// private, so instances come from Make, already held by an ORKVar.
class ScriptedUIObject final : public ORKIStandardUIObject {
 public:
  // The defaults take nothing away and add nothing; each switch changes one answer.
  struct Options {
    bool WithTable = true;           // false: the standard answers no ORKIStandardValue
    bool WithStandardObject = true;  // false: GetStandardObject gives null
    bool WithNavigation = true;      // false: no ORKINavigateObject
    bool ChildWithoutNavigation = false;
  };

  static ORKVar<ScriptedUIObject> Make(ORKVar<ORKStandardUIObject> inner, const Options& o) {
    return ORKVar<ScriptedUIObject>::Adopt(new ScriptedUIObject(std::move(inner), o));
  }
  static ORKVar<ScriptedUIObject> Make(ORKVar<ORKStandardUIObject> inner) {
    return Make(std::move(inner), Options{});
  }

  // Usable even with WithTable false: the table exists then too, but the standard does not hand it
  // out.
  ScriptedValue& Table() { return *_Table; }
  // The real UI object, for setup or checks that should be neither recorded nor refused.
  ORKStandardUIObject& Inner() { return *_InnerUI; }

  HRESULT GetStandardObject(ORKIStandardObject*& object) override {
    if (!_Options.WithStandardObject) {
      // Null and a failure code together, so a caller testing either one sees the failure.
      object = nullptr;
      return E_FAIL;
    }
    return _InnerUI->GetStandardObject(object);
  }
  HRESULT GetStandard(ORKIStandard*& standard) override {
    // Lent without an added reference: the pointer is good only while something, normally this
    // object, holds the standard.
    standard = _Standard.Get();
    return S_OK;
  }
  ORKListValORKBaseUnknown_var* GetValues() override { return _InnerUI->GetValues(); }
  HRESULT IsReadOnly() override { return _InnerUI->IsReadOnly(); }
  HRESULT NotifyStandardChanged() override { return _InnerUI->NotifyStandardChanged(); }
  HRESULT QueryInterface(const IID& iid, void** out) override {
    // The redraw interface comes from the real object, so a query made on that pointer goes to the
    // real object and skips the script.
    if (iid == ORKIRedrawEvent::ClassId()) return _InnerUI->QueryInterface(iid, out);
    if (iid != ORKINavigateObject::ClassId()) return ORKIStandardUIObject::QueryInterface(iid, out);
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!_Options.WithNavigation) return E_NOINTERFACE;
    // Asks the real UI object for its navigation interface; null here means it has none.
    ORKVar<ORKINavigateObject> inner(_InnerUI.Get());
    if (!inner) return E_NOINTERFACE;
    // Either way the caller owns one reference: Detach gives up the one inner holds, while a new
    // ScriptedNavigator brings its own and inner releases at the end of the scope. Each query
    // makes a separate navigator.
    if (!_Options.ChildWithoutNavigation) {
      *out = inner.Detach();
      return S_OK;
    }
    *out = static_cast<ORKINavigateObject*>(new ScriptedNavigator(inner.Get()));
    return S_OK;
  }
  using ORKBaseUnknown::QueryInterface;

 private:
  ScriptedUIObject(ORKVar<ORKStandardUIObject> inner, const Options& o)
      : _InnerUI(std::move(inner)), _Options(o) {
    // Taken from the real standard, so calls that no rule refuses read and change its actual rows.
    ORKVar<ORKIStandardValue> real(static_cast<ORKIStandard*>(_InnerUI->Standard()));
    _Table = ORKVar<ScriptedValue>::Adopt(new ScriptedValue(real.Get()));
    // The table is made in any case; passing null here is what makes the standard answer
    // E_NOINTERFACE.
    _Standard = ORKVar<ScriptedStandard>::Adopt(
        new ScriptedStandard(_InnerUI->Standard(), o.WithTable ? _Table.Get() : nullptr));
  }
  ORKVar<ORKStandardUIObject> _InnerUI;
  Options _Options;
  ORKVar<ScriptedValue> _Table;
  ORKVar<ScriptedStandard> _Standard;
};
