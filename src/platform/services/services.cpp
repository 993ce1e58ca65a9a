/*
 * Checks that an address is a plausible web address before handing it to whoever listens to
 * `on_open_url`.
 */
#include "platform/services/services.h"

#include <algorithm>
#include <cctype>

#include "platform/base/log.h"

namespace motorhum {

bool IsWebAddress(std::string_view address) {
  constexpr std::string_view kSeparator = "://";
  const std::size_t scheme_end = address.find(kSeparator);
  if (scheme_end == std::string_view::npos) return false;

  std::string scheme(address.substr(0, scheme_end));
  std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  const std::string_view rest = address.substr(scheme_end + kSeparator.size());
  const auto is_blank = [](unsigned char c) { return c == ' ' || std::iscntrl(c) != 0; };
  return (scheme == "http" || scheme == "https") && !rest.empty() && rest.front() != '/' &&
         std::ranges::none_of(rest, is_blank);
}

void Services::OpenUrl(const std::string& address) {
  if (!IsWebAddress(address)) {
    log::Warning("not opening \"{}\": it is not an http or https address", address);
    return;
  }
  log::Debug("Opening {}", address);
  on_open_url.Raise(address);
}

}  // namespace motorhum
