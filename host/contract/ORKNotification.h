#pragma once
// A kind of event a dialog object sends (modify, activate, OK, ...). Each control owns its own.
#include <string>

class ORKNotification {
 public:
  explicit ORKNotification(const char* name) : _Name(name ? name : "") {}
  const char* GetName() const { return _Name.c_str(); }

 private:
  std::string _Name;
};
