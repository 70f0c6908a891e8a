/*
 * Spells hole picture names, lists them and derives from their flags which values a drawing
 * dimensions. Parse does not take a text apart: it compares it with Text() of each entry of All(),
 * so the spelling is defined in one place. The count helpers bound the loops of All(), and
 * HasModePiece decides whether the mode is spelled.
 */
#include "StdIconName.h"

namespace {
constexpr const char* kPrefix = "F_Hole";
constexpr const char* kStd = "Std";

// How many values the option and mode pieces take for a kind.
int OptionCount(int kind) { return kind == StdIconName::Tapered ? 2 : 1; }
int ModeCount(int kind) {
  return kind == StdIconName::CounterSunk ? 3 : kind == StdIconName::CounterDrilled ? 2 : 1;
}
// Has to hold for each kind with a ModeCount above 1. Without the piece, names differing only in
// mode would share one text and Parse would return the first of them.
bool HasModePiece(int kind) {
  return kind == StdIconName::CounterSunk || kind == StdIconName::CounterDrilled;
}
}  // namespace

// A countersunk hole with bottom angle, option 0, thread, mode 2, depth and thread depth gives
// "F_Hole301012Std11". The '0' after the kind is fixed.
std::string StdIconName::Text() const {
  std::string text = kPrefix;
  text += std::to_string(HoleKind);
  text += '0';
  text += BottomAngle ? '1' : '0';
  text += std::to_string(Option);
  text += Thread ? '1' : '0';
  if (HasModePiece(HoleKind)) text += std::to_string(Mode);
  text += kStd;
  text += Depth ? '1' : '0';
  text += ThreadDepth ? '1' : '0';
  return text;
}

std::optional<StdIconName> StdIconName::Parse(const std::string& text) {
  // Every name that can occur is in All(); anything else has no drawing.
  for (const StdIconName& n : All())
    if (n.Text() == text) return n;
  return std::nullopt;
}

std::vector<StdIconName> StdIconName::All() {
  std::vector<StdIconName> names;
  // Relies on the kinds being numbered without gaps from Simple to CounterDrilled. Each option and
  // mode pair yields 2 * 2 * 3 = 12 names: 12 simple, 24 tapered, 12 counterbored, 36 countersunk
  // and 24 counterdrilled, 108 in all.
  for (int kind = Simple; kind <= CounterDrilled; ++kind)
    for (int option = 0; option < OptionCount(kind); ++option)
      for (int mode = 0; mode < ModeCount(kind); ++mode)
        for (int depth = 0; depth <= 1; ++depth)
          for (int angle = 0; angle <= 1; ++angle)
            // The thread depth column exists only with the thread columns.
            for (int thread = 0; thread <= 2; ++thread) {
              StdIconName n;
              n.HoleKind = kind;
              n.Option = option;
              n.Mode = mode;
              n.Depth = depth == 1;
              n.BottomAngle = angle == 1;
              // The three steps are no thread, thread alone and thread with its depth, so
              // ThreadDepth is never set without Thread.
              n.Thread = thread >= 1;
              n.ThreadDepth = thread == 2;
              names.push_back(n);
            }
  return names;
}

std::vector<std::string> StdIconName::DimensionKeys() const {
  std::vector<std::string> keys{"DiamLabel"};
  if (Depth) keys.push_back("DepthLabel");
  switch (HoleKind) {
    case Tapered:
      keys.push_back("TAngleLabel");
      break;
    case CounterBored:
      keys.insert(keys.end(), {"CBDiamLabel", "CBDepthLabel"});
      break;
    // Mode 0 dimensions depth and angle, mode 1 depth and diameter, mode 2 angle and diameter.
    case CounterSunk:
      // The mode names the two countersink values a row gives; the third is not drawn.
      if (Mode != 2) keys.push_back("CSDepthLabel");
      if (Mode != 1) keys.push_back("CSAngleLabel");
      if (Mode != 0) keys.push_back("CSDiamLabel");
      break;
    case CounterDrilled:
      keys.insert(keys.end(), {"CDDiamLabel", "CDDepthLabel", "CDAngleLabel"});
      if (Mode == 1) keys.push_back("CDSDiamLabel");
      break;
    default:
      break;
  }
  if (BottomAngle) keys.push_back("BAngleLabel");
  if (Thread) keys.insert(keys.end(), {"ThDiamLabel", "PitchLabel"});
  if (ThreadDepth) keys.push_back("ThDepthLabel");
  return keys;
}

std::string StdIconName::CatalogOf(int kind) {
  switch (kind) {
    case Tapered:
      return "ORKPrtTaperedHoleValuePanelFormat";
    case CounterBored:
      return "ORKPrtCounterBoredHoleValuePanelFormat";
    case CounterSunk:
      return "ORKPrtCounterSunkHoleValuePanelFormat";
    case CounterDrilled:
      return "ORKPrtCounterDrilledHoleValuePanelFormat";
    // Simple holes and any number outside the enum share this catalog.
    default:
      return "ORKPrtSimpleHoleValuePanelFormat";
  }
}
