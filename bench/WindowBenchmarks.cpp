// The window as a person waits on it, offscreen, each timed to the next paint of the view that
// shows the change: one cell of a hole section's table edited (the row's panel commits it), that
// edit undone and redone from the Edit menu, at 1,000 and 100,000 rows a section; and a file
// opened to the window's first paint of its tree, beside what the command line's check of the
// same file does (read, load, check).
#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTableView>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "BenchDocument.h"
#include "BenchEditor.h"
#include "BenchPanels.h"
#include "BenchSuite.h"
#include "StdFileWriter.h"
#include "StdGuiMainWindow.h"
#include "StdGuiStandardTree.h"
#include "StdGuiTableModel.h"
#include "StdGuiTableView.h"
#include "StdHistory.h"
#include "StdOpenStandard.h"
#include "StdSectionTable.h"
#include "StdStandardChecker.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr const char* kKey = "CounterBoredHoleValues";
constexpr int kWaitMs = 20000;  // a paint that takes longer than this is not coming

QApplication* gApp = nullptr;

QApplication& App() {
  static int argc = 1;
  static char name[] = "torvex_bench";
  static char* argv[] = {name, nullptr};
  if (gApp) return *gApp;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // The offscreen platform's notes on window hints would drown the figures.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg && type != QtWarningMsg)
      std::fprintf(stderr, "%s\n", qPrintable(text));
  });
  gApp = new QApplication(argc, argv);
  return *gApp;
}

// Counts the paint events of one widget.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget* widget) : _Widget(widget) { widget->installEventFilter(this); }
  ~PaintWatch() override {
    if (_Widget) _Widget->removeEventFilter(this);
  }
  PaintWatch(const PaintWatch&) = delete;
  PaintWatch& operator=(const PaintWatch&) = delete;

  // Runs the event loop until the widget was painted again; false when no paint came.
  bool Next() {
    const int before = _Paints;
    QElapsedTimer waited;
    waited.start();
    while (_Paints == before) {
      if (waited.elapsed() > kWaitMs) return false;
      QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
  }

 private:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == _Widget && event->type() == QEvent::Paint) ++_Paints;
    return false;
  }
  QPointer<QWidget> _Widget;
  int _Paints = 0;
};

void Settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

// The generated standard as a file, one a size for the whole run.
const std::string& FileFor(int rows) {
  static std::map<int, std::string> files;
  std::string& path = files[rows];
  if (path.empty()) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "torvex-bench-window";
    std::filesystem::create_directories(dir);
    path = (dir / ("bench-" + std::to_string(rows) + ".json")).string();
    std::ofstream(path, std::ios::binary) << StdFileWriter::Write(BenchDocument::Make(rows));
  }
  return path;
}

// A window over the file with the counterbored section's management panel and table open.
struct OpenWindow {
  std::unique_ptr<StdGuiMainWindow> Window;
  StdGuiTableView* Table = nullptr;
  int Column = -1;

  explicit OpenWindow(int rows) {
    App();
    Window = std::make_unique<StdGuiMainWindow>(StdOpenStandard::OpenFile(FileFor(rows)));
    Window->show();
    Settle();
    if (!Window->SelectNode(BenchDocument::SectionPath(kKey))) return;
    Settle();
    Table = Window->Table();
    if (!Table) return;
    const auto& columns = Table->Table().Columns();
    for (std::size_t c = 0; c < columns.size(); ++c)
      if (columns[c].Name == "CounterBoreDiameter") Column = static_cast<int>(c);
  }
  ~OpenWindow() {
    Window.reset();
    Settle();
  }
  OpenWindow(const OpenWindow&) = delete;
  OpenWindow& operator=(const OpenWindow&) = delete;

  bool Ready() const { return Table && Column >= 0; }
  // Enter on the first row's cell, as the table's editor hands it to the model.
  bool Edit(const char* text) const {
    StdGuiTableModel& model = Table->Model();
    return model.setData(model.index(0, Column), QString(text), Qt::EditRole);
  }
};

void WindowEdit(benchmark::State& state, int rows) {
  OpenWindow w(rows);
  if (!w.Ready()) return state.SkipWithError("no table for the section");
  PaintWatch paints(w.Table->View()->viewport());
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    if (!w.Edit(flip ? "10.5" : "11")) return state.SkipWithError("the edit was refused");
    if (!paints.Next()) return state.SkipWithError("the table was not painted again");
  }
}

