// The window's data commands: a section exported and imported as CSV (or cut-type JSON), the
// Units node's editor, which converts the standard into the units chosen, a new standard from
// thread sizes, a section put in size order and its diameters recomputed. They run the same
// classes as stdedit's export, import, convert, new, sort and derive.
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <functional>

#include "ORKStandard.h"
#include "ORKUnitTable.h"
#include "StdClassDeriver.h"
#include "StdClipboard.h"
#include "StdCsvExport.h"
#include "StdCsvImport.h"
#include "StdCutJson.h"
#include "StdEditError.h"
#include "StdEditorSession.h"
#include "StdFileLoader.h"
#include "StdFileSaver.h"
#include "StdGuiImportDialog.h"
#include "StdGuiMainWindow.h"
#include "StdGuiMergeDialog.h"
#include "StdGuiRowDrawing.h"
#include "StdGuiStandardTree.h"
#include "StdHistory.h"
#include "StdNodeResolver.h"
#include "StdOpenStandard.h"
#include "StdRowTransfer.h"
#include "StdSafeText.h"
#include "StdSizeOrder.h"
#include "StdStandardMaker.h"
#include "StdStandardMerge.h"
#include "StdUnitConverter.h"

namespace {
QString Q(const std::string& text) { return QString::fromStdString(text); }

// Lists the symbols the unit table offers for the magnitude and selects the standard's present
// unit, so that pressing Convert without touching a box asks for the unit already in use.
QComboBox* UnitCombo(QWidget* parent, const char* name, const char* magnitude,
                     const std::string& current) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(name);
  for (const ORKUnitDefinition* u : ORKUnitTable::Offered(magnitude)) combo->addItem(u->Symbol);
  // A standard may be in a unit no one is offered; it is still its unit.
  if (!current.empty() && combo->findText(Q(current)) < 0) combo->addItem(Q(current));
  // On a box that is not editable, setCurrentText only selects an item that already exists, so the
  // unit has to be in the list by now. With an empty current unit the first offered symbol stays
  // selected.
  combo->setCurrentText(Q(current));
  return combo;
}
}  // namespace

// Each action only gathers its input here, from the tree and the choosers, and leaves the work and
// its error messages to the method it calls. A cancelled chooser gives an empty path, which ends
// the action before that method is reached.
void StdGuiMainWindow::AddDataActions(QMenu* file) {
  QAction* mergeAction = file->addAction(tr("&Merge Changes From..."));
  mergeAction->setObjectName("actionMerge");
  connect(mergeAction, &QAction::triggered, this, [this] {
    // The common ancestor first, then the edit whose changes come in.
    const QString base = ChooseStandard(false, _FilePath);
    // A cancelled base skips the second question, and cancelling either one leaves theirs empty,
    // so the merge starts only with both paths. The base is handed on as the current file of the
    // second choice.
    const QString theirs = base.isEmpty() ? QString() : ChooseStandard(false, base);
    if (!theirs.isEmpty()) MergeFrom(base, theirs);
  });
  QAction* exportAction = file->addAction(tr("&Export section..."));
  exportAction->setObjectName("actionExportSection");
  exportAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  connect(exportAction, &QAction::triggered, this, [this] {
    const std::string section = CurrentSection();
    if (section.empty()) return Error(tr("Select a hole section (or one of its rows) to export."));
    const QString path =
        _Chooser ? _Chooser(true, QString())
                 : QFileDialog::getSaveFileName(
                       this, tr("Export the section as"), QString(),
                       tr("CSV (*.csv);;TSV (*.tsv *.txt);;Cut-type JSON (*.json);;All files (*)"));
    if (!path.isEmpty()) ExportSection(section, path);
  });
  // Called between the two actions, so the new, sort and recompute entries stand between export
  // and import in the menu.
  AddLibraryActions(file);
  QAction* importAction = file->addAction(tr("&Import into section..."));
  importAction->setObjectName("actionImportSection");
  importAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
  connect(importAction, &QAction::triggered, this, [this] {
    const std::string section = CurrentSection();
    if (section.empty())
      return Error(tr("Select the hole section (or one of its rows) to import into."));
    const QString path =
        _Chooser ? _Chooser(false, QString())
                 : QFileDialog::getOpenFileName(
                       this, tr("Import into %1").arg(Q(section)), QString(),
                       tr("CSV or cut-type JSON (*.csv *.tsv *.txt *.json);;All files (*)"));
    if (path.isEmpty()) return;
    // How rows match and which column each header feeds, seen on the first rows before anything
    // is written; Cancel imports nothing.
    std::unique_ptr<StdGuiImportDialog> dialog;
    try {
      // A cut-type JSON table is seen as the CSV rows it becomes.
      const std::string label = path.toStdString();
      // Reading the file, turning it into CSV and building the dialog can each end in the handler
      // below, which is why all three are inside the try. The text read here serves the dialog
      // only: ImportIntoSection reads the path again once the choices are accepted.
      dialog = std::make_unique<StdGuiImportDialog>(
          *_Open, section, label,
          StdCutJson::AsCsv(*_Open, section,
                            StdFileLoader::ReadFile(label, StdFileLoader::FileKind::Csv), label,
                            ""),
          this);
    } catch (const StdEditError& e) {
      return Error(Q(e.what()));
    }
    if (dialog->exec() != QDialog::Accepted) return;
    ImportIntoSection(section, path, dialog->Options());
  });
}

