/*
 * Gates report lines on ORK_SWEEP_REPORT, read afresh on each call; an empty value counts as
 * unset.
 */
#include "SweepReport.h"

#include <cstdlib>
#include <cstring>
#include <iostream>

bool SweepReport::Wanted() {
  const char* flag = std::getenv("ORK_SWEEP_REPORT");
  return flag && *flag && std::strcmp(flag, "0") != 0;
}

void SweepReport::Line(const std::string& text) {
  if (Wanted()) std::cout << text << '\n';
}
