#pragma once
// A value of a StdJsonTree, read in place. An absent member is a value that tests false.
#include <bit>
#include <string>
#include <string_view>

#include "StdJsonTree.h"

class StdJsonValue {
 public:
  using Type = StdJsonTree::Type;
  StdJsonValue() = default;
  StdJsonValue(const StdJsonTree& tree, const StdJsonTree::Node& node)
      : _Tree(&tree), _Node(&node) {}

  explicit operator bool() const { return _Node != nullptr; }
  Type Kind() const { return _Node->Kind; }
  bool IsBoolean() const { return Kind() == Type::Boolean; }
  bool IsString() const { return Kind() == Type::String; }
  bool IsArray() const { return Kind() == Type::Array; }
  bool IsObject() const { return Kind() == Type::Object; }
  bool IsInteger() const { return Kind() == Type::Integer || Kind() == Type::Unsigned; }
  bool IsUnsigned() const { return Kind() == Type::Unsigned; }
  bool IsNumber() const { return IsInteger() || Kind() == Type::Real; }

  bool Boolean() const { return _Node->Bits != 0; }
  // An integer (an unsigned one as it converts), or a real truncated.
  long long Integer() const {
    if (Kind() == Type::Real) return static_cast<long long>(Real());
    return static_cast<long long>(_Node->Bits);
  }
  unsigned long long Unsigned() const { return _Node->Bits; }
  double Real() const {
    if (Kind() == Type::Integer) return static_cast<double>(static_cast<long long>(_Node->Bits));
    if (Kind() == Type::Unsigned) return static_cast<double>(_Node->Bits);
    return std::bit_cast<double>(_Node->Bits);
  }
  std::string_view String() const { return _Tree->Text(_Node->Bits, _Node->Length); }
  // An integer as the file's JSON would spell it.
  std::string IntegerText() const {
    return IsUnsigned() ? std::to_string(Unsigned())
                        : std::to_string(static_cast<long long>(_Node->Bits));
  }

  // Items of an array or members of an object.
  std::size_t Size() const { return IsArray() || IsObject() ? _Node->Length : 0; }
  StdJsonValue operator[](std::size_t index) const {
    return StdJsonValue(*_Tree, _Tree->Item(*_Node, index));
  }
  std::string_view KeyAt(std::size_t index) const {
    const StdJsonTree::Node& n = _Tree->Item(*_Node, index);
    return _Tree->Text(n.KeyOffset, n.KeyLength);
  }
  // The first member of that key (a file's keys are unique: the reader refuses repeated ones).
  StdJsonValue Find(std::string_view key) const {
    for (std::size_t i = 0; i < Size(); ++i)
      if (KeyAt(i) == key) return (*this)[i];
    return StdJsonValue();
  }

 private:
  const StdJsonTree* _Tree = nullptr;
  const StdJsonTree::Node* _Node = nullptr;
};