// Resolves the tree's current address afresh on each call. A section gives its own path and a row
// the section it belongs to. Any other kind of node, no selection, or an address that no longer
// resolves gives an empty string, which the menu actions take as nothing usable selected.
std::string StdGuiMainWindow::CurrentSection() const {
  const std::string address = _Tree->CurrentAddress();
  if (address.empty()) return {};
  try {
    StdNodeRef ref = StdNodeResolver::Resolve(_Open->Standard(), address);
    if (ref.Node->GetKind() == ORKStandardObject::Kind::Row) {
      const std::string path = ref.Node->Path().ConvertToUTF8();
      const int section = ref.Node->Section();
      // A negative index means the row has no section to look up by number, so the row's own path
      // is returned.
      return section >= 0 ? _Open->Standard().Values()->SectionName(section).ConvertToUTF8() : path;
    }
    return ref.Node->GetKind() == ORKStandardObject::Kind::Section
               ? ref.Node->Path().ConvertToUTF8()
               : std::string();
  } catch (const StdEditError&) {
    return {};
  }
}

// The suffix alone picks the format: "holes" becomes holes.csv with commas, holes.tsv and
// holes.txt get tabs, and holes.json the cut-type table. A name such as holes.v2 already has a
// suffix, so it is kept and written with commas. ConfirmEditor is not called, unlike in the
// commands that change the standard.
bool StdGuiMainWindow::ExportSection(const std::string& section, const QString& given) {
  // A name typed without a suffix gets the one the import dialog looks for.
  const QString path = QFileInfo(given).suffix().isEmpty() ? given + ".csv" : given;
  try {
    const char separator = path.endsWith(".tsv") || path.endsWith(".txt") ? '\t' : ',';
    // A .json file is the cut-type JSON other tools read; anything else CSV or TSV.
    StdFileSaver::Save(path.toStdString(), path.endsWith(".json")
                                               ? StdCutJson::Write(*_Open, section)
                                               : StdCsvExport::Write(*_Open, section, separator));
  } catch (const StdEditError& e) {
    Error(Q(e.what()));
    return false;
  }
  statusBar()->showMessage(tr("Exported %1 to %2").arg(Q(section), path), 5000);
  return true;
}

// Brings the window back in line after the standard changed, or after a command closed the editor
// and then failed or was cancelled. The Units node gets its own editor; for other nodes the
// session selects the node again, and if that fails the reason is handed to ShowEditor.
void StdGuiMainWindow::AfterDataChange(const QString& message) {
  // Copied before the tree is refreshed and the editor closed, so the steps below work with the
  // address as it was on entry. The session's node comes first, and the tree's is used when the
  // session has none.
  const std::string node = _Session->Node().empty() ? _Tree->CurrentAddress() : _Session->Node();
  _Tree->Refresh();
  _Tree->SetCurrentAddress(node);
  CloseEditor();
  if (!ShowUnitsEditor(node)) {
    QString why;
    try {
      if (!node.empty()) _Session->Select(node);
    } catch (const StdEditError& e) {
      why = Q(e.what());
    }
    ShowEditor(why);
  }
  statusBar()->showMessage(message, 8000);
  Refresh();
}

// Turns the textual choices into options and passes them to the overload below. A mode, empty-cell
// rule or map file that is refused ends here, before the user is asked about uncommitted values.
bool StdGuiMainWindow::ImportIntoSection(const std::string& section, const QString& csv,
                                         const QString& mode, const QString& mapFile,
                                         const QString& empty) {
  StdImportOptions options;
  try {
    options.How = StdImportOptions::ModeOf(mode.toStdString());
    options.Cells = StdImportOptions::EmptyOf(empty.toStdString());
    if (!mapFile.isEmpty())
      options.AddMapFile(
          StdFileLoader::ReadFile(mapFile.toStdString(), StdFileLoader::FileKind::Map),
          mapFile.toStdString());
  } catch (const StdEditError& e) {
    Error(Q(e.what()));
    return false;
  }
  return ImportIntoSection(section, csv, options);
}

