#pragma once
// The frame core of every hole value panel (simple, tapered, counterbored, countersunk,
// counterdrilled). It holds the standard UI object being edited, decides once whether the row is
// read-only, reads the standard's layout and units, creates the controls all hole kinds share,
// carries values between the row and the controls, draws the hole picture and tracks
// modifications.
//
// Writing a panel on it (the counterbored panel is the smallest example with values of its own):
//   - Declare the meta-class (ORK_TORVEX_DECLARE_COMPONENT), GetResourceFilename, Build,
//     LoadValues and CommitModification, and befriend this class so that it can run the panel's
//     steps. Add control pointers after the core's members, null from the start; the destructor
//     forgets them again (ForgetControls).
//   - List the kind's own values in creation order in a constexpr table of ORKPrtHoleOwnValue and
//     answer it from OwnValues(). Build returns BuildPanel(*this, key, picture kind), LoadValues
//     LoadPanel(*this), CommitModification CommitPanel(*this): the core then runs the skeleton
//     from the table (create, place, picture, load, subscribe; queue on a commit), the read-only
//     rule and the failure policy (see ORKTorvexGuard.h: a Build that throws freezes the panel,
//     a load or commit that throws answers E_FAIL).
//   - What is the kind's own goes into the steps the skeleton calls, each with a default here:
//     PrepareOwnValues (before the table's controls are made), ShowStoredState (the picture, and
//     what else follows the stored row before the load), RowIsKnown, OwnColumnCount (own columns
//     no table entry places), LoadOwn (after the table's numbers were loaded), SubscribeOwn,
//     QueueOwnValue (a value the table says the panel writes, at its place in the write order)
//     and QueueOwn (own columns outside the table, after the table's values; a failure in either
//     writes nothing).
//   - Columns: HoleColumns(n) numbers the row by the shared rule for n own columns; Own(i) is the
//     column of the i-th of them. A value whose load failed and that the user did not touch is
//     never queued, so it is never written back as the 0 it shows.
#include <span>

#include "ORKDlgEditor.h"
#include "ORKDlgFrame.h"
#include "ORKDlgLabel.h"
#include "ORKDlgSpinner.h"
#include "ORKILvxMagnitude.h"
#include "ORKILvxParm.h"
#include "ORKIStandardUIObject.h"
#include "ORKLists.h"
#include "ORKPrtControlSet.h"
#include "ORKPrtHoleColumns.h"
#include "ORKPrtHoleOwnValue.h"
#include "ORKPrtHoleRowWriter.h"
#include "ORKString.h"
#include "ORKTorvexGuard.h"
#include "ORKUnicodeString.h"

class ORKPrtHoleValuePanelFormat : public ORKDlgFrame {
  friend class ORKPrtHoleModeCombo;

 public:
  // Dialog unit codes before the standard's units are known.
  static constexpr int DefaultLengthDlgUnit = 45;  // mm
  static constexpr int DefaultAngleDlgUnit = 12;   // deg
  // Hole kinds of the picture.
  static constexpr int SimpleHole = 0, TaperedHole = 1, CounterBoredHole = 2, CounterSunkHole = 3,
                       CounterDrilledHole = 4;

  ORKPrtHoleValuePanelFormat(ORKIStandardUIObject* object, ORKDlgFrame* parent,
                             const ORKString& name);
  ~ORKPrtHoleValuePanelFormat() override;

  void ResetMembers();
  void SubscribeToModifications();
  // Sets _Modified; also notes the sender as changed by the user (see QueueSpinner).
  void OnValueModified(ORKCommand* sender, ORKNotification* notification,
                       ORKCommandClientData data);
  // kind ORKPrtLengthKind (1) or ORKPrtAngleKind (2); another kind gives the range 0..0, step 0,
  // unit 45; a null spinner or kind 0 changes nothing.
  void ConfigureSpinner(ORKDlgSpinner* spinner, int kind);
  void GetMagnitudes(ORKILvxMagnitude_var& length, ORKILvxMagnitude_var& angle);

