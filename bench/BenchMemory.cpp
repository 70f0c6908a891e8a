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
  struct mallinfo2 m = mallinfo2();
  return static_cast<long long>(m.uordblks + m.hblkhd);
}

long long BenchMemory::StatusField(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::size_t n = std::strlen(field);
  while (std::getline(in, line))
    if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
      return std::stoll(line.substr(n + 1)) * 1024;
  return -1;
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
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("torvex-bench-memory-" + std::to_string(getpid()) + ".json"))
                               .string();
  {
    std::ofstream out(path, std::ios::binary);
    out << text;
  }
  malloc_trim(0);
  f.RssBefore = StatusField("VmRSS");
  ResetPeak();
  const long long heapBefore = HeapInUse();
  // Opened from a file, as a session opens one (the file's pages are the kernel's, not ours).
  std::unique_ptr<StdOpenStandard> open = StdOpenStandard::OpenFile(path);
  f.HeapBytes = HeapInUse() - heapBefore;
  f.PeakRss = StatusField("VmHWM");
  malloc_trim(0);
  f.RssAfter = StatusField("VmRSS");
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
  std::printf(
      "  resident %.1f MB before loading, %.1f MB open (+%.2f x the file); peak %.1f MB (+%.2f x "
      "the file)\n",
      f.RssBefore / mb, f.RssAfter / mb, Resident(f), f.PeakRss / mb, Peak(f));
}