bool StdGuiMainWindow::ImportIntoSection(const std::string& section, const QString& csv,
                                         const StdImportOptions& options) {
  if (!ConfirmEditor()) return false;
  try {
    // Read once and used for both the check and the import, so what was checked is exactly what
    // gets written, even if the file changes on disk in between.
    const std::string text =
        StdFileLoader::ReadFile(csv.toStdString(), StdFileLoader::FileKind::Csv);
    // Checked whole before the editor closes: a bad file changes nothing.
    (void)StdCsvImport::Plan(*_Open, section,
                             StdCutJson::AsCsv(*_Open, section, text, csv.toStdString(), ""),
                             csv.toStdString(), options);
    CloseEditor();
    // One step of the history, which Edit → Undo takes back whole, named by the import.
    StdHistory& history = _Open->History();
    history.Begin();
    StdImportPlan plan;
    try {
      plan = StdCutJson::Import(*_Open, section, text, csv.toStdString(), options, "");
    } catch (...) {
      // Catches everything, so no kind of exception leaves the step open. The rethrow then lets
      // the outer handler report a StdEditError.
      history.Abort();
      throw;
    }
    history.Commit();
    AfterDataChange(Q(StdCsvImport::Summary(plan)));
  } catch (const StdEditError& e) {
    Error(Q(e.what()));
    return false;
  }
  return true;
}

// The units are given by symbol and also name the history step: "mm" and "deg" give "conversion
// into mm and deg". The editor is closed first because it shows values in the old units.
bool StdGuiMainWindow::ConvertUnits(const std::string& length, const std::string& angle) {
  if (!ConfirmEditor()) return false;
  try {
    CloseEditor();
    StdHistory& history = _Open->History();
    history.Begin("conversion into " + length + " and " + angle);
    std::string summary;
    try {
      summary = StdUnitConverter::Convert(*_Open, length, angle);
    } catch (...) {
      history.Abort();
      throw;
    }
    history.Commit();
    AfterDataChange(Q(summary));
  } catch (const StdEditError& e) {
    // The editor was closed before the conversion failed, so the pane is built again before the
    // message box appears over it.
    AfterDataChange(QString());
    Error(Q(e.what()));
    return false;
  }
  return true;
}

// Returns false for an address that does not resolve or a node of another type, before anything in
// the window is touched, so AfterDataChange can go on to the ordinary editor. On true the pane is
// complete and the caller must not build a view as well.
bool StdGuiMainWindow::ShowUnitsEditor(const std::string& address) {
  StdNodeRef ref;
  try {
    ref = StdNodeResolver::Resolve(_Open->Standard(), address);
  } catch (const StdEditError&) {
    return false;
  }
  ORKString lateType;
  ref.Node->GetLateType(lateType);
  if (lateType.Str() != "ORKStd_Units") return false;
  // The Units node has no table: a section's table shown before goes with its editor.
  DropTable();
  _RowDrawing->Show(std::nullopt);
  const std::string path = ref.Node->Path().ConvertToUTF8();
  // Holds path by reference, so it may only be used while this function runs; the button's handler
  // below must not capture it.
  auto entry = [this, &path](const char* name) {
    ORKUnicodeString text;
    _Open->Standard().Values()->GetStringValue(path + "/" + name, 1, text);
    return text.ConvertToUTF8();
  };
  // Made without a parent: putting it into the editor column's layout further down gives it one,
  // and with that an owner. The combo boxes and the button are its children and go when it goes.
  auto* editor = new QWidget();
  editor->setObjectName("UnitsEditor");
  auto* form = new QFormLayout(editor);
  form->addRow(new QLabel(tr("The standard's units. OK converts every stored length and angle "
                             "into the units chosen."),
                          editor));
  QComboBox* length = UnitCombo(editor, "LengthUnitCombo", "Length", entry("Length"));
  QComboBox* angle = UnitCombo(editor, "AngleUnitCombo", "Angle", entry("Angle"));
  form->addRow(tr("Length"), length);
  form->addRow(tr("Angle"), angle);
  auto* ok = new QPushButton(tr("Convert"), editor);
  ok->setObjectName("ConvertButton");
  // In a read-only standard the units can still be seen, but neither chosen nor converted.
  ok->setEnabled(!ReadOnly());
  length->setEnabled(!ReadOnly());
  angle->setEnabled(!ReadOnly());
  form->addRow(ok);
  connect(ok, &QPushButton::clicked, this, [this, length, angle] {
    // The conversion rebuilds this editor: it runs after the click has returned.
    const std::string l = length->currentText().toStdString();
    const std::string a = angle->currentText().toStdString();
    // Captures copies of the two texts, not the combo boxes, because ConvertUnits closes the
    // editor that owns them.
    QMetaObject::invokeMethod(
        this, [this, l, a] { ConvertUnits(l, a); }, Qt::QueuedConnection);
  });
  _UnitsEditor = editor;
  _EditorColumn->insertWidget(0, editor);
  _Tree->SetCurrentAddress(address);
  _Placeholder->setVisible(false);
  _EditorArea->setVisible(true);
  Refresh();
  return true;
}

