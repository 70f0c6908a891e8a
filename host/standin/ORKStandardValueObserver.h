#pragma once
// Told by a value table when rows come and go, so the tree can keep its row nodes numbered.

class ORKStandardValueObserver {
 public:
  // The row now numbered `row` was added to section number `section`.
  virtual void OnRowAdded(int section, int row) = 0;
  // Row `row` of section number `section` is about to go (it can still be read); the rows after
  // it will move up by one.
  virtual void OnRowRemoved(int section, int row) = 0;

 protected:
  ~ORKStandardValueObserver() = default;
};
