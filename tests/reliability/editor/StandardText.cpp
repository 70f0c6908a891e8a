/*
 * Builds the JSON text of a small standard and does the file work around it: whole reads and
 * writes, temporary folders and listings. Make depends on its row count alone, so a test can keep
 * its text and later compare it byte for byte with what Read gives. A missing path is no error for
 * Read, RemoveFolder or Listing, while Write and NewFolder throw when they fail.
 */
#include "StandardText.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

std::string StandardText::Make(int simpleRows) {
  std::ostringstream out;
  out << R"({"format": "torvex-standard", "version": 1, "name": "Rel", "lateType": "ORKStd_Standard",)"
      << R"( "readOnly": false, "notes": [], "sectionTypes": {)"
      << R"("Simple": ["Name", "Diameter", "MainDepth", "BottomAngle", "ThreadDiameter", "ThreadDepth", "Pitch", "ThreadDescription"],)"
      << R"( "Bored": ["Name", "Diameter", "CounterBoreDiameter", "CounterBoreDepth"]},)"
      << R"( "children": [{"name": "Units", "lateType": "ORKStd_Units", "children": [)"
      << R"({"name": "Length", "lateType": "ORKStd_UnitEntry", "text": "mm"},)"
      << R"( {"name": "Angle", "lateType": "ORKStd_UnitEntry", "text": "deg"}]},)"
      << R"( {"name": "SimpleHoleValues", "lateType": "ORKStd_SimpleHoleFormat", "sectionType": "Simple", "rows": [)";
  // Row 2 comes out as ["M2", 2.4, 4, 118, 2, 3, 0.5, "M2x0.5"]; with simpleRows 0 the array stays
  // empty. The stream prints six significant digits, so 20000.4 in row 20000 is still exact.
  for (int i = 1; i <= simpleRows; ++i)
    out << (i > 1 ? ", " : "") << "[\"M" << i << "\", " << i + 0.4 << ", " << 2 * i << ", 118, "
        << i << ", " << 1.5 * i << ", " << 0.25 * i << ", \"M" << i << "x" << 0.25 * i << "\"]";
  out << R"(]}, {"name": "CounterBoredHoleValues", "lateType": "ORKStd_CounterBoredHoleFormat", "sectionType": "Bored",)"
      << R"( "rows": [["M4", 4.5, 8, 4.4], ["M5", 5.5, 10, 5.4], ["M6", 6.6, 11, 6.4]]}]})"
      << "\n";
  return out.str();
}

std::string StandardText::Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A marker instead of an exception: a comparison then fails and shows it, and a missing file
  // differs from an empty one.
  if (!in) return "<missing>";
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void StandardText::Write(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string StandardText::NewFolder() {
  // mkdtemp replaces the X characters in place, so this has to be a writable array.
  char name[] = "/tmp/ork-reliability-XXXXXX";
  if (!mkdtemp(name)) throw std::runtime_error("mkdtemp failed");
  return name;
}

void StandardText::RemoveFolder(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

std::string StandardText::Listing(const std::string& folder) {
  std::vector<std::string> names;
  // A folder that cannot be opened gives the end iterator, so the result is the same as for an
  // empty one.
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec))
    names.push_back(e.path().filename().string());
  // Directory order is unspecified; sorting makes the text comparable.
  std::sort(names.begin(), names.end());
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : " ") + n;
  return out;
}
