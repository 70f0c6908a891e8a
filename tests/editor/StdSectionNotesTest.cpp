/*
 * Checks which notes a node path is given. The head of a note, up to its first colon, lists names
 * that sit directly under the document's name; a match returns the rest of the note, later colons
 * included.
 */
#include <gtest/gtest.h>

#include "StdDocument.h"
#include "StdSectionNotes.h"

TEST(StdSectionNotes, ANoteBelongsToTheNodesItsHeadNamesAndWhatIsBelowThem) {
  StdDocument doc;
  doc.Name = "Shop";
  // The first note has no colon and so no head: it is expected for none of the paths below.
  doc.Notes = {
      "Sizes from published tables.", "SimpleHoleValues and TaperPins/TaperedHoleValues: ISO 2306",
      "ClearanceHoles: ISO 273: fine, medium, coarse", "Shell, Thick and ThickSurface: chosen"};
  using List = std::vector<std::string>;
  const struct {
    const char* Path;
    List Notes;
  } cases[] = {
      {"Shop/SimpleHoleValues", {"ISO 2306"}},
      {"Shop/SimpleHoleValues/M5", {"ISO 2306"}},
      {"Shop/SimpleHoleValues#3", {"ISO 2306"}},
      {"Shop/TaperPins/TaperedHoleValues/ISO 2339 2", {"ISO 2306"}},
      {"Shop/ClearanceHoles/Fine/SimpleHoleValues/M5", {"ISO 273: fine, medium, coarse"}},
      {"Shop/Thick", {"chosen"}},
      {"Shop/ThickSurface", {"chosen"}},
      // A name that only begins like a noted one is another node.
      {"Shop/SimpleHoleValuesOld", {}},
      {"Shop/TaperPins", {}},
      {"Other/SimpleHoleValues", {}},
      {"Shop", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(StdSectionNotes::For(doc, c.Path), c.Notes) << c.Path;
}