// The payload is decoded and checked for whole rows while the editor is still open, so a drop
// refused at that point does not disturb it. Both that check and the paste report through r, which
// must therefore start out with Ok true.
bool StdGuiMainWindow::DropRows(const std::string& section, const QMimeData& data) {
  if (!ConfirmEditor()) return false;
  const std::string payload = data.data(StdClipboardContent::MimeType).toStdString();
  StdPasteResult r;
  try {
    if (!StdClipboard::Decode(payload).WholeRows)
      r = {false, "only whole rows are dropped on a section: select every column of the rows"};
  } catch (const StdEditError& e) {
    r = {false, e.what()};
  }
  if (r.Ok) {
    CloseEditor();
    r = StdClipboard::Paste(*_Open, section, payload);
  }
  if (!r.Ok) {
    // Refused whole: nothing changed.
    Error(Q(r.Message));
    // Rebuilds the pane only when no view is left, as after CloseEditor. A refusal that came
    // earlier leaves the open view as it is.
    if (!_View) AfterDataChange(QString());
    return false;
  }
  AfterDataChange(Q(r.Message));
  return true;
}

// Merges in up to two passes: the first takes no side and returns the conflicts; if there are any,
// the second runs the whole merge again with a choice for each. Both files are opened before the
// editor is closed, so an unreadable one leaves it standing.
bool StdGuiMainWindow::MergeFrom(const QString& basePath, const QString& theirsPath) {
  using Take = StdStandardMerge::Take;
  if (!ConfirmEditor()) return false;
  try {
    const auto base = StdOpenStandard::OpenFile(basePath.toStdString());
    const auto theirs = StdOpenStandard::OpenFile(theirsPath.toStdString());
    CloseEditor();
    StdMergeResult r = StdStandardMerge::Merge(*base, *_Open, *theirs, Take::None);
    if (!r.Resolved) {
      // Stays empty when the resolver returns nothing or the dialog is not accepted, and both
      // count as cancelling the merge.
      std::optional<std::vector<Take>> each;
      if (_Resolver) {
        each = _Resolver(r.Conflicts);
      } else {
        StdGuiMergeDialog box(r.Conflicts, this);
        if (box.exec() == QDialog::Accepted) each = box.Choices();
      }
      if (!each) {
        AfterDataChange(tr("Merge cancelled: nothing changed"));
        return false;
      }
      r = StdStandardMerge::Merge(*base, *_Open, *theirs, Take::None, *each);
    }
    std::string said = StdStandardMerge::Text(r, Take::None);
    // The status bar gets only the end of the report, from the last "merged from THEIRS" and
    // without its final character. This search depends on the wording StdStandardMerge::Text uses.
    said = said.substr(said.rfind("merged from THEIRS"));
    AfterDataChange(Q(said.substr(0, said.size() - 1)));
  } catch (const StdEditError& e) {
    Error(Q(e.what()));
    if (!_View) AfterDataChange(QString());
    return false;
  }
  return true;
}

