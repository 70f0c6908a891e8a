#include "StdJsonTree.h"

std::uint32_t StdJsonTree::Store(std::string_view text) {
  std::uint32_t at = static_cast<std::uint32_t>(_Arena.size());
  _Arena.append(text);
  return at;
}

std::uint32_t StdJsonTree::AddItems(const std::vector<Node>& items) {
  std::uint32_t first = static_cast<std::uint32_t>(_Nodes.size());
  _Nodes.insert(_Nodes.end(), items.begin(), items.end());
  return first;
}
