#pragma once
// Base for host values that count as live host objects (the lists handed out to callers), so a
// list a caller forgets to delete fails the tests' leak check. The count itself is read through
// the testing hooks, not from here.
class ORKLiveCounted {
 protected:
  ORKLiveCounted() { Born(); }
  ORKLiveCounted(const ORKLiveCounted&) { Born(); }
  ORKLiveCounted& operator=(const ORKLiveCounted&) = default;
  ~ORKLiveCounted() { Died(); }

 private:
  static void Born();
  static void Died();
};
