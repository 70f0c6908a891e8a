#pragma once
// What the host itself says to a person (why it refused an action, which resource files are
// missing), in the user's language. A language's texts are the host's catalog
// catalogs/<language>/ORKHost.msg; the English is the code's own, so a host whose resource files
// are missing still says so. catalogs/ORKHost.msg holds the same English as the neutral catalog
// that every language must translate, and a test keeps it equal to the code's.
#include <initializer_list>
#include <string>

enum class ORKHostText {
  // The refusals of ORKUserActions; /p1 is a control as ORKHostText::Control names it.
  Control,              // a kind and a control's name
  Null,                 // no control at all
  Hidden,               // the control is hidden
  HiddenAncestor,       // ... through an ancestor, /p2
  Insensitive,          // the control is insensitive
  InsensitiveAncestor,  // ... through an ancestor, /p2
  NoNaN,
  NoInfinity,
  UnknownUnit,    // the unit /p2; /p3 is AcceptedUnits or empty
  AcceptedUnits,  // the symbols of the spinner's magnitude
  NoSuchLine,     // line /p2 of /p3
  OKInsensitive,
  ActionFailed,
  // The kinds of control a refusal names.
  KindEditor,
  KindSpinner,
  KindCombo,
  KindRadioButton,
  KindPushButton,
  KindList,
  KindDialog,
  // ORKResourcePath::DescribeMissing.
  NoResourceFolder,
  MissingFiles,
  MissingFilesInOrder,
  NoSuchFolder,
  Count
};

struct ORKHostMessage {
  const char* Key;
  const char* English;
};

class ORKHostMessages {
 public:
  static constexpr const char* Catalog = "ORKHost";

  // The text in the user's language (the English when the language's catalog lacks it), with
  // "/p1".."/pn" replaced by the parameters.
  static std::string Text(ORKHostText which, std::initializer_list<std::string> parameters = {});
  // The key and the English of a message (for the catalog's test).
  static const ORKHostMessage& Message(ORKHostText which);
};
