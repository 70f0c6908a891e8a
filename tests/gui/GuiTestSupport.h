#pragma once
// What the window's tests share: one QApplication (offscreen unless the environment says
// otherwise) and the loaded module for the whole program, a person's input on widgets, and a
// person answering the message boxes the window or the toolkit opens.
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <string>
#include <vector>

class QAbstractSpinBox;
class QLineEdit;
class QWidget;
class StdGuiStandardTree;

namespace GuiTest {
// What Qt complained about (warnings and worse); a window test expects none.
struct QtMessages {
  static QStringList& Warnings();
  static void Record(QtMsgType type, const QMessageLogContext& context, const QString& text);
};

// A copy of a bundled standard in a fresh temporary folder, removed with the object.
class TempStandard {
 public:
  explicit TempStandard(const std::string& bundled);
  ~TempStandard();
  const std::string& Path() const { return _Path; }
  std::string Folder() const { return _Folder; }

 private:
  std::string _Folder, _Path;
};

// Answers the message boxes that open while it lives, in order, with the given buttons; the
// ones beyond the list are closed with Escape and counted as unexpected.
class MessageBoxes {
 public:
  explicit MessageBoxes(std::vector<QMessageBox::StandardButton> answers);
  ~MessageBoxes();
  const QStringList& Texts() const { return _Texts; }
  const QStringList& Titles() const { return _Titles; }
  int Unexpected() const { return _Unexpected; }

 private:
  void Poll();
  std::vector<QMessageBox::StandardButton> _Answers;
  QStringList _Texts, _Titles;
  int _Unexpected = 0;
  QTimer _Timer;
};

// Clicks the tree's item of a node; false when the tree has no such node.
bool ClickNode(StdGuiStandardTree& tree, const std::string& address);
// Selects all of the field and types text, then Enter for a spin box.
void TypeInto(QAbstractSpinBox& box, const QString& text);
void TypeInto(QLineEdit& line, const QString& text);
void Click(QWidget& widget);
// Lets queued events (deferred deletes, shows) run.
void Settle();
}  // namespace GuiTest
