# Writes OUTPUT: a source file holding the bytes of INPUT as a character array (no string
# literal, so no compiler limit on its length applies).
file(READ ${INPUT} text HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," body "${text}")
string(REGEX REPLACE "(('\\\\x[0-9a-f][0-9a-f]',){24})" "\\1\n" body "${body}")
file(WRITE ${OUTPUT} "// Generated from the bundled metric standard; do not edit.\n#include \"StdBundledStandard.h\"\n\nnamespace {\nconst char kText[] = {\n${body}0};\n}  // namespace\n\nstd::string_view StdBundledStandard::MetricText() { return {kText, sizeof(kText) - 1}; }\n")
