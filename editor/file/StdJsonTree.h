#pragma once
// A parsed JSON text kept flat: every value is a small fixed-size node, a container's items lie
// side by side in one array and all strings and keys in one arena. A standards file holds
// hundreds of thousands of short rows, which a tree of separately allocated values would make
// the slowest part of loading.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class StdJsonTree {
 public:
  enum class Type : unsigned char { Null, Boolean, Integer, Unsigned, Real, String, Array, Object };
  struct Node {
    std::uint64_t Bits = 0;  // the boolean, the number's bits, a string's or the items' first place
    std::uint32_t KeyOffset = 0;  // an object member's key in the arena
    std::uint32_t KeyLength = 0;
    std::uint32_t Length = 0;  // a string's bytes or a container's items
    Type Kind = Type::Null;
  };

  // The whole text's value (read it through StdJsonValue).
  const Node& RootNode() const { return _Root; }

  // Building (the reader's SAX handler).
  void SetRoot(const Node& root) { _Root = root; }
  // Where text now lies in the arena.
  std::uint32_t Store(std::string_view text);
  // Appends a container's items; the place of the first.
  std::uint32_t AddItems(const std::vector<Node>& items);

  const Node& Item(const Node& container, std::size_t index) const {
    return _Nodes[container.Bits + index];
  }
  std::string_view Text(std::uint64_t offset, std::uint32_t length) const {
    return std::string_view(_Arena).substr(offset, length);
  }

 private:
  std::vector<Node> _Nodes;
  std::string _Arena;
  Node _Root;
};
