// Names and input printed on a terminal: control characters and stray bytes become escapes,
// what is printable stays as it is, and quoted input is cut.
#include <gtest/gtest.h>

#include <sstream>

#include "StdSafeOutput.h"
#include "StdSafeText.h"

TEST(StdSafeText, EscapesControlCharactersAndStrayBytes) {
  const struct {
    std::string In, Out;
  } cases[] = {
      {"M3 Ø ½\"\\", "M3 Ø ½\"\\"},
      {"\x1b]0;PWNED\x07\x1b[31mRED", "\\u001b]0;PWNED\\u0007\\u001b[31mRED"},
      {std::string("a\0b\n\t\r", 6), "a\\u0000b\\n\\t\\r"},
      {"\x7f", "\\u007f"},
      {"\xc2\x9b"
       "2J \xc2\x85 \xc2\xa0",
       "\\u009b2J \\u0085 \xc2\xa0"},  // C1; no-break space stays
      {"\xff\xfe", "\\xff\\xfe"},
      {"\xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80 \xe2\x82",
       "\\xc0\\xaf \\xed\\xa0\\x80 \\xf4\\x90\\x80\\x80 \\xe2\\x82"},
      {"\xf0\x9f\x94\xa9", "\xf0\x9f\x94\xa9"},
  };
  for (const auto& c : cases) EXPECT_EQ(StdSafeText::Escape(c.In), c.Out) << c.In;
}

TEST(StdSafeText, QuotesAndCutsInput) {
  EXPECT_EQ(StdSafeText::Quote("say \"hi\"\\\x1b"), "\"say \\\"hi\\\"\\\\\\u001b\"");
  const std::string longKey(1 << 20, 'k');
  EXPECT_EQ(StdSafeText::Quote(longKey), "\"" + std::string(StdSafeText::MaxQuoted, 'k') + "…\"");
  EXPECT_EQ(StdSafeText::Cut("ØØØØ", 2), "ØØ…");  // characters, not bytes
  EXPECT_EQ(StdSafeText::Cut("ØØ", 2), "ØØ");
  EXPECT_EQ(StdSafeText::Json("{\"a\": \"\x7f\xc2\x9b\xc3\xb8\"}"),
            "{\"a\": \"\\u007f\\u009b\xc3\xb8\"}");
}

// The program's output stream: what is written in pieces (a C1 character or a letter split
// between two writes) is judged whole, line ends and tabs pass, and a stray byte at the end is
// shown when the stream closes.
TEST(StdSafeOutput, EscapesWhatIsWrittenWhateverThePieces) {
  std::ostringstream raw;
  {
    StdSafeOutput safe(raw);
    std::ostream& out = safe.Stream();
    out << "a\x1b[2J\tb\n" << '\xc2' << '\x9b' << "c \xc3";
    out.flush();
    EXPECT_EQ(raw.str(), "a\\u001b[2J\tb\n\\u009bc ") << "the half letter waits for its end";
    out << "\xb8 \x7f\r\n" << '\xe2';
  }
  EXPECT_EQ(raw.str(), "a\\u001b[2J\tb\n\\u009bc ø \\u007f\\r\n\\xe2");
}
