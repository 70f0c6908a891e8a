#pragma once
// The least reading of a parsed standards file: every value once, numbers summed and strings
// measured. The floor program and the suite's load floor share it, so both floors are one.
#include <simdjson.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

struct FloorWalk {
  static void Walk(simdjson::dom::element e, double& sum, std::size_t& bytes) {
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
};