// One edit, then its undo and redo through the window; each figure times its own half.
void WindowUndo(benchmark::State& state, int rows, bool timeRedo) {
  OpenWindow w(rows);
  if (!w.Ready()) return state.SkipWithError("no table for the section");
  PaintWatch paints(w.Table->View()->viewport());
  if (!w.Edit("12.25") || !paints.Next()) return state.SkipWithError("the edit was refused");
  for (auto _ : state) {
    const auto start = Clock::now();
    const bool undone = w.Window->Undo() && paints.Next();
    const auto mid = Clock::now();
    const bool redone = w.Window->Redo() && paints.Next();
    const auto end = Clock::now();
    state.SetIterationTime(
        std::chrono::duration<double>(timeRedo ? end - mid : mid - start).count());
    if (!undone || !redone) return state.SkipWithError("no undo or redo, or no paint after it");
    if (w.Window->Table() != w.Table) return state.SkipWithError("the table was rebuilt");
  }
}

// The file opened to the first paint of the window's tree.
void WindowOpen(benchmark::State& state, int rows) {
  App();
  const std::string& path = FileFor(rows);
  for (auto _ : state) {
    const auto start = Clock::now();
    auto window = std::make_unique<StdGuiMainWindow>(StdOpenStandard::OpenFile(path));
    PaintWatch paints(window->Tree()->viewport());
    window->show();
    const bool painted = paints.Next();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    window.reset();
    Settle();
    if (!painted) return state.SkipWithError("the tree was not painted");
  }
}

// What `stdedit check FILE` does before it prints.
void CheckFile(benchmark::State& state, int rows) {
  const std::string& path = FileFor(rows);
  for (auto _ : state) {
    std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenFile(path);
    benchmark::DoNotOptimize(StdStandardChecker::Check(open->Document(), open->Standard()));
  }
}
}  // namespace

void RegisterWindowBenchmarks() {
  if (!BenchEditor::HasFactory("ORKStd_CounterBoredHoleFormat")) {
    std::printf("SKIP window: no editor factory for the counterbored section\n");
    return;
  }
  for (int rows : {1000, kBenchFileRows}) {
    const std::string n = "/" + std::to_string(rows);
    benchmark::RegisterBenchmark(("WindowEdit" + n).c_str(), WindowEdit, rows)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.05)
        ->Repetitions(kBenchWaitRepetitions);
    for (bool redo : {false, true})
      benchmark::RegisterBenchmark(((redo ? "WindowRedo" : "WindowUndo") + n).c_str(), WindowUndo,
                                   rows, redo)
          ->Unit(benchmark::kMillisecond)
          ->MinTime(0.05)
          ->UseManualTime()
          ->Repetitions(kBenchWaitRepetitions);
  }
  const std::string n = "/" + std::to_string(kBenchFileRows);
  benchmark::RegisterBenchmark(("WindowOpen" + n).c_str(), WindowOpen, kBenchFileRows)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1)
      ->UseManualTime()
      ->Repetitions(kBenchWaitRepetitions);
  benchmark::RegisterBenchmark(("CheckFile" + n).c_str(), CheckFile, kBenchFileRows)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1)
      ->Repetitions(kBenchWaitRepetitions);
}

namespace {
long ResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6) * 1024;
  return -1;
}
}  // namespace

int OpenWindowOnce(const std::string& path) {
  App();
  const auto start = Clock::now();
  int status = 0;
  {
    std::unique_ptr<StdGuiMainWindow> window;
    try {
      window = std::make_unique<StdGuiMainWindow>(StdOpenStandard::OpenFile(path));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
      return 2;
    }
    PaintWatch paints(window->Tree()->viewport());
    window->show();
    if (paints.Next()) {
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      std::printf("first paint %.1f ms, resident %ld bytes\n", ms, ResidentBytes());
    } else {
      std::fprintf(stderr, "the tree was not painted\n");
      status = 2;
    }
  }
  EndWindowBenchmarks();
  return status;
}

void EndWindowBenchmarks() {
  // Before the statics Qt's own globals need go at exit.
  delete gApp;
  gApp = nullptr;
}
