#include "BenchMemory.h"

#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <fstream>

#include "BenchDocument.h"
#include "ORKStandard.h"
#include "StdFileLoader.h"
#include "StdFileWriter.h"
#include "StdStoreBuilder.h"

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

BenchMemory::Figures BenchMemory::Measure(int rows, std::string& text) {
  Figures f;
  f.Rows = rows;
  {
    StdDocument doc = BenchDocument::Make(rows);
    f.Cells = BenchDocument::CellCount(doc);
    f.RawBytes = BenchDocument::RawBytes(doc);
    text = StdFileWriter::Write(doc);
  }
  f.FileBytes = static_cast<long long>(text.size());
  malloc_trim(0);
  f.RssBefore = StatusField("VmRSS");
  ORKStandard* standard = nullptr;
  long long heapBefore = 0;
  {
    StdLoadedFile file = StdFileLoader::LoadText(text, "bench.json");
    heapBefore = HeapInUse();
    standard = StdStoreBuilder::Build(file.Document, file.Label);
    f.HeapBytes = HeapInUse() - heapBefore;
  }
  malloc_trim(0);
  f.RssAfter = StatusField("VmRSS");
  f.PeakRss = StatusField("VmHWM");
  f.TableBytes = static_cast<long long>(standard->Values()->CellBytes());
  standard->Release();
  return f;
}

void BenchMemory::Print(const Figures& f) {
  const double mb = 1024.0 * 1024.0;
  std::printf("memory of a loaded standard of 5 x %d rows (%lld cells):\n", f.Rows, f.Cells);
  std::printf("  file %.1f MB, cells as raw values %.1f MB (%.2f bytes per cell)\n",
              f.FileBytes / mb, f.RawBytes / mb,
              static_cast<double>(f.RawBytes) / static_cast<double>(f.Cells));
  std::printf(
      "  heap held by the standard %.1f MB (%.2f bytes per cell), of which cells and texts %.1f "
      "MB\n",
      f.HeapBytes / mb, static_cast<double>(f.HeapBytes) / static_cast<double>(f.Cells),
      f.TableBytes / mb);
  std::printf("  resident %.1f MB before loading, %.1f MB loaded; peak resident size %.1f MB\n",
              f.RssBefore / mb, f.RssAfter / mb, f.PeakRss / mb);
}