  // Reads the layout of the section whose name holds key (searched from the start of the edited
  // object's name). The outputs are always written, reset at least. E_FAIL without an object.
  static HRESULT AnalyseStandardLayout(const ORKUnicodeString& key, ORKIStandardUIObject* object,
                                       int* valueCount, ORKUnicodeString* lengthUnit,
                                       ORKUnicodeString* angleUnit, bool* hasBottomAngle,
                                       bool* hasThread, bool* hasDepth, bool* hasThreadDepth,
                                       bool* hasThreadDescription);
  // The column names of the section AnalyseStandardLayout reads for key (the same walk, so the
  // same section). S_OK when the standard's value table was reached (no names without a section),
  // S_FALSE when there is no standard or value table, E_FAIL without an object; columns is emptied
  // first in every case.
  static HRESULT ReadLayoutColumnNames(const ORKUnicodeString& key, ORKIStandardUIObject* object,
                                       ORKListValORKUnicodeString& columns);
  int BuildCommonFrame(const ORKUnicodeString& key);
  // Write the symbol's dialog unit code into code; an unknown symbol leaves it. Return 0.
  static HRESULT GetLengthDlgUnit(const ORKUnicodeString& symbol, int* code);
  static HRESULT GetAngleDlgUnit(const ORKUnicodeString& symbol, int* code);
  // One unit of symbol in the magnitude's model unit; a null magnitude leaves step as it was.
  static HRESULT GetUnitStep(const ORKILvxMagnitude_var& magnitude, const ORKUnicodeString& symbol,
                             double* step);

  // Column numbers in this order: bottom angle, thread diameter, pitch, thread depth, depth,
  // thread description (0 for an absent column).
  HRESULT LoadCommonValues(const int& bottomAngle, const int& threadDiameter, const int& pitch,
                           const int& threadDepth, const int& depth, const int& threadDescription);
  // Writes the common values as one all-or-nothing commit (see ORKPrtHoleRowWriter): 0 when
  // read-only or not modified; E_FAIL without an object or a row of the layout's size.
  HRESULT CommitCommonValues(const int& bottomAngle, const int& threadDiameter, const int& pitch,
                             const int& threadDepth, const int& depth,
                             const int& threadDescription);
  // value := 0, then the parameter's number read in unit, in model units. A null magnitude or
  // parameter gives 0 and E_FAIL.
  static HRESULT ParmToSpinnerValue(const ORKILvxMagnitude_var& magnitude,
                                    const ORKILvxParm_var& parameter, const ORKUnicodeString& unit,
                                    double& value);
  // Stores the model value in unit, rounded to the model resolution. E_FAIL and nothing written
  // for a null magnitude or parameter, an unknown unit or a result that is not finite; the write's
  // own failure is passed on.
  static HRESULT SpinnerValueToParm(const ORKILvxMagnitude_var& magnitude,
                                    const ORKILvxParm_var& parameter, const ORKUnicodeString& unit,
                                    const double& value);

  void UpdatePicture(const int& kind, const int& option, const int& mode);
  static HRESULT BuildPictureName(const int& kind, int& zero, const int& bottomAngle,
                                  const int& option, const int& thread, const int& mode,
                                  const int& depth, const int& threadDepth, ORKString& name);

 protected:
  // The skeleton every panel runs, from its table of own values (see the top of this file).
  template <class Panel>
  int BuildPanel(Panel& panel, const char* key, int pictureKind);
  template <class Panel>
  HRESULT LoadPanel(Panel& panel);
  template <class Panel>
  HRESULT CommitPanel(Panel& panel);
  // The panel's controls of values forgotten (the dialog tree owns them), as its destructor does.
  template <class Panel>
  static void ForgetControls(Panel& panel, std::span<const ORKPrtHoleOwnValue<Panel>> values) {
    for (const auto& v : values) {
      panel.*v.Label = nullptr;
      if (v.Spinner) panel.*v.Spinner = nullptr;
      if (v.Combo) panel.*v.Combo = nullptr;
    }
  }
  // The six common column numbers of a numbering, in the order the column operations give them.
  static void CommonColumns(const ORKPrtHoleColumns& c, int& bottomAngle, int& threadDiameter,
                            int& pitch, int& threadDepth, int& depth, int& threadDescription);
  template <class Panel>
  ORKPrtHoleColumns PanelColumns(const Panel& panel) const {
    int placed = 0;
    for (const auto& v : panel.OwnValues()) placed = v.Own > placed ? v.Own : placed;
    return HoleColumns(panel.OwnColumnCount(placed));
  }

