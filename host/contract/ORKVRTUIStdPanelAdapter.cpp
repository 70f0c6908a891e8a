/*
 * Fills a dialog panel with one control per value of a standard object's section, and writes back
 * the values the user altered. Build finds the value table and the units through OpenTarget, loads
 * the panel resource, then makes, loads and places one Field per column. The callbacks are
 * attached last and set a field's Touched flag, which decides what CommitModification writes. The
 * commit opens the table afresh, keeps the old values and puts them back if a write fails. Lengths
 * and angles are stored in the standard's own units, so they are scaled on the way to a spinner
 * and back.
 */
#include "ORKVRTUIStdPanelAdapter.h"

#include <climits>
#include <cmath>

#include "ORKDlgCombo.h"
#include "ORKDlgEditor.h"
#include "ORKDlgLabel.h"
#include "ORKDlgSpinner.h"
#include "ORKIStandard.h"
#include "ORKIStandardObject.h"
#include "ORKIStandardUIObject.h"
#include "ORKIStandardValue.h"
#include "ORKStdPanelResource.h"
#include "ORKUnitTable.h"
#include "ORKVar.h"

namespace {
constexpr int kNoUnit = 0;      // a spinner of plain numbers: no unit code of the toolkit
constexpr int kSurfaceRow = 1;  // a surface's values are the one row of its section

// The standard's unit entry ("<root>/Units/Length"); millimetres and degrees when it has none.
const ORKUnitDefinition* StandardUnit(ORKIStandardValue& table, const ORKUnicodeString& root,
                                      const char* magnitude, const char* fallback) {
  // A missing entry and a symbol the unit table does not know both fall through to the fallback.
  ORKUnicodeString symbol;
  if (SUCCEEDED(table.GetStringValue(root + "/Units/" + magnitude, 1, symbol)))
    if (const ORKUnitDefinition* unit =
            ORKUnitTable::FindBySymbol(magnitude, symbol.ConvertToUTF8()))
      return unit;
  return ORKUnitTable::FindBySymbol(magnitude, fallback);
}

// A value the resource does not describe is shown by its stored type.
ORKStdPanelValueKind KindOfStored(ORKIStandardValue& table, const ORKUnicodeString& key) {
  // Yields only Text, Integer or Length. Angle and Choice can come from a resource description
  // alone, so a Choice field has a description for MakeCombo to use.
  int type = 0;
  table.GetValueType(key, type);
  if (type == ORKStdValueType_Text) return ORKStdPanelValueKind::Text;
  if (type == ORKStdValueType_Integer) return ORKStdPanelValueKind::Integer;
  return ORKStdPanelValueKind::Length;
}

bool IsSpinner(ORKStdPanelValueKind kind) {
  return kind == ORKStdPanelValueKind::Length || kind == ORKStdPanelValueKind::Angle ||
         kind == ORKStdPanelValueKind::Integer;
}

// A cell as the table stores it.
struct Stored {
  // Only the member that matches the field's Kind is read or written; the other two keep their
  // defaults.
  double Real = 0;
  int Integer = 0;
  ORKUnicodeString Text;
};

// The comparisons are negated so that NaN, which fails every comparison, takes the first branch
// and gives INT_MIN instead of reaching the cast. For example, 3e9 gives INT_MAX, 2.5 gives 3 and
// -2.5 gives -3, because llround rounds halves away from zero.
int ToInt(double v) {
  if (!(v > INT_MIN - 1.0)) return INT_MIN;
  if (!(v < INT_MAX + 1.0)) return INT_MAX;
  return static_cast<int>(std::llround(v));
}
}  // namespace

// The value table and the section of the edited node, with the standard's units.
struct ORKVRTUIStdPanelAdapter::Target {
  // Holds a reference to the table for as long as the Target lives. Build and CommitModification
  // each open their own, so none is kept between calls.
  ORKVar<ORKIStandardValue> Table;
  ORKUnicodeString Section;
  const ORKUnitDefinition* Length = nullptr;
  const ORKUnitDefinition* Angle = nullptr;
};

// Succeeds only with a named node, a value table and both units. Callers rely on this: they use
// Table, Length and Angle without checking them again.
HRESULT ORKVRTUIStdPanelAdapter::OpenTarget(ORKIStandardUIObject& object, Target& t) {
  ORKIStandardObject* node = nullptr;
  object.GetStandardObject(node);
  if (!node || FAILED(node->GetName(t.Section)) || t.Section.IsNull()) return E_FAIL;
  ORKIStandard* standard = nullptr;
  object.GetStandard(standard);
  if (!standard) return E_FAIL;
  // The standard is queried for its value table interface; the result is null when it does not
  // implement it, hence the check that follows.
  t.Table = ORKVar<ORKIStandardValue>(standard);
  if (!t.Table) return E_FAIL;
  ORKUnicodeString root;
  standard->GetName(root);
  t.Length = StandardUnit(*t.Table, root, "Length", "mm");
  t.Angle = StandardUnit(*t.Table, root, "Angle", "deg");
  return t.Length && t.Angle ? S_OK : E_FAIL;
}

