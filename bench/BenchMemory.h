#pragma once
// What a loaded standard costs in memory: the heap it holds once built (the loader's document
// gone), the process's resident size, and the cells' own size as raw values.
#include <string>

class BenchMemory {
 public:
  struct Figures {
    int Rows = 0;              // in each hole section
    long long Cells = 0;       // cells of the hole sections
    long long RawBytes = 0;    // their values raw: 8 a real, 4 an integer, a text its bytes
    long long FileBytes = 0;   // the file's text
    long long HeapBytes = 0;   // heap held by the loaded standard
    long long TableBytes = 0;  // of which the value table's cells and text arenas
    long long RssBefore = 0;   // resident size before loading (bytes)
    long long RssAfter = 0;    // resident size with the standard loaded
    long long PeakRss = 0;     // the process's peak resident size after loading
  };

  // Generates the file's text (kept for the load and save benchmarks), loads it and measures.
  static Figures Measure(int rows, std::string& text);
  static void Print(const Figures& f);

 private:
  static long long HeapInUse();
  static long long StatusField(const char* field);  // from /proc/self/status, in bytes
};