  // The steps a panel may replace with its own (by declaring one of the same name).
  void PrepareOwnValues() {}
  void ShowStoredState(int pictureKind, const ORKPrtHoleColumns&) {
    UpdatePicture(pictureKind, 0, 0);
  }
  bool RowIsKnown() const { return true; }
  // How many columns of its own the kind has in this layout, given how many the table places.
  int OwnColumnCount(int tableColumns) const { return tableColumns; }
  void LoadOwn(const ORKListValORKBaseUnknown_var*, const ORKPrtHoleColumns&) {}
  void SubscribeOwn() {}
  HRESULT QueueOwn(ORKPrtHoleRowWriter&, ORKListValORKBaseUnknown_var*, const ORKPrtHoleColumns&) {
    return S_OK;
  }
  // A value the table says the panel writes, queued at its place; a panel that declares such a
  // value and no rule for it writes nothing.
  template <class Value>
  HRESULT QueueOwnValue(ORKPrtHoleRowWriter&, ORKListValORKBaseUnknown_var*, const Value&, int) {
    return E_FAIL;
  }

  // Numbering of this layout's row for a kind with ownCount columns of its own.
  ORKPrtHoleColumns HoleColumns(int ownCount) const;

  // The parameter of a column of the row (null outside the row or for an entry that is none).
  static ORKILvxParm_var ParameterAt(const ORKListValORKBaseUnknown_var* values, int column);
  // A stored integer (a mode, an anchor): 0 and read false when there is no value to read.
  static int ReadStoredInteger(const ORKILvxParm_var& parameter, bool& read);

  // The first checks of LoadValues / CommitModification: E_FAIL without a standard UI object,
  // when the row's size differs from _ValueCount, or (for a load) is below 2. values may be null.
  HRESULT CheckRow(ORKListValORKBaseUnknown_var*& values, bool forLoad);
  // A commit writes only for an editable, modified panel.
  bool IsCommitDue() const { return !_ReadOnly && _Modified; }
  // The recovery of a Build that could not finish: the panel stays as far as it got, but read-only
  // and insensitive, so that no edit is made that its callbacks would not see.
  void FreezeAfterFailedBuild();

  // A control in _FrameValues (null when the frame or the control could not be made).
  template <class Control>
  Control* CreateValueControl(const ORKString& name, long style) {
    return _FrameValues ? new Control(_FrameValues, name, style) : nullptr;
  }
  // A label and a spinner of kind (length or angle) in _FrameValues, the spinner configured.
  void CreateLabelledSpinner(ORKDlgLabel*& label, ORKDlgSpinner*& spinner,
                             const ORKString& labelName, const ORKString& spinnerName, int kind);

  // A frame or control at (row, column) of its parent's grid, filling its cell; null does nothing.
  static void PlaceAt(ORKDialog* object, int row, int column);
  // The values frame at (0, 0) and the picture frame at (0, 1) of the panel.
  void PlaceCommonFrames();
  void PlacePictureLabel();
  // Description, diameter, depth, bottom angle and thread controls at their grid rows.
  void PlaceCommonValues(const ORKPrtHoleColumns& columns);
  // A value's label in grid column 0 and its control in column 1, on the column's row; a null
  // label or control is not placed, nor anything for column 0.
  void PlaceLabelled(ORKDialog* label, ORKDialog* control, int column,
                     const ORKPrtHoleColumns& columns);

