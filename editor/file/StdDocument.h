#pragma once
// A standards file as read: the standard's name, root late type, read-only flag, notes, section
// types and tree. It is plain data; StdStoreBuilder turns it into the host's standard.
#include <string>
#include <vector>

#include "StdNode.h"
#include "StdSectionType.h"

struct StdDocument {
  static constexpr const char* FormatName = "torvex-standard";
  static constexpr int CurrentVersion = 1;

  int Version = CurrentVersion;
  std::string Name;
  std::string LateType = "ORKStd_Standard";
  bool ReadOnly = false;
  std::vector<std::string> Notes;
  std::vector<StdSectionType> SectionTypes;
  std::vector<StdNode> Children;

  bool operator==(const StdDocument& o) const {
    return Version == o.Version && Name == o.Name && LateType == o.LateType &&
           ReadOnly == o.ReadOnly && Notes == o.Notes && SectionTypes == o.SectionTypes &&
           Children == o.Children;
  }
  const StdSectionType* FindSectionType(const std::string& name) const;
};