// Ties one column of the section to its control. Kind selects both the control and the typed table
// call, and at most one of the three control pointers is set.
struct ORKVRTUIStdPanelAdapter::Field {
  ORKUnicodeString Key;  // "<section>.<value>"
  ORKStdPanelValueKind Kind = ORKStdPanelValueKind::Length;
  long double Factor = 1;  // model value of one stored unit (lengths and angles)
  ORKDlgSpinner* Spinner = nullptr;
  ORKDlgCombo* Combo = nullptr;
  ORKDlgEditor* Editor = nullptr;
  bool Touched = false;  // the user changed it: the commit writes it

  bool HasControl() const { return Spinner || Combo || Editor; }
  ORKDialog* Control() const {
    if (Spinner) return Spinner;
    if (Combo) return Combo;
    // Null when no control was made, which Build tests before placing it in the grid.
    return Editor;
  }

  // Length and Angle share the default branch, as both are stored as doubles. Write has to pair
  // the kinds with the same types, since a commit uses it to put back what Read returned.
  HRESULT Read(ORKIStandardValue& table, Stored& v) const {
    switch (Kind) {
      case ORKStdPanelValueKind::Text:
        return table.GetStringValue(Key, kSurfaceRow, v.Text);
      case ORKStdPanelValueKind::Integer:
      case ORKStdPanelValueKind::Choice:
        return table.GetIntValue(Key, kSurfaceRow, v.Integer);
      default:
        return table.GetDoubleValue(Key, kSurfaceRow, v.Real);
    }
  }
  HRESULT Write(ORKIStandardValue& table, const Stored& v) const {
    switch (Kind) {
      case ORKStdPanelValueKind::Text:
        return table.SetStringValue(Key, kSurfaceRow, v.Text);
      case ORKStdPanelValueKind::Integer:
      case ORKStdPanelValueKind::Choice:
        return table.SetIntValue(Key, kSurfaceRow, v.Integer);
      default:
        return table.SetDoubleValue(Key, kSurfaceRow, v.Real);
    }
  }
  // Spinners of lengths and angles work in model values: with a Factor of 25.4, a stored 2 is
  // shown as 50.8, and Shown divides it back to 2. Integers bypass the factor.
  void Show(const Stored& v) const {
    if (Spinner && Kind == ORKStdPanelValueKind::Integer)
      Spinner->SetValue(v.Integer, 1);
    else if (Spinner)
      Spinner->SetValue(static_cast<double>(v.Real * Factor), 1);
    if (Combo) Combo->SetSelect(v.Integer, 0);
    if (Editor) Editor->SetLine(v.Text, -1);
  }
  // The reverse of Show. Scaling there and back may alter the last digits of a double, one more
  // reason to write touched fields only.
  Stored Shown() const {
    Stored v;
    if (Spinner && Kind == ORKStdPanelValueKind::Integer)
      v.Integer = ToInt(Spinner->GetValue());
    else if (Spinner)
      v.Real = static_cast<double>(Spinner->GetValue() / Factor);
    if (Combo) v.Integer = Combo->GetSelect();
    if (Editor) v.Text = Editor->GetText();
    return v;
  }
};

ORKVRTUIStdPanelAdapter::ORKVRTUIStdPanelAdapter(ORKIStandardUIObject* object, ORKDlgFrame* parent,
                                                 const ORKString& name)
    : ORKDlgFrame(parent, name, ORKDlgStylePanelFrame), _Object(object) {
  // This reference is given back in the destructor, so the object outlives the panel's use of it.
  if (_Object) _Object->AddRef();
}

ORKVRTUIStdPanelAdapter::~ORKVRTUIStdPanelAdapter() {
  if (_Object) _Object->Release();
  _Object = nullptr;
}

