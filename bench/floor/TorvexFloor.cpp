// The least a whole process needs for what stdedit does with a standards file, for the
// whole-process benchmarks: read the file, parse it with simdjson and read every value ("parse
// FILE"), and in addition write the parsed document out again the way a save does, to a temporary
// file flushed to disk and renamed over OUT ("save FILE OUT"); an import's floor is that save
// with a CSV read and split into its fields besides ("import FILE CSV OUT").
#include <fcntl.h>
#include <simdjson.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {
int Fail(const std::string& what) {
  std::fprintf(stderr, "torvex_floor: %s: %s\n", what.c_str(), std::strerror(errno));
  return 2;
}

// Every value once: numbers summed, strings measured.
void Walk(simdjson::dom::element e, double& sum, std::size_t& bytes) {
  switch (e.type()) {
    case simdjson::dom::element_type::ARRAY:
      for (simdjson::dom::element child : simdjson::dom::array(e)) Walk(child, sum, bytes);
      break;
    case simdjson::dom::element_type::OBJECT:
      for (auto field : simdjson::dom::object(e)) {
        bytes += field.key.size();
        Walk(field.value, sum, bytes);
      }
      break;
    case simdjson::dom::element_type::STRING:
      bytes += std::string_view(e).size();
      break;
    case simdjson::dom::element_type::DOUBLE:
      sum += double(e);
      break;
    case simdjson::dom::element_type::INT64:
      sum += static_cast<double>(int64_t(e));
      break;
    case simdjson::dom::element_type::UINT64:
      sum += static_cast<double>(uint64_t(e));
      break;
    default:
      break;
  }
}

// The fields of a CSV text, quotes taken as RFC 4180 takes them; their count.
std::size_t Split(std::string_view csv) {
  std::size_t fields = 0;
  bool quoted = false;
  for (char c : csv) {
    if (c == '"') quoted = !quoted;
    fields += !quoted && (c == ',' || c == '\n');
  }
  return fields;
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
}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (!((mode == "parse" && argc == 3) || (mode == "save" && argc == 4) ||
        (mode == "import" && argc == 5))) {
    std::fprintf(stderr,
                 "usage: torvex_floor parse FILE | torvex_floor save FILE OUT | torvex_floor "
                 "import FILE CSV OUT\n");
    return 2;
  }
  simdjson::padded_string text;
  if (simdjson::padded_string::load(argv[2]).get(text) != simdjson::SUCCESS) return Fail(argv[2]);
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  if (auto error = parser.parse(text).get(root)) {
    std::fprintf(stderr, "torvex_floor: %s: %s\n", argv[2], simdjson::error_message(error));
    return 2;
  }
  double sum = 0;
  std::size_t bytes = 0;
  Walk(root, sum, bytes);
  if (mode == "save") return Save(simdjson::to_string(root), argv[3]);
  if (mode == "import") {
    simdjson::padded_string csv;
    if (simdjson::padded_string::load(argv[3]).get(csv) != simdjson::SUCCESS) return Fail(argv[3]);
    if (Split(csv) == 0) return Fail(argv[3]);
    return Save(simdjson::to_string(root), argv[4]);
  }
  std::printf("%zu bytes of text, numbers summing to %g\n", bytes, sum);
  return 0;
}
