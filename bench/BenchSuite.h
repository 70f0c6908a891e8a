#pragma once
// Registration of the suite's benchmarks, one group per source file. Names are
// "<figure>/<panel>/<rows>" for the panels and "<figure>/<rows>" for the rest; the targets read
// them back by those names.
#include <string>

// Open, commit and their floors for every panel whose factory is in the dictionary; a panel
// without one is skipped with a line saying so.
void RegisterPanelBenchmarks();
// Add and remove through the management panel, the names list, and their floors.
void RegisterManagementBenchmarks();
// The window's section table and the history: open, cell edit, undo and redo.
void RegisterTableBenchmarks();
// Load and save of the generated standards file and their floors; the load of the same content
// compact in the editor's member order and in sorted order.
void RegisterFileBenchmarks(const std::string& text, const std::string& compact,
                            const std::string& sorted);
// Export and import of one 100,000-row section as CSV, and their floors.
void RegisterDataBenchmarks();
// An import's plan under a header of 1,000 and 10,000 columns left out.
void RegisterImportBenchmarks();
// Appends that many rows from a CSV to a section and prints what it took: the peak resident size
// the import added over the memory the rows take in the table, which it returns.
double MeasureAppendMemory(int rows);
// The window offscreen, to the next paint: a table cell edit, its undo and redo, and opening a
// file beside the command line's check of it.
void RegisterWindowBenchmarks();
// Ends the window benchmarks' application, once they have run.
void EndWindowBenchmarks();
// Opens the file in a window to its first paint, once, and prints the time and the resident size
// then (for bench/whole-process.sh); 0, or 2 when it could not.
int OpenWindowOnce(const std::string& path);
