/*
 * Rewords CLI11's parse errors through the message catalog. Say picks a helper by the error's
 * type; the helper takes the finished English sentence apart by pattern or fixed words and hands
 * the pieces to StdMessages::Text as parameters. FailureMessage adds the pointer to the help. The
 * patterns have to match CLI11's wording exactly, so a message the library words differently comes
 * out unchanged, in English.
 */
#include "StdCliErrors.h"

#include <CLI/CLI.hpp>
#include <regex>

#include "StdMessages.h"

namespace {
// The parts of "NAME: WHAT" a validator's failure is given as.
bool SplitName(const std::string& text, std::string& name, std::string& what) {
  // Splits at the first ": ", so a later one stays in what: "--map: a: b" gives "--map" and "a:
  // b".
  const std::size_t colon = text.find(": ");
  if (colon == std::string::npos) return false;
  name = text.substr(0, colon);
  what = text.substr(colon + 2);
  return true;
}

// "--format: xml not in {csv,tsv}" is taken apart into --format, xml and csv,tsv. The matches in m
// point into what, so what has to outlive them.
std::string Validation(const std::string& text) {
  static const std::regex notIn(R"re(^(.*) not in \{(.*)\}$)re");
  std::string name, what;
  std::smatch m;
  if (SplitName(text, name, what) && std::regex_match(what, m, notIn))
    return StdMessages::Text("cli.notInSet", "/p1: /p2 not in {/p3}", {name, m[1], m[2]});
  return text;
}

std::string Mismatch(const std::string& text) {
  // Static, so each pattern is compiled once, on first use. A dot matches no line break, so a
  // message with one inside a captured part matches nothing and is returned as it came.
  static const std::regex atLeast(
      R"re(^(.*): At least ([0-9]+) required but received ([0-9]+)$)re");
  static const std::regex atMost(R"re(^(.*): At Most ([0-9]+) required but received ([0-9]+)$)re");
  static const std::regex missing(R"re(^(.*): ([0-9]+) required (\S+) missing$)re");
  // Here the count comes before the name, so /p1 is a number, unlike in the three patterns above.
  static const std::regex exactly(
      R"re(^Expected exactly ([0-9]+) arguments to (.*), got ([0-9]+)$)re");
  std::smatch m;
  if (std::regex_match(text, m, atLeast))
    return StdMessages::Text("cli.atLeast", "/p1: At least /p2 required but received /p3",
                             {m[1], m[2], m[3]});
  if (std::regex_match(text, m, atMost))
    return StdMessages::Text("cli.atMost", "/p1: At Most /p2 required but received /p3",
                             {m[1], m[2], m[3]});
  if (std::regex_match(text, m, missing))
    return StdMessages::Text("cli.valueMissing", "/p1: /p2 required /p3 missing",
                             {m[1], m[2], m[3]});
  if (std::regex_match(text, m, exactly))
    return StdMessages::Text("cli.exactly", "Expected exactly /p1 arguments to /p2, got /p3",
                             {m[1], m[2], m[3]});
  return text;
}

std::string Conversion(const std::string& text) {
  static const std::regex notAllowed(R"re(^The value (.*) is not an allowed value for (.*)$)re");
  // The first group is greedy and runs to the last " = ": for "a = b = c" the parts are "a = b"
  // and "c".
  static const std::regex notConverted(R"re(^Could not convert: (.*) = (.*)$)re");
  static const std::regex flagInputs(R"re(^(.*): too many inputs for a flag$)re");
  static const std::regex trueFalse(R"re(^(.*): Should be true/false or a number$)re");
  std::smatch m;
  if (std::regex_match(text, m, notAllowed))
    return StdMessages::Text("cli.notAllowed", "The value /p1 is not an allowed value for /p2",
                             {m[1], m[2]});
  if (std::regex_match(text, m, notConverted))
    return StdMessages::Text("cli.notConverted", "Could not convert: /p1 = /p2", {m[1], m[2]});
  if (std::regex_match(text, m, flagInputs))
    return StdMessages::Text("cli.flagInputs", "/p1: too many inputs for a flag", {m[1]});
  if (std::regex_match(text, m, trueFalse))
    return StdMessages::Text("cli.trueFalse", "/p1: Should be true/false or a number", {m[1]});
  return text;
}

// Cuts at the first occurrence of word, whose own spaces go with it: "--in-place excludes --save"
// leaves the two bare names. The flag excludes picks the message and has to agree with word.
std::string Pair(const std::string& text, const char* word, bool excludes) {
  const std::size_t at = text.find(word);
  if (at == std::string::npos) return text;
  const std::string first = text.substr(0, at);
  const std::string second = text.substr(at + std::char_traits<char>::length(word));
  return excludes ? StdMessages::Text("cli.excludesError", "/p1 excludes /p2", {first, second})
                  : StdMessages::Text("cli.requiresError", "/p1 requires /p2", {first, second});
}

std::string Extras(const std::string& text) {
  static const std::string one = "The following argument was not expected: ";
  static const std::string many = "The following arguments were not expected: ";
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  if (text.rfind(one, 0) == 0)
    return StdMessages::Text("cli.extraOne", "The following argument was not expected: /p1",
                             {text.substr(one.size())});
  if (text.rfind(many, 0) == 0)
    return StdMessages::Text("cli.extraMany", "The following arguments were not expected: /p1",
                             {text.substr(many.size())});
  return text;
}

std::string Required(const std::string& text) {
  static const std::string suffix = " is required";
  // Strictly longer, so that a name is left in front of the suffix; the test also keeps the
  // subtraction below from wrapping round on a short text.
  if (text.size() > suffix.size() &&
      text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0)
    return StdMessages::Text("cli.requiredError", "/p1 is required",
                             {text.substr(0, text.size() - suffix.size())});
  return text;
}
}  // namespace

std::string StdCliErrors::Say(const CLI::Error& e) {
  // By type, not by get_name: CLI11 names some errors after the command they arose in.
  std::string text = e.what();
  // A cast to a pointer gives null for another type instead of throwing, so control falls from
  // line to line until one fits.
  if (dynamic_cast<const CLI::ValidationError*>(&e)) return Validation(text);
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&e)) return Mismatch(text);
  if (dynamic_cast<const CLI::ConversionError*>(&e)) return Conversion(text);
  if (dynamic_cast<const CLI::ExcludesError*>(&e)) return Pair(text, " excludes ", true);
  if (dynamic_cast<const CLI::RequiresError*>(&e)) return Pair(text, " requires ", false);
  if (dynamic_cast<const CLI::ExtrasError*>(&e)) return Extras(text);
  if (dynamic_cast<const CLI::RequiredError*>(&e)) return Required(text);
  return text;
}

// Each line carries its own line end. The help line is added only when app is given and has a help
// option, whose actual name is shown.
std::string StdCliErrors::FailureMessage(const CLI::App* app, const CLI::Error& e) {
  std::string text = Say(e) + '\n';
  if (app && app->get_help_ptr())
    text += StdMessages::Text("cli.moreHelp", "Run with /p1 for more information.",
                              {app->get_help_ptr()->get_name()}) +
            '\n';
  return text;
}