void StdGuiMainWindow::AddLibraryActions(QMenu* file) {
  QAction* make = file->addAction(tr("&New standard..."));
  make->setObjectName("actionNewStandard");
  connect(make, &QAction::triggered, this, [this] {
    bool ok = false;
    const QString series = QInputDialog::getItem(
        this, tr("New standard"),
        tr("Every size of a series, with clearance holes in all three classes, tapped holes, "
           "counterbores, countersinks and counterdrills:"),
        {"metric-coarse", "metric-fine", "unc", "unf"}, 0, false, &ok);
    if (!ok) return;
    const QString path =
        _Chooser ? _Chooser(true, QString())
                 : QFileDialog::getSaveFileName(this, tr("Save the new standard as"), QString(),
                                                tr("Standards (*.json);;All files (*)"));
    if (path.isEmpty()) return;
    // Only the series is set; the other options keep their defaults.
    StdNewOptions options;
    options.Series = series.toStdString();
    NewStandard(path, options);
  });
  QAction* sort = file->addAction(tr("Sort section by si&ze"));
  sort->setObjectName("actionSortSection");
  connect(sort, &QAction::triggered, this, [this] {
    const std::string section = CurrentSection();
    if (section.empty()) return Error(tr("Select a hole section (or one of its rows) to sort."));
    SortSection(section);
  });
  QAction* derive = file->addAction(tr("&Recompute from thread size..."));
  derive->setObjectName("actionDeriveSection");
  connect(derive, &QAction::triggered, this, [this] {
    const std::string section = CurrentSection();
    if (section.empty())
      return Error(tr("Select a hole section (or one of its rows) to recompute."));
    bool ok = false;
    // This list is editable, unlike the series list above, so a class that is not among the
    // entries can be typed.
    const QString cls = QInputDialog::getItem(
        this, tr("Recompute from thread size"),
        tr("The clearance class of the holes (threaded rows take their tap drill; rows edited by "
           "hand are listed and kept):"),
        {tr("the section's class folder"), "fine", "medium", "coarse", "close", "normal", "loose"},
        0, true, &ok);
    if (!ok) return;
    // By the time the question is asked the change is already a finished step and this holds its
    // full report. If DeriveSection returns false, the question is skipped.
    QString listing;
    const std::string name = cls.startsWith("the ") ? std::string() : cls.toStdString();
    // The list is shown before the change is kept: No takes it back.
    if (DeriveSection(section, name, false, &listing) &&
        QMessageBox::question(this, tr("Recomputed from thread size"),
                              listing + "\n\n" + tr("Keep these changes?")) != QMessageBox::Yes)
      Undo();
  });
}

// The shared frame for sorting and recomputing: ask about the editor, close it, run change inside
// one history step, then rebuild the window. change returns its report and signals failure by
// throwing StdEditError.
bool StdGuiMainWindow::DataStep(const std::string& text,
                                const std::function<std::string()>& change) {
  if (!ConfirmEditor()) return false;
  try {
    CloseEditor();
    StdHistory& history = _Open->History();
    history.Begin(text);
    std::string summary;
    try {
      summary = change();
    } catch (...) {
      // The step is taken back before the outer handler calls AfterDataChange, so the window is
      // rebuilt from the standard as it was before the change.
      history.Abort();
      throw;
    }
    history.Commit();
    // Shows only the report's last line: for "a\nb" the newline is at 1, so the text from 2, "b",
    // is shown. Without a newline rfind gives npos, which plus 1 wraps to 0 and keeps the whole
    // text.
    AfterDataChange(Q(summary.substr(summary.rfind('\n') + 1)));
  } catch (const StdEditError& e) {
    AfterDataChange(QString());
    Error(Q(e.what()));
    return false;
  }
  return true;
}

bool StdGuiMainWindow::SortSection(const std::string& section) {
  // The shortened section name is only for the history's label; the sort itself gets the full one.
  return DataStep("size order of " + StdSafeText::Cut(section),
                  [&] { return StdSizeOrder::Sort(*_Open, section); });
}

// listing receives the whole report, while the status bar shows only its last line. It is left
// untouched when the user cancels or Derive throws.
bool StdGuiMainWindow::DeriveSection(const std::string& section, const std::string& className,
                                     bool includeEdited, QString* listing) {
  return DataStep("diameters of " + StdSafeText::Cut(section) + " from thread sizes", [&] {
    std::string said = StdClassDeriver::Derive(*_Open, section, className, includeEdited);
    if (listing) *listing = Q(said);
    return said;
  });
}

// Asks about the editor's values first and then about the unsaved standard; a cancel at either
// question stops before any file is made.
bool StdGuiMainWindow::NewStandard(const QString& path, const StdNewOptions& options) {
  if (!ConfirmEditor() || !ConfirmStandard(tr("making a new standard"))) return false;
  try {
    if (QFileInfo::exists(path))
      throw StdEditError(StdEditError::BadInput,
                         path.toStdString() + " exists: a new standard goes into a new file");
    std::unique_ptr<StdOpenStandard> made = StdStandardMaker::Make(options);
    made->SaveTo(path.toStdString());
    made.reset();
    // The window takes the standard as read back from the new file, not the object that was made.
    // If making, saving or opening throws, Adopt is not reached and the present standard stays
    // open.
    Adopt(StdOpenStandard::OpenFile(path.toStdString()), path);
  } catch (const StdEditError& e) {
    Error(Q(e.what()));
    return false;
  }
  return true;
}
