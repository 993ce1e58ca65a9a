// A value for each range of engine speeds.
#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>

namespace motorhum {

template <typename Value>
struct RangeTable {
  struct Row {
    int from_rpm;  // up to the next row
    Value value;
  };

  std::span<const Row> rows;  // by rising speed
  int top_rpm;                // where the last row ends, itself included

  // Nothing below the first row or above the top.
  constexpr std::optional<Value> At(int rpm) const {
    const auto above = std::ranges::upper_bound(rows, rpm, {}, &Row::from_rpm);
    if (above == rows.begin() || rpm > top_rpm) return std::nullopt;
    return std::prev(above)->value;
  }
};

}  // namespace motorhum
