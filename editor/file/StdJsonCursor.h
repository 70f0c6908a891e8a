#pragma once
// The fast loader's reading of JSON text: a position in the text, what lies between values,
// strings without escapes, numbers and skipped values. Whatever it does not take it refuses by
// throwing, and the loader then leaves the text to the full loader.
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

class StdJsonCursor {
 public:
  struct Refused {};
  [[noreturn]] static void Refuse();

 protected:
  struct Number {
    bool Integral = true;  // no fraction, no exponent
    bool Negative = false;
    bool Exact = true;  // Mantissa holds every digit (else it is 1 for a non-zero number)
    std::uint64_t Mantissa = 0;
    int Digits = 0;  // digits written before the exponent (leading zeros too)
    int Exponent = 0;
    const char* Begin = nullptr;
  };

  explicit StdJsonCursor(std::string_view text)
      : _P(text.data()), _End(text.data() + text.size()) {}

  void Space() {
    while (_P < _End && (*_P == ' ' || *_P == '\n' || *_P == '\r' || *_P == '\t')) ++_P;
  }
  void Expect(char c);
  bool NextMember(bool& first, std::string_view& key);
  bool NextElement(bool& first, char close);
  std::string_view String();
  bool Boolean();
  void ReadNumber(Number& n);
  int Digits(const char*& p, std::uint64_t& m) const;
  int ExponentPart(const char*& p) const;
  double Real();
  int Integer();
  // Skips the value at _P without reading it; the read that comes later checks it.
  void Skip();
  void SkipContainer();

  const char* _P;
  const char* _End;

 private:
  // Ends of the large containers skipped so far, by their start: skipped again in one step.
  std::unordered_map<const char*, const char*> _Skipped;
  std::vector<const char*> _Opens;
};
