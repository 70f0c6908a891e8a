#include "StdJsonBrief.h"

#include <vector>

using json = nlohmann::ordered_json;

namespace {
struct Open {
  const json* Container;
  json::const_iterator Next;
};

// Writes a scalar whole, or the opening of a container, which then waits on the stack.
void Begin(const json& value, std::size_t limit, std::string& out, std::vector<Open>& stack) {
  if (value.is_object() || value.is_array()) {
    out += value.is_object() ? '{' : '[';
    stack.push_back({&value, value.begin()});
  } else {
    out += value.is_string() ? StdSafeText::Quote(value.get_ref<const std::string&>(), limit)
                             : value.dump();
  }
}

// The next member of the innermost container (its key written), or null once it is closed.
const json* Step(std::size_t limit, std::string& out, std::vector<Open>& stack) {
  Open& top = stack.back();
  if (top.Next == top.Container->end()) {
    out += top.Container->is_object() ? '}' : ']';
    stack.pop_back();
    return nullptr;
  }
  if (top.Next != top.Container->begin()) out += ", ";
  if (top.Container->is_object()) out += StdSafeText::Quote(top.Next.key(), limit) + ": ";
  return &*top.Next++;
}
}  // namespace

std::string StdJsonBrief::Text(const json& value, std::size_t limit) {
  std::string out;
  std::vector<Open> stack;
  Begin(value, limit, out, stack);
  // Cut in bytes: the strings are whole characters already, and a message needs no more.
  while (!stack.empty()) {
    if (out.size() >= limit) return out + "…";
    if (const json* next = Step(limit, out, stack)) Begin(*next, limit, out, stack);
  }
  return out;
}
