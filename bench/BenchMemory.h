#pragma once
// What a loaded standard costs in memory: the heap it holds once opened from a file the way a
// session opens one (the rows in the host's table only), beside the file's size and the cells'
// raw size; and the resident size of a fresh process that opens the file (the program, the file
// read, the load), at its peak and once the load is done, which is what a user's machine gives.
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
    long long RssBase = -1;    // a fresh process about to open the file: the program alone
    long long PeakRss = -1;    // its peak resident size, the file opened
    long long RssAfter = -1;   // and its resident size with the standard open
  };

  // Generates the file's text (kept for the load and save benchmarks), opens it and measures.
  static Figures Measure(int rows, std::string& text);
  static void Print(const Figures& f);
  // What opening the file added to the process's resident size, at its peak and after, in
  // files' sizes (the program's own pages, its libraries, are not the load's).
  static double Resident(const Figures& f) {
    return static_cast<double>(f.RssAfter - f.RssBase) / static_cast<double>(f.FileBytes);
  }
  static double Peak(const Figures& f) {
    return static_cast<double>(f.PeakRss - f.RssBase) / static_cast<double>(f.FileBytes);
  }
  // A fresh process of this program opens path (through --load-memory); false when it failed.
  static bool OfFreshProcess(const std::string& path, long long& base, long long& peak,
                             long long& after);
  // The --load-memory child: opens path, prints its resident size before, its peak and its
  // resident size after; 0 on success.
  static int LoadAndReport(const std::string& path);
  // A temporary file of that name holding text; its name.
  static std::string WriteTemporary(const std::string& name, const std::string& text);

  static long long HeapInUse();
  static long long StatusField(const char* field);  // from /proc/self/status, in bytes
  // The peak resident size counts from here on.
  static void ResetPeak();
};
