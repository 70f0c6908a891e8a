/*
 * Renders a JSON value on one line for a message, walking it with a stack of open containers
 * instead of recursion and stopping at the limit.
 */
#include "StdJsonBrief.h"

#include <vector>

using json = nlohmann::ordered_json;

namespace {
struct Open {
  const json* Container;
  json::const_iterator Next;
};
}  // namespace

std::string StdJsonBrief::Text(const json& value, std::size_t limit) {
  std::string out;
  std::vector<Open> stack;
  const json* at = &value;
  // Cut in bytes: the strings are whole characters already, and a message needs no more.
  while (out.size() < limit) {
    if (at) {
      if (at->is_object() || at->is_array()) {
        out += at->is_object() ? '{' : '[';
        stack.push_back({at, at->begin()});
      } else {
        out += at->is_string() ? StdSafeText::Quote(at->get_ref<const std::string&>(), limit)
                               : at->dump();
      }
      at = nullptr;
    }
    if (stack.empty()) return out;
    Open& top = stack.back();
    if (top.Next == top.Container->end()) {
      out += top.Container->is_object() ? '}' : ']';
      stack.pop_back();
      continue;
    }
    if (top.Next != top.Container->begin()) out += ", ";
    if (top.Container->is_object()) out += StdSafeText::Quote(top.Next.key(), limit) + ": ";
    at = &*top.Next;
    // Stepping past the child before it is written lets the walk resume at its next sibling when
    // the child is done.
    ++top.Next;
  }
  // The outermost closing bracket may itself reach the limit: nothing is left out then, so no
  // ellipsis.
  return stack.empty() && !at ? out : out + "…";
}
