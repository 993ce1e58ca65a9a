// Why the system refused to open, read or write a file, in a user's words.
#pragma once

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace motorhum {

// From an errno value: the usual reasons in plain words, the rarer ones in the system's, begun in
// lower case so that they may follow a colon.
inline std::string SystemReason(int error) {
  constexpr std::pair<int, std::string_view> kReasons[] = {
      {ENOTDIR, "a part of its path is a file, not a folder"},
      {EISDIR, "it is a folder"},
      {EACCES, "permission is denied"},
      {ENOSPC, "the disk is full"},
  };
  const auto* known = std::ranges::find(kReasons, error, &std::pair<int, std::string_view>::first);
  std::string reason(known != std::end(kReasons) ? known->second : std::strerror(error));
  reason.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(reason.front())));
  return reason;
}

}  // namespace motorhum
