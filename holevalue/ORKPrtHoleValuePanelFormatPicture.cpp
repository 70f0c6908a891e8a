// The hole picture: an icon whose name says the hole kind and which optional columns the layout
// has.
#include "ORKPrtHoleValuePanelFormat.h"

HRESULT ORKPrtHoleValuePanelFormat::BuildPictureName(const int& kind, int& zero,
                                                     const int& bottomAngle, const int& option,
                                                     const int& thread, const int& mode,
                                                     const int& depth, const int& threadDepth,
                                                     ORKString& name) {
  zero = 0;
  name = "F_Hole";
  name += kind;
  name += zero;
  name += bottomAngle;
  name += option;
  name += thread;
  // Only the kinds with a mode selector carry the mode.
  if (kind == CounterSunkHole || kind == CounterDrilledHole) name += mode;
  name += "Std";
  name += depth;
  name += threadDepth;
  return S_OK;
}

void ORKPrtHoleValuePanelFormat::UpdatePicture(const int& kind, const int& option,
                                               const int& mode) {
  if (!_PictureLabel) return;
  const int bottomAngle = _HasBottomAngle ? 1 : 0;
  const int thread = _HasThread ? 1 : 0;
  const int depth = _HasDepth ? 1 : 0;
  const int threadDepth = _HasThreadDepth ? 1 : 0;
  int zero = 0;
  ORKString name;
  BuildPictureName(kind, zero, bottomAngle, option, thread, mode, depth, threadDepth, name);
  _PictureLabel->SetIconName(name, "", "", "", 0);
}
