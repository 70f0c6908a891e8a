/*
 * Measures one generated standard twice: as heap held in this process, and as the resident size of
 * a child process opening the same file. Measure writes the text to a temporary file, lets
 * OfFreshProcess run this same executable on it, then opens it here between two heap readings.
 * LoadAndReport is the child's side: its printed line is what the parent scans, so the order and
 * format of the three numbers must change in both together.
 */
#include "BenchMemory.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "BenchDocument.h"
#include "ORKStandard.h"
#include "StdOpenStandard.h"

long long BenchMemory::HeapInUse() {
  // Large blocks that malloc maps directly are counted in hblkhd and not in uordblks, so the sum
  // is needed.
  struct mallinfo2 m = mallinfo2();
  return static_cast<long long>(m.uordblks + m.hblkhd);
}

long long BenchMemory::StatusField(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::size_t n = std::strlen(field);
  // The colon check stops a field from matching a longer name that begins with it. The value is
  // given in kB: "VmRSS: 2048 kB" gives 2048 * 1024 = 2097152.
  while (std::getline(in, line))
    if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
      return std::stoll(line.substr(n + 1)) * 1024;
  return -1;
}

std::string BenchMemory::WriteTemporary(const std::string& name, const std::string& text) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("torvex-bench-" + std::to_string(getpid()) + "-" + name))
                               .string();
  std::ofstream out(path, std::ios::binary);
  out << text;
  return path;
}

int BenchMemory::LoadAndReport(const std::string& path) {
  try {
    const long long base = StatusField("VmRSS");
    std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenFile(path);
    const long long peak = StatusField("VmHWM");
    // Hands the load's freed memory back to the kernel, so the last figure is nearer what the open
    // standard holds. The peak is already read, and open must stay alive until the print.
    malloc_trim(0);
    std::printf("%lld %lld %lld\n", base, peak, StatusField("VmRSS"));
    return 0;
  } catch (...) {
    return 2;
  }
}

bool BenchMemory::OfFreshProcess(const std::string& path, long long& base, long long& peak,
                                 long long& after) {
  base = peak = after = -1;
  // The parent's pid is spelled out because popen goes through a shell, where /proc/self would no
  // longer mean this program.
  const std::string command =
      "/proc/" + std::to_string(getpid()) + "/exe --load-memory '" + path + "'";
  FILE* child = popen(command.c_str(), "r");
  if (!child) return false;
  const bool read = std::fscanf(child, "%lld %lld %lld", &base, &peak, &after) == 3;
  // pclose waits for the child; its exit code 2 makes the result false even if numbers were read.
  return pclose(child) == 0 && read;
}

void BenchMemory::ResetPeak() {
  // The kernel resets the high-water mark on "5".
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
}

BenchMemory::Figures BenchMemory::Measure(int rows, std::string& text) {
  Figures f;
  f.Rows = rows;
  text = BenchDocument::Text(rows, f.Cells, f.RawBytes);
  f.FileBytes = static_cast<long long>(text.size());
  const std::string path = WriteTemporary("memory.json", text);
  OfFreshProcess(path, f.RssBase, f.PeakRss, f.RssAfter);
  malloc_trim(0);
  // The generated text is already on the heap here, so the difference below leaves it out.
  const long long heapBefore = HeapInUse();
  // Opened from a file, as a session opens one (the file's pages are the kernel's, not ours).
  std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenFile(path);
  f.HeapBytes = HeapInUse() - heapBefore;
  f.TableBytes = static_cast<long long>(open->Standard().Values()->CellBytes());
  std::filesystem::remove(path);
  return f;
}

void BenchMemory::Print(const Figures& f) {
  const double mb = 1024.0 * 1024.0;
  std::printf("memory of a loaded standard of 5 x %d rows (%lld cells):\n", f.Rows, f.Cells);
  std::printf("  file %.1f MB, cells as raw values %.1f MB (%.2f bytes per cell)\n",
              f.FileBytes / mb, f.RawBytes / mb,
              static_cast<double>(f.RawBytes) / static_cast<double>(f.Cells));
  std::printf(
      "  heap held by the open standard %.1f MB (%.2f bytes per cell), of which cells and texts "
      "%.1f MB\n",
      f.HeapBytes / mb, static_cast<double>(f.HeapBytes) / static_cast<double>(f.Cells),
      f.TableBytes / mb);
  if (f.PeakRss < 0) {
    std::printf("  a fresh process could not open the file: no resident figures\n");
    return;
  }
  std::printf(
      "  a process opening it: %.1f MB before, %.1f MB open (+x%.2f the file), peak %.1f MB "
      "(+x%.2f)\n",
      f.RssBase / mb, f.RssAfter / mb, Resident(f), f.PeakRss / mb, Peak(f));
}