HRESULT ORKVRTUIStdPanelAdapter::Build() {
  try {
    // Once fields exist a further Build is refused: it would add a second set of controls, and
    // growing _Fields could move the elements whose addresses the callbacks hold.
    if (!_Object || !_Fields.empty()) return E_FAIL;
    _ReadOnly = SUCCEEDED(_Object->IsReadOnly());
    Target target;
    if (HRESULT hr = OpenTarget(*_Object, target); FAILED(hr)) return hr;
    ORKIStandardValue& table = *target.Table;

    ORKStdPanelResource resource;
    if (!LoadResource(resource)) return E_FAIL;
    // Faulty resource lines do not stop the build. The code is remembered and returned at the end,
    // after every column has been tried.
    HRESULT result = _Problems.empty() ? S_OK : E_INVALIDARG;

    ORKUnicodeString type;
    ORKListVal<ORKUnicodeString> columns;
    if (HRESULT hr = table.GetSectionType(target.Section, type); FAILED(hr)) return hr;
    if (HRESULT hr = table.GetColumnNames(type, columns); FAILED(hr)) return hr;

    // Column 1 is the node's name, which the tree edits; the values start at column 2.
    _Fields.reserve(static_cast<std::size_t>(columns.Size()));
    // Column numbers start at 1 and grid rows at 0: with four columns, i runs over 2, 3 and 4 and
    // fills rows 0, 1 and 2. A field that fails to load is still kept.
    for (int i = 2; i <= columns.Size(); ++i) {
      Field f = MakeField(target, resource, columns[i], i - 2);
      if (FAILED(LoadField(table, f))) result = E_INVALIDARG;
      if (ORKDialog* control = f.Control())
        control->SetGridConstraints(i - 2, 1, 1, 1, ORKDlgJustifyFill);
      _Fields.push_back(f);
    }

    // Without callbacks no field is ever marked as touched, and CommitModification returns early
    // on the same flag.
    if (_ReadOnly) {
      SetSensitivity(ORKDlgInsensitive);
      return result;
    }
    SubscribeFields();
    return result;
  } catch (...) {
    return E_FAIL;  // the controls made so far stay in the panel
  }
}

// False only when the resource cannot be loaded at all. Faulty lines inside a loaded one are
// copied to _Problems and still give true.
bool ORKVRTUIStdPanelAdapter::LoadResource(ORKStdPanelResource& resource) {
  const std::string resourceName = GetResourceFilename(0).Str();
  if (!resource.Load(resourceName)) {
    _Problems.push_back("no panel resource \"" + resourceName + "\" (panels/" + resourceName +
                        ".panel) along the resource path");
    return false;
  }
  _Problems = resource.Problems();
  return true;
}

ORKVRTUIStdPanelAdapter::Field ORKVRTUIStdPanelAdapter::MakeField(
    const Target& target, const ORKStdPanelResource& resource, const ORKUnicodeString& name,
    int gridRow) {
  const std::string column = name.ConvertToUTF8();
  Field f;
  f.Key = target.Section + "." + name;
  const ORKStdPanelValue* described = resource.Find(column);
  // The resource's description wins over the stored type, so a stored integer can appear as a
  // Choice.
  f.Kind = described ? described->Kind : KindOfStored(*target.Table, f.Key);
  if (auto* label = new ORKDlgLabel(this, column + "Label", ORKDlgStyleDefault))
    label->SetGridConstraints(gridRow, 0, 1, 1, ORKDlgJustifyFill);
  if (IsSpinner(f.Kind))
    MakeSpinner(target, described, column, f);
  else if (f.Kind == ORKStdPanelValueKind::Choice)
    MakeCombo(*described, column, f);
  else
    f.Editor = new ORKDlgEditor(this, column + "Editor", ORKDlgStyleDefault);
  return f;
}

// Two scales meet here: stored values use the standard's unit, while the resource gives its limits
// in millimetres or degrees. Both are converted to model values, so the range holds whatever unit
// the standard uses. For an Integer both factors stay 1.
void ORKVRTUIStdPanelAdapter::MakeSpinner(const Target& target, const ORKStdPanelValue* described,
                                          const std::string& column, Field& f) {
  f.Spinner = new ORKDlgSpinner(this, column + "Spinner", ORKDlgStyleSpinner);
  long double resourceUnit = 1;
  int code = kNoUnit;
  if (f.Kind == ORKStdPanelValueKind::Length) {
    f.Factor = target.Length->ExactFactor;
    resourceUnit = ORKUnitTable::FindBySymbol("Length", "mm")->ExactFactor;
    code = target.Length->DialogCode;
  } else if (f.Kind == ORKStdPanelValueKind::Angle) {
    f.Factor = target.Angle->ExactFactor;
    resourceUnit = ORKUnitTable::FindBySymbol("Angle", "deg")->ExactFactor;
    code = target.Angle->DialogCode;
  }
  if (!f.Spinner) return;
  f.Spinner->SetUnit(code);
  // Without a described range the spinner keeps the limits it was created with.
  if (described && described->HasRange)
    f.Spinner->SetMinMaxStep(static_cast<double>(described->Min * resourceUnit),
                             static_cast<double>(described->Max * resourceUnit),
                             static_cast<double>(described->Step * resourceUnit), 0);
}

