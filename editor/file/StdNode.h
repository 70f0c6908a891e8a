#pragma once
// One node of a standards file as read: a plain node with named children, a single-valued text
// entry (a unit entry), a hole section with its rows, or a surface node with its one row.
#include <string>
#include <variant>
#include <vector>

// A cell as the file holds it: a text, an integer or a real, by its column's type.
using StdCell = std::variant<std::string, long long, double>;
using StdRow = std::vector<StdCell>;

struct StdNode {
  enum class Kind { Plain, Entry, Section, Surface };

  Kind NodeKind = Kind::Plain;
  std::string Name;
  std::string LateType;
  std::vector<StdNode> Children;  // Plain
  std::string Text;               // Entry
  std::string SectionType;        // Section, Surface
  std::string RowLateType;        // Section; empty: the store's default for the late type
  std::vector<StdRow> Rows;       // Section: its rows; Surface: exactly one
  std::string Pointer;            // JSON path of the node in its file, for messages

  bool operator==(const StdNode& o) const {
    return NodeKind == o.NodeKind && Name == o.Name && LateType == o.LateType &&
           Children == o.Children && Text == o.Text && SectionType == o.SectionType &&
           RowLateType == o.RowLateType && Rows == o.Rows;
  }
};
