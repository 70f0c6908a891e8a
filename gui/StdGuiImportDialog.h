#pragma once
// An import into a hole section as one dialog box: how rows are matched, each of the file's
// headers beside the section's column it feeds (chosen from a list, or left out), and the first
// rows as they would be stored, in the standard's units, with what would be added, changed and
// left. OK is offered only for a plan without an error; Cancel (or Escape) imports nothing.
#include <QCoreApplication>
#include <QDialog>
#include <string>
#include <vector>

#include "StdCsvImport.h"

class QComboBox;
class QLabel;
class QTableWidget;
class StdOpenStandard;

class StdGuiImportDialog : public QDialog {
  // The window's words are translated under this class's name (no moc here).
  Q_DECLARE_TR_FUNCTIONS(StdGuiImportDialog)

 public:
  // Throws StdEditError when the text is no CSV (its header cannot be read).
  StdGuiImportDialog(const StdOpenStandard& open, const std::string& section,
                     const std::string& label, std::string csv, QWidget* parent);

  // The mode and the headers' columns chosen, as stdedit's --mode, --map and --ignore.
  StdImportOptions Options() const;
  // What OK would do, or why it cannot.
  QString Summary() const;
  QComboBox* Mode() const { return _Mode; }
  QComboBox* Empty() const { return _Empty; }
  // The list of the file's header (from 0).
  QComboBox* ColumnOf(int header) const { return _Columns[static_cast<std::size_t>(header)]; }
  QTableWidget* Preview() const { return _Preview; }

 private:
  void Replan();

  const StdOpenStandard& _Open;
  std::string _Section;
  std::string _Label;
  std::string _Csv;
  std::vector<std::string> _Headers;
  QComboBox* _Mode = nullptr;
  QComboBox* _Empty = nullptr;
  std::vector<QComboBox*> _Columns;
  QTableWidget* _Preview = nullptr;
  QLabel* _Summary = nullptr;
  QPushButton* _OK = nullptr;
};