  // One value of the row into its control; false (and the control marked as not loaded) when the
  // control, the column or the value is missing or could not be read. A spinner then shows 0, an
  // editor an empty text.
  bool LoadSpinner(const ORKListValORKBaseUnknown_var* values, ORKDlgSpinner* spinner, int column,
                   const ORKILvxMagnitude_var& magnitude, const ORKUnicodeString& unit);
  bool LoadEditor(const ORKListValORKBaseUnknown_var* values, ORKDlgEditor* editor, int column);
  // For a control a panel loads itself (a mode combo, radio buttons).
  void NoteLoaded(const ORKDialog* control, bool loaded);
  bool WasLoaded(const ORKDialog* control) const {
    return control && _LoadedControls.Contains(control);
  }
  // The control's value may be written back: it was loaded, or the user changed it.
  bool CanWriteBack(const ORKDialog* control) const;
  // The user changed the control since the panel was built.
  bool WasTouched(const ORKDialog* control) const {
    return control && _TouchedControls.Contains(control);
  }

  // Queue a control's value for a commit, when the control exists, the column is not 0 and
  // CanWriteBack holds.
  void QueueSpinner(ORKPrtHoleRowWriter& writer, ORKDlgSpinner* spinner, int column,
                    int kind) const;
  void QueueEditor(ORKPrtHoleRowWriter& writer, ORKDlgEditor* editor, int column) const;
  // The common values, in the commit's order: description, diameter, depth, bottom angle, then
  // (only with both thread diameter and pitch columns) thread diameter, pitch, thread depth,
  // thread description.
  void QueueCommonValues(ORKPrtHoleRowWriter& writer, const int& bottomAngle,
                         const int& threadDiameter, const int& pitch, const int& threadDepth,
                         const int& depth, const int& threadDescription) const;
  ORKPrtHoleRowWriter MakeRowWriter(ORKListValORKBaseUnknown_var* values) const {
    return ORKPrtHoleRowWriter(values, _LengthUnit, _AngleUnit);
  }

  // OnValueModified on a control's modify (or select) notification; null does nothing.
  void Subscribe(ORKDlgSpinner* spinner);
  void Subscribe(ORKDlgEditor* editor);
  void Subscribe(ORKDlgCombo* combo);

  ORKIStandardUIObject* _StandardUIObject;
  bool _ReadOnly;
  ORKDlgLabel* _DescLabel;
  ORKDlgEditor* _DescEditor;
  ORKDlgLabel* _DiamLabel;
  ORKDlgSpinner* _DiamSpinner;
  ORKDlgLabel* _DepthLabel;
  ORKDlgSpinner* _DepthSpinner;
  ORKDlgLabel* _BAngleLabel;
  ORKDlgSpinner* _BAngleSpinner;
  ORKDlgLabel* _ThDiamLabel;
  ORKDlgSpinner* _ThDiamSpinner;
  ORKDlgLabel* _PitchLabel;
  ORKDlgSpinner* _PitchSpinner;
  ORKDlgLabel* _ThDepthLabel;
  ORKDlgSpinner* _ThDepthSpinner;
  ORKDlgLabel* _ThDescLabel;
  ORKDlgEditor* _ThDescEditor;
  bool _HasDepth;
  bool _HasBottomAngle;
  bool _HasThread;
  bool _HasThreadDepth;
  bool _HasThreadDescription;
  ORKDlgFrame* _FrameValues;
  ORKDlgFrame* _FramePicture;
  ORKDlgLabel* _PictureLabel;
  ORKUnicodeString _LengthUnit;
  ORKUnicodeString _AngleUnit;
  int _ValueCount;
  bool _Modified;
  double _LengthStep;
  double _AngleStep;
  double _LengthMin;
  double _LengthMax;
  double _AngleMin;
  double _AngleMax;
  int _LengthDlgUnit;
  int _AngleDlgUnit;

 private:
  // Which controls got their value from the row, and which the user changed since.
  ORKPrtControlSet _LoadedControls;
  ORKPrtControlSet _TouchedControls;
};

