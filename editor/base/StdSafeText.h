#pragma once
// Text from a standard or from the user made safe to print on a terminal: control characters
// (C0, DEL, C1) and bytes that are not UTF-8 are written as escapes, so a name cannot set the
// terminal's title or colours or clear its screen; quoted input is cut to a readable length.
// Everything that prints names or echoes input goes through it.
#include <string>
#include <string_view>

class StdSafeText {
 public:
  // Characters of quoted input shown before "…".
  static constexpr std::size_t MaxQuoted = 200;

  // The text with every control character as \n, \t, \u001b... and every stray byte as \xff.
  static std::string Escape(std::string_view text);
  // Escape with line ends and tabs kept: what the program's output writer sends on.
  static std::string Lines(std::string_view text);
  // Escape, cut after limit characters with "…".
  static std::string Cut(std::string_view text, std::size_t limit = MaxQuoted);
  // "text" as a JSON string would write it (quotes and backslashes escaped too), cut likewise.
  static std::string Quote(std::string_view text, std::size_t limit = MaxQuoted);
  // JSON text as written by a JSON library, with DEL and C1 (which it leaves as they are) as
  // \u escapes: they occur only within its strings.
  static std::string Json(std::string_view dumped);

 private:
  enum class Form { Plain, Quoted, Lines };
  static std::string Write(std::string_view text, std::size_t limit, Form form);
};
