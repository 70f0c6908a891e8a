# Writes OUTPUT: a source file holding the bytes of each file of INPUTS (";" between them, each
# NAME=PATH) as a character array (no string literal, so no compiler limit on its length
# applies), and StdBundledStandard::Text(NAME) giving them.
set(arrays "")
set(entries "")
set(n 0)
foreach(input IN LISTS INPUTS)
  string(FIND "${input}" "=" at)
  string(SUBSTRING "${input}" 0 ${at} name)
  math(EXPR from "${at} + 1")
  string(SUBSTRING "${input}" ${from} -1 path)
  file(READ ${path} text HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," body "${text}")
  string(REGEX REPLACE "(('\\\\x[0-9a-f][0-9a-f]',){24})" "\\1\n" body "${body}")
  string(APPEND arrays "const char k${n}[] = {\n${body}0};\n")
  string(APPEND entries "      {\"${name}\", {k${n}, sizeof(k${n}) - 1}},\n")
  math(EXPR n "${n} + 1")
endforeach()
file(WRITE ${OUTPUT} "// Generated from the bundled standards and hole tables; do not edit.\n#include \"StdBundledStandard.h\"\n\n#include <utility>\n\nnamespace {\n${arrays}}  // namespace\n\nstd::string_view StdBundledStandard::Text(std::string_view name) {\n  static const std::pair<std::string_view, std::string_view> texts[] = {\n${entries}  };\n  for (const auto& [n, text] : texts)\n    if (n == name) return text;\n  return {};\n}\n")
