#pragma once
// Some of a panel's controls: those loaded from the row, or those the user changed. A panel has a
// dozen controls, and a commit asks about each one it writes: a short list answers faster than a
// tree. A control is kept as the notification sender it is, so that a user's change is noted
// without finding out what kind of object sent it.
#include <algorithm>
#include <vector>

class ORKCommand;

class ORKPrtControlSet {
 public:
  bool Contains(const ORKCommand* control) const {
    return std::find(_Items.begin(), _Items.end(), control) != _Items.end();
  }
  void Insert(const ORKCommand* control) {
    if (!Contains(control)) _Items.push_back(control);
  }
  void Erase(const ORKCommand* control) {
    auto it = std::find(_Items.begin(), _Items.end(), control);
    if (it == _Items.end()) return;
    *it = _Items.back();
    _Items.pop_back();
  }
  void Clear() { _Items.clear(); }

 private:
  std::vector<const ORKCommand*> _Items;
};
