/*
 * Lets a person set up a CSV import and see its outcome before accepting it. The constructor reads
 * the file's headers and preselects a column for each one. After that, a change in any of the
 * lists runs Replan, which collects the choices through Options, plans the import anew and shows
 * either the first rows and the counts or the error. The dialog itself stores nothing in the
 * standard, which it holds by reference and which must outlive it.
 */
#include "StdGuiImportDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ORKStandard.h"
#include "StdCsvReader.h"
#include "StdDataColumns.h"
#include "StdEditError.h"
#include "StdOpenStandard.h"
#include "StdSectionColumns.h"

namespace {
QString Q(const std::string& text) { return QString::fromStdString(text); }

constexpr int kPreviewRows = 5;

// "Diameter [in]": "Diameter", the name a header gives without its unit.
std::string WithoutUnit(const std::string& header) {
  // The last bracket decides: "Size [A] [mm]" gives "Size [A]", and "[mm]" alone gives an empty
  // name.
  const std::size_t open = header.rfind('[');
  std::string name = open == std::string::npos ? header : header.substr(0, open);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

// Here c counts from 1, one more than the index of the matching StdSectionColumn. Types other than
// text and integer are read as reals.
QString CellText(const StdSectionColumn& column, const ORKStandardSectionRows& rows, int row,
                 int c) {
  switch (rows.ColumnType(c)) {
    case ORKStdValueType_Text:
      return Q(std::string(rows.Text(row, c)));
    case ORKStdValueType_Integer:
      return Q(StdSectionColumns::Format(column, rows.Integer(row, c)));
    default:
      return Q(StdSectionColumns::Format(column, rows.Real(row, c)));
  }
}
}  // namespace

StdGuiImportDialog::StdGuiImportDialog(const StdOpenStandard& open, const std::string& section,
                                       const std::string& label, std::string csv, QWidget* parent)
    : QDialog(parent), _Open(open), _Section(section), _Label(label), _Csv(std::move(csv)) {
  setObjectName("ImportDialog");
  setWindowTitle(tr("Import %1 into %2").arg(Q(label), Q(section)));
  // Reads the member because the parameter has been moved from. Only the first record, the
  // headers, is used here; Replan hands the whole text to the planner.
  const std::vector<StdCsvRecord> records = StdCsvReader::Read(_Csv, _Label);
  for (const StdCsvField& f : records.front().Fields) _Headers.push_back(f.Text);
  const StdDataColumns columns = StdDataColumns::Of(open, section);
  const std::string panel = StdSectionColumns::PanelOf(columns.LateType);

  auto* column = new QVBoxLayout(this);
  auto* how = new QFormLayout();
  _Mode = new QComboBox(this);
  _Mode->setObjectName("ImportMode");
  // The second argument is the key that Options reads back, so the choice does not depend on the
  // translated text.
  _Mode->addItem(tr("Rows by name (merge)"), "merge");
  _Mode->addItem(tr("Exactly the file's rows (replace)"), "replace");
  _Mode->addItem(tr("Every row added (append)"), "append");
  how->addRow(tr("&Rows:"), _Mode);
  _Empty = new QComboBox(this);
  _Empty->setObjectName("ImportEmpty");
  _Empty->addItem(tr("Left as they were (keep)"), "keep");
  _Empty->addItem(tr("Stored as 0 or no text (clear)"), "clear");
  _Empty->addItem(tr("Refused (refuse)"), "refuse");
  how->addRow(tr("&Empty cells:"), _Empty);
  column->addLayout(how);

  // The file's headers beside our columns, by the label a person reads or the name a file uses.
  auto* map = new QGroupBox(tr("The file's columns"), this);
  auto* form = new QFormLayout(map);
  for (std::size_t h = 0; h < _Headers.size(); ++h) {
    auto* choice = new QComboBox(map);
    choice->setObjectName(QString("ImportColumn%1").arg(h));
    choice->addItem(tr("(left out)"), QString());
    for (const StdDataColumn& c : columns.Columns)
      choice->addItem(Q(StdSectionColumns::Label(panel, c.Name)), Q(c.Name));
    // The result serves as a list index as it stands, because "(left out)" takes place 0: the
    // section's third column is entry 3.
    const int found = columns.Find(WithoutUnit(_Headers[h]));
    choice->setCurrentIndex(found);  // 0, "(left out)", when no column has that name
    form->addRow(Q(_Headers[h]), choice);
    _Columns.push_back(choice);
    // Connected after the preselection, so filling the list does not start Replan, which needs the
    // preview, summary and OK button made further down.
    connect(choice, &QComboBox::currentIndexChanged, this, [this] { Replan(); });
  }
  column->addWidget(map);

  _Preview = new QTableWidget(this);
  _Preview->setObjectName("ImportPreview");
  _Preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
  _Preview->setFocusPolicy(Qt::NoFocus);
  column->addWidget(_Preview, 1);
  _Summary = new QLabel(this);
  _Summary->setObjectName("ImportSummary");
  _Summary->setWordWrap(true);
  column->addWidget(_Summary);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  _OK = buttons->button(QDialogButtonBox::Ok);
  _OK->setObjectName("ImportOK");
  _OK->setText(tr("&Import"));
  _OK->setDefault(true);
  // An auto-default Cancel would take over as default button while it has the focus; this way
  // Enter there still means Import.
  buttons->button(QDialogButtonBox::Cancel)->setAutoDefault(false);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  column->addWidget(buttons);
  connect(_Mode, &QComboBox::currentIndexChanged, this, [this] { Replan(); });
  connect(_Empty, &QComboBox::currentIndexChanged, this, [this] { Replan(); });
  _Mode->setFocus();
  resize(720, 520);
  // The first plan has to wait until all widgets exist; it also decides whether OK starts enabled.
  Replan();
}

StdImportOptions StdGuiImportDialog::Options() const {
  StdImportOptions options;
  options.How = StdImportOptions::ModeOf(_Mode->currentData().toString().toStdString());
  options.Cells = StdImportOptions::EmptyOf(_Empty->currentData().toString().toStdString());
  // _Headers and _Columns run in parallel, and each header ends up in either Ignore or Map. It is
  // passed as the file spells it, unit included: "Diameter [in]" is mapped, not "Diameter".
  for (std::size_t h = 0; h < _Headers.size(); ++h) {
    const std::string to = _Columns[h]->currentData().toString().toStdString();
    if (to.empty())
      options.Ignore.push_back(_Headers[h]);
    else
      options.Map.emplace_back(_Headers[h], to);
  }
  return options;
}

QString StdGuiImportDialog::Summary() const { return _Summary->text(); }

void StdGuiImportDialog::Replan() {
  StdImportPlan plan;
  try {
    plan = StdCsvImport::Plan(_Open, _Section, _Csv, _Label, Options());
  } catch (const StdEditError& e) {
    // Clearing drops the cells and headings but keeps the table's size, so both counts are set to
    // 0 as well. Otherwise the grid of an earlier plan would stay beside the error.
    _Preview->clear();
    _Preview->setRowCount(0);
    _Preview->setColumnCount(0);
    _Summary->setText(Q(e.what()));
    _Summary->setStyleSheet("color: #c62828;");
    _OK->setEnabled(false);
    return;
  }
  ORKStandard& standard = _Open.Standard();
  const std::vector<StdSectionColumn> columns = StdSectionColumns::Of(standard, plan.Section);
  // A plan with 3 entries in First shows 3 rows, one with 40 shows 5.
  const int rows = std::min<int>(kPreviewRows, static_cast<int>(plan.First.size()));
  _Preview->clear();
  _Preview->setColumnCount(static_cast<int>(columns.size()) + 1);
  _Preview->setRowCount(rows);
  QStringList heads{tr("Will be")};
  for (const StdSectionColumn& c : columns)
    heads << (c.Unit.empty() ? Q(c.Title) : Q(c.Title + " (" + c.Unit + ")"));
  _Preview->setHorizontalHeaderLabels(heads);
  for (int r = 0; r < rows; ++r) {
    // The entry's own Row, not r, tells which row of plan.Rows holds the values.
    const StdImportPlan::Filled& filled = plan.First[static_cast<std::size_t>(r)];
    _Preview->setItem(r, 0, new QTableWidgetItem(filled.Added ? tr("added") : tr("changed")));
    // Ends at the shorter of the two column lists. The c + 1 is needed twice: the table's column 0
    // holds "added" or "changed", and the planned rows count their columns from 1.
    for (std::size_t c = 0; c < columns.size() && static_cast<int>(c) < plan.Rows.Columns(); ++c)
      _Preview->setItem(r, static_cast<int>(c) + 1,
                        new QTableWidgetItem(
                            CellText(columns[c], plan.Rows, filled.Row, static_cast<int>(c) + 1)));
  }
  _Preview->resizeColumnsToContents();
  // Counted as diff counts them, as the import's report does.
  const StdImportReport& report = plan.Report;
  _Summary->setText(tr("%1 added, %2 changed, %3 left as they are, %4 removed")
                        .arg(report.Added)
                        .arg(report.Changed)
                        .arg(report.Unchanged)
                        .arg(report.Removed));
  // Takes away the red that an earlier error may have left.
  _Summary->setStyleSheet(QString());
  _OK->setEnabled(true);
}