void ORKVRTUIStdPanelAdapter::MakeCombo(const ORKStdPanelValue& described,
                                        const std::string& column, Field& f) {
  f.Combo = new ORKDlgCombo(this, column + "Combo", ORKDlgStyleCombo);
  if (!f.Combo) return;
  for (const std::string& choice : described.Choices) {
    ORKUnicodeString text;
    std::string key = column;
    key += '.';
    key += choice;
    // The label is looked up as "column.choice", for example "Shape.Round" for choice "Round" of
    // column "Shape"; without such an entry the bare choice is shown.
    if (!GetResourceValueFromKey(key, text)) text = choice;
    f.Combo->SetLine(&text, 1, -1);
  }
}

HRESULT ORKVRTUIStdPanelAdapter::LoadField(ORKIStandardValue& table, const Field& f) {
  // A value without a control, or one that cannot be read, leaves the control empty: only the
  // user's own value is ever written.
  if (!f.HasControl()) return E_INVALIDARG;
  Stored stored;
  HRESULT read = E_FAIL;
  try {
    read = f.Read(table, stored);
  } catch (...) {
    read = E_FAIL;  // a read that throws is a read that failed: the rest is still built
  }
  if (FAILED(read)) return E_INVALIDARG;
  f.Show(stored);
  return S_OK;
}

void ORKVRTUIStdPanelAdapter::SubscribeFields() {
  // Registered after loading, so only the user's changes mark a value for writing. Each callback
  // carries its field, which stays where it is: the fields are complete once Build has run.
  for (Field& f : _Fields) {
    ORKCommandClientData data = &f;
    auto handler = &ORKVRTUIStdPanelAdapter::OnValueModified;
    if (f.Spinner)
      AddAnalyseNotificationCB(f.Spinner, f.Spinner->GetSpinnerModifyNotification(), handler, data);
    if (f.Combo)
      AddAnalyseNotificationCB(f.Combo, f.Combo->GetComboSelectNotification(), handler, data);
    if (f.Editor)
      AddAnalyseNotificationCB(f.Editor, f.Editor->GetEditModifyNotification(), handler, data);
  }
}

void ORKVRTUIStdPanelAdapter::OnValueModified(ORKCommand*, ORKNotification*,
                                              ORKCommandClientData data) {
  // The pointer is only compared, not dereferenced, so data that matches no field has no effect.
  for (Field& f : _Fields)
    if (&f == data) f.Touched = true;
}

// Works in strict order: collect the touched fields, open the table, read all old values, then
// write. A failed read therefore returns before anything has been changed. Touched is not cleared,
// so a later commit writes these fields again.
HRESULT ORKVRTUIStdPanelAdapter::CommitModification() {
  if (_ReadOnly || !_Object) return S_OK;
  std::vector<const Field*> changed;
  std::vector<Stored> before;
  // Counts completed writes and so bounds what restore undoes. If the third of three writes fails,
  // it is 2, and entries 1 and 0 are put back in that order. While it is 0, restore does not touch
  // the table, which may not be open yet.
  std::size_t written = 0;
  Target target;
  // Puts back what was written before a failure, so the standard is as it was.
  auto restore = [&]() noexcept {
    try {
      for (std::size_t k = written; k-- > 0;) changed[k]->Write(*target.Table, before[k]);
    } catch (...) {
      // The table refuses even the old values; nothing more can be done from here.
    }
  };
  try {
    for (const Field& f : _Fields)
      if (f.Touched && f.HasControl()) changed.push_back(&f);
    if (changed.empty()) return S_OK;
    if (HRESULT hr = OpenTarget(*_Object, target); FAILED(hr)) return hr;
    before.resize(changed.size());
    for (std::size_t k = 0; k < changed.size(); ++k)
      if (HRESULT hr = changed[k]->Read(*target.Table, before[k]); FAILED(hr)) return hr;
    for (; written < changed.size(); ++written) {
      if (HRESULT hr = changed[written]->Write(*target.Table, changed[written]->Shown());
          FAILED(hr)) {
        restore();
        return hr;
      }
    }
    // Reached only after all writes succeeded. If the notification throws, the handler below puts
    // every written value back.
    _Object->NotifyStandardChanged();
    return S_OK;
  } catch (...) {
    restore();
    return E_FAIL;
  }
}
