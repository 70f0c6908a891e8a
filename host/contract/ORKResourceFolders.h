#pragma once
// Where the host keeps its resource files, as the contract's own services (the message catalogs)
// ask for them. The contract only declares it; the host layer's stand-in answers Host() with its
// resource path, so nothing in contract/ reaches into the stand-in's headers.
#include <string>
#include <vector>

class ORKResourceFolders {
 public:
  // The folders searched, in order.
  virtual std::vector<std::string> Folders() const = 0;
  // Notes that the file (relative to a resource folder, e.g. "catalogs/X.msg") is in none.
  virtual void NoteMissing(const std::string& relativeFile) = 0;
  virtual void ForgetMissing() = 0;

  // The host's own; defined by the stand-in.
  static ORKResourceFolders& Host();

 protected:
  ~ORKResourceFolders() = default;
};
