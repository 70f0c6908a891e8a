/*
 * Sets up one Qt application for the whole test run and lets tests act on its widgets as a user
 * would. A global environment, registered during static initialisation, creates the application
 * before the first test and deletes it after the last, while Qt's warnings gather in one shared
 * list. The click and typing helpers send mouse and key events and then drain the event queue, so
 * a test can check the result at once. Modal message boxes block the code that opened them, so a
 * timer polls for them and presses the prepared answers in order.
 */
#include "GuiTestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "ORKMsgCatalog.h"
#include "StdGuiStandardTree.h"
#include "StdMessageCatalog.h"
#include "StdModuleLoader.h"

namespace fs = std::filesystem;

namespace {
class GuiEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    // The environment variables must be set before the application is constructed, since Qt picks
    // its platform plugin there. Values the caller has set for the platform and runtime folder are
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
      _Runtime = (fs::temp_directory_path() / "ork-gui-runtime-XXXXXX").string();
      if (mkdtemp(_Runtime.data())) qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(_Runtime));
    }
    // What the window remembers between runs goes to a folder of the tests' own.
    _Config = (fs::temp_directory_path() / "ork-gui-config-XXXXXX").string();
    if (mkdtemp(_Config.data())) qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(_Config));
    qInstallMessageHandler(&GuiTest::QtMessages::Record);
    // Static because QApplication keeps references to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "gui_tests";
    static char* argv[] = {name, nullptr};
    _App = new QApplication(argc, argv);
    // Numbers as the C locale writes them, whatever the user's: a test of another locale sets it.
    QLocale::setDefault(QLocale::c());
    StdMessageCatalog::Install();  // as the program does: its words from the catalogs
    StdModuleLoader::Load(ORK_MODULE_PATH);
  }
  // The application goes first, so nothing of it still uses the folders when they are removed.
  void TearDown() override {
    delete _App;
    _App = nullptr;
    std::error_code ignored;
    if (!_Runtime.empty()) fs::remove_all(_Runtime, ignored);
    if (!_Config.empty()) fs::remove_all(_Config, ignored);
  }

 private:
  QApplication* _App = nullptr;
  std::string _Runtime;
  std::string _Config;
};

// googletest takes ownership of the environment; the constant exists only so that the registration
// runs before main.
[[maybe_unused]] testing::Environment* const kEnvironment =
    testing::AddGlobalTestEnvironment(new GuiEnvironment);
}  // namespace

namespace GuiTest {
QStringList& QtMessages::Warnings() {
  static QStringList warnings;
  return warnings;
}

void QtMessages::Record(QtMsgType type, const QMessageLogContext&, const QString& text) {
  // The offscreen platform says what it cannot do; that is no fault of the window.
  if (text.contains("This plugin does not support")) return;
  if (type != QtDebugMsg && type != QtInfoMsg) Warnings() << text;
}

TempStandard::TempStandard(const std::string& bundled) {
  std::string pattern = (fs::temp_directory_path() / "ork-gui-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  _Folder = pattern;
  _Path = (fs::path(_Folder) / bundled).string();
  fs::copy_file(fs::path(ORK_STANDARDS) / bundled, _Path);
}

TempStandard::~TempStandard() {
  std::error_code ignored;
  fs::remove_all(_Folder, ignored);
}

MessageBoxes::MessageBoxes(std::vector<QMessageBox::StandardButton> answers)
    : _Answers(std::move(answers)) {
  QObject::connect(&_Timer, &QTimer::timeout, [this] { Poll(); });
  _Timer.start(15);
}

MessageBoxes::~MessageBoxes() { _Timer.stop(); }

void MessageBoxes::Poll() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box || !box->isVisible()) return;
  _Texts << box->text();
  _Titles << box->windowTitle();
  // A box nobody prepared for is counted and rejected, as leaving it open would hang the test.
  if (_Answers.empty()) {
    ++_Unexpected;
    box->reject();
    return;
  }
  const QMessageBox::StandardButton answer = _Answers.front();
  _Answers.erase(_Answers.begin());
  if (QAbstractButton* button = box->button(answer))
    button->click();
  else
    box->reject();
}

bool ClickNode(StdGuiStandardTree& tree, const std::string& address) {
  const QModelIndex item = tree.IndexOf(address);
  if (!item.isValid()) return false;
  // An item under a collapsed parent has no visible rectangle, so every ancestor is opened before
  // the click position is computed.
  for (QModelIndex p = item.parent(); p.isValid(); p = p.parent()) tree.expand(p);
  tree.scrollTo(item);
  const QRect rect = tree.visualRect(item);
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
  Settle();
  return true;
}

// Selecting everything makes the typed text replace the old value, and Return makes the spin box
// take it.
void TypeInto(QAbstractSpinBox& box, const QString& text) {
  box.setFocus();
  box.selectAll();
  QTest::keyClicks(&box, text);
  QTest::keyClick(&box, Qt::Key_Return);
  Settle();
}

void TypeInto(QLineEdit& line, const QString& text) {
  line.setFocus();
  line.selectAll();
  QTest::keyClicks(&line, text);
  Settle();
}

void Click(QWidget& widget) {
  QPoint at = widget.rect().center();
  // A radio button answers a click on its indicator or text only.
  if (auto* radio = qobject_cast<QRadioButton*>(&widget)) {
    QStyleOptionButton option;
    option.initFrom(radio);
    at = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio).center();
  }
  QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, at);
  Settle();
}

// Handling one event may post others, hence several rounds. Deferred deletions are sent explicitly
// because processEvents alone does not carry out those posted at the current loop level.
void Settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}
}  // namespace GuiTest
