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