template <class Panel>
int ORKPrtHoleValuePanelFormat::BuildPanel(Panel& panel, const char* key, int pictureKind) {
  return ORKTorvexGuard(
      0,
      [&] {
        BuildCommonFrame(key);
        panel.PrepareOwnValues();
        const auto own = panel.OwnValues();
        for (const auto& v : own) {
          panel.*v.Label = CreateValueControl<ORKDlgLabel>(v.LabelName, ORKDlgStyleDefault);
          if (v.Combo) {
            panel.*v.Combo = CreateValueControl<ORKDlgCombo>(v.ControlName, ORKDlgStyleCombo);
            ORKPrtHoleModeCombo::FillLines(*this, panel.*v.Combo, v.Lines, v.LineCount);
          } else {
            panel.*v.Spinner = CreateValueControl<ORKDlgSpinner>(v.ControlName, ORKDlgStyleSpinner);
            ConfigureSpinner(panel.*v.Spinner, v.Kind);
          }
        }
        const ORKPrtHoleColumns columns = PanelColumns(panel);
        PlaceCommonFrames();
        PlacePictureLabel();
        PlaceCommonValues(columns);
        for (const auto& v : own)
          PlaceLabelled(panel.*v.Label,
                        v.Combo ? static_cast<ORKDialog*>(panel.*v.Combo)
                                : static_cast<ORKDialog*>(panel.*v.Spinner),
                        columns.Own(v.Own), columns);
        panel.ShowStoredState(pictureKind, columns);
        panel.LoadValues();
        if (_ReadOnly) return 0;
        SubscribeToModifications();
        for (const auto& v : own)
          if (v.Spinner) Subscribe(panel.*v.Spinner);
        panel.SubscribeOwn();
        return 0;
      },
      [this] { FreezeAfterFailedBuild(); });
}

template <class Panel>
HRESULT ORKPrtHoleValuePanelFormat::LoadPanel(Panel& panel) {
  return ORKTorvexGuard(E_FAIL, [&]() -> HRESULT {
    ORKListValORKBaseUnknown_var* values = nullptr;
    if (!panel.RowIsKnown() || FAILED(CheckRow(values, true))) return E_FAIL;
    const auto own = panel.OwnValues();
    const ORKPrtHoleColumns c = PanelColumns(panel);
    const HRESULT result = LoadCommonValues(c.BottomAngle, c.ThreadDiameter, c.Pitch, c.ThreadDepth,
                                            c.Depth, c.ThreadDescription);
    ORKILvxMagnitude_var length, angle;
    GetMagnitudes(length, angle);
    for (const auto& v : own) {
      if (!v.Spinner) continue;
      const bool isAngle = v.Kind == ORKPrtAngleKind;
      LoadSpinner(values, panel.*v.Spinner, c.Own(v.Own), isAngle ? angle : length,
                  isAngle ? _AngleUnit : _LengthUnit);
    }
    panel.LoadOwn(values, c);
    return result;
  });
}

template <class Panel>
HRESULT ORKPrtHoleValuePanelFormat::CommitPanel(Panel& panel) {
  if (!IsCommitDue()) return S_OK;
  return ORKTorvexGuard(E_FAIL, [&]() -> HRESULT {
    // A row that cannot be had now would turn the user's edits into a silent no-op.
    ORKListValORKBaseUnknown_var* values = nullptr;
    if (!panel.RowIsKnown() || FAILED(CheckRow(values, false))) return E_FAIL;
    const auto own = panel.OwnValues();
    const ORKPrtHoleColumns c = PanelColumns(panel);
    ORKPrtHoleRowWriter writer = MakeRowWriter(values);
    QueueCommonValues(writer, c.BottomAngle, c.ThreadDiameter, c.Pitch, c.ThreadDepth, c.Depth,
                      c.ThreadDescription);
    // The own values in the order of their columns, each at its place whoever writes it.
    for (int i = 1; i <= c.OwnCount(); ++i)
      for (const auto& v : own) {
        if (v.Own != i) continue;
        if (v.Writer == ORKPrtHoleOwnValue<Panel>::Commit::ByPanel) {
          if (FAILED(panel.QueueOwnValue(writer, values, v, c.Own(i)))) return E_FAIL;
        } else if (v.Spinner) {
          QueueSpinner(writer, panel.*v.Spinner, c.Own(i), v.Kind);
        }
      }
    if (FAILED(panel.QueueOwn(writer, values, c))) return E_FAIL;
    return writer.Commit();
  });
}
