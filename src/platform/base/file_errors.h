// Why a file cannot be opened, read or written, for a user to read.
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

// From errno, as a failed open, read or write left it: the common reasons in a user's words, the
// rarer ones in the system's. It begins in lower case, to follow a colon.
inline std::string FileErrorInWords(int error) {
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
