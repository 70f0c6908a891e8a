#include "ORKPrtHoleModeCombo.h"

#include <vector>

void ORKPrtHoleModeCombo::FillLines(const ORKDialog& panel, ORKDlgCombo* combo, const Line* lines,
                                    int count) {
  if (!combo || !lines || count <= 0) return;
  std::vector<ORKUnicodeString> texts;
  texts.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    ORKUnicodeString text;
    if (!panel.GetResourceValueFromKey(lines[i].Key, text, nullptr))
      text = ORKUnicodeString(lines[i].DefaultText);
    texts.push_back(text);
  }
  combo->SetLine(texts.data(), count, -1, 0x40);
}
