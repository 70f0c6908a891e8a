#pragma once
// An error that ends a command of the program, with the exit code it ends with: 1 for a refused
// action or a failed expectation, 2 for bad usage or bad input.
#include <stdexcept>
#include <string>

class StdEditError : public std::runtime_error {
 public:
  static constexpr int Refused = 1;
  static constexpr int BadInput = 2;

  StdEditError(int exitCode, const std::string& message)
      : std::runtime_error(message), _ExitCode(exitCode) {}
  // Bad input in a file: "FILE: PLACE: WHAT", the place a line:column or a JSON path.
  static StdEditError InFile(const std::string& file, const std::string& place,
                             const std::string& what) {
    return StdEditError(BadInput, file + ": " + (place.empty() ? "" : place + ": ") + what);
  }

  int ExitCode() const { return _ExitCode; }

 private:
  int _ExitCode;
};
