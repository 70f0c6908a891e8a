// The least a whole process needs for what stdedit does with a standards file, for the
// whole-process benchmarks: read the file, parse it with simdjson and read every value ("parse
// FILE"; "parse FILE FILE2" does it for two files, the floor of a diff), and in addition write
// the parsed document out again the way a save does, to a temporary file flushed to disk and
// renamed over OUT ("save FILE OUT"); "import FILE CSV OUT" first splits the CSV into its fields
// and reads every number of it, then saves FILE as "save" does.
#include <fcntl.h>
#include <simdjson.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

#include "FloorWalk.h"

namespace {
int Fail(const std::string& what) {
  std::fprintf(stderr, "torvex_floor: %s: %s\n", what.c_str(), std::strerror(errno));
  return 2;
}

int Save(const std::string& text, const std::string& out) {
  const std::string temp = out + ".floor-tmp";
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(temp);
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0) return Fail(temp);
    done += static_cast<std::size_t>(n);
  }
  if (fsync(fd) != 0 || close(fd) != 0) return Fail(temp);
  if (rename(temp.c_str(), out.c_str()) != 0) return Fail(out);
  return 0;
}

// Every field of a CSV found (quotes honoured) and every number among them read.
int SplitCsv(const char* path, double& sum, std::size_t& bytes) {
  simdjson::padded_string csv;
  if (simdjson::padded_string::load(path).get(csv) != simdjson::SUCCESS) return Fail(path);
  const char* p = csv.data();
  const char* end = p + csv.size();
  while (p < end) {
    const char* field = p;
    if (*p == '"') {
      for (++p; p < end; ++p)
        if (*p == '"' && !(p + 1 < end && p[1] == '"'))
          break;
        else if (*p == '"')
          ++p;  // a doubled quote
      bytes += static_cast<std::size_t>(p - field);
      if (p < end) ++p;
    } else {
      while (p < end && *p != ',' && *p != '\n' && *p != '\r') ++p;
      double v = 0;
      if (std::from_chars(field, p, v).ec == std::errc())
        sum += v;
      else
        bytes += static_cast<std::size_t>(p - field);
    }
    if (p < end) ++p;  // the comma or the line's end
  }
  return 0;
}

int Parse(const char* path, simdjson::dom::parser& parser, simdjson::padded_string& text,
          simdjson::dom::element& root, double& sum, std::size_t& bytes) {
  if (simdjson::padded_string::load(path).get(text) != simdjson::SUCCESS) return Fail(path);
  if (auto error = parser.parse(text).get(root)) {
    std::fprintf(stderr, "torvex_floor: %s: %s\n", path, simdjson::error_message(error));
    return 2;
  }
  FloorWalk::Walk(root, sum, bytes);
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (!((mode == "parse" && (argc == 3 || argc == 4)) || (mode == "save" && argc == 4) ||
        (mode == "import" && argc == 5))) {
    std::fprintf(stderr,
                 "usage: torvex_floor parse FILE [FILE2] | torvex_floor save FILE OUT | "
                 "torvex_floor import FILE CSV OUT\n");
    return 2;
  }
  double sum = 0;
  std::size_t bytes = 0;
  if (mode == "import")
    if (const int failed = SplitCsv(argv[3], sum, bytes)) return failed;
  simdjson::padded_string text;
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  if (const int failed = Parse(argv[2], parser, text, root, sum, bytes)) return failed;
  if (mode == "save") return Save(simdjson::to_string(root), argv[3]);
  if (mode == "import") return Save(simdjson::to_string(root), argv[4]);
  if (argc == 4) {
    simdjson::padded_string other;
    simdjson::dom::parser second;  // both documents held at once, as a diff holds both
    simdjson::dom::element root2;
    if (const int failed = Parse(argv[3], second, other, root2, sum, bytes)) return failed;
  }
  std::printf("%zu bytes of text, numbers summing to %g\n", bytes, sum);
  return 0;
}
