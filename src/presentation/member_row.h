// A family of behaviours is one class and a table with a row for each member.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

namespace motorhum {

// Throws std::out_of_range when no row has that name.
template <typename Row, std::size_t kCount>
const Row& MemberRow(const Row (&rows)[kCount], std::string_view name) {
  for (const Row& row : rows) {
    if (row.name == name) return row;
  }
  throw std::out_of_range(fmt::format("there is no behaviour named '{}'", name));
}

}  // namespace motorhum
