#pragma once
// What a loaded standard costs in memory: the heap it holds once opened from a file the way a
// session opens one (the rows in the host's table only), the resident size it adds, and the peak
// the load reached, beside the file's size and the cells' raw size.
#include <string>

class BenchMemory {
 public:
  struct Figures {
    int Rows = 0;              // in each hole section
    long long Cells = 0;       // cells of the hole sections
    long long RawBytes = 0;    // their values raw: 8 a real, 4 an integer, a text its bytes
    long long FileBytes = 0;   // the file's text
    long long HeapBytes = 0;   // heap held by the open standard
    long long TableBytes = 0;  // of which the value table's cells and text arenas
    long long RssBefore = 0;   // resident size before loading (bytes), the text already made
    long long RssAfter = 0;    // resident size with the standard open
    long long PeakRss = 0;     // the process's peak resident size during the load
  };

  // Generates the file's text (kept for the load and save benchmarks), opens it and measures.
  static Figures Measure(int rows, std::string& text);
  static void Print(const Figures& f);
  // Resident size the open standard added, and the peak the load added, in files' sizes.
  static double Resident(const Figures& f) {
    return static_cast<double>(f.RssAfter - f.RssBefore) / static_cast<double>(f.FileBytes);
  }
  static double Peak(const Figures& f) {
    return static_cast<double>(f.PeakRss - f.RssBefore) / static_cast<double>(f.FileBytes);
  }

  static long long HeapInUse();
  static long long StatusField(const char* field);  // from /proc/self/status, in bytes
  // The peak resident size counts from here on.
  static void ResetPeak();
};
