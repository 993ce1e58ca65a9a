// Collects the warnings and errors that are logged while it lives.
#pragma once

#include <string>
#include <vector>

#include "platform/base/log.h"

namespace motorhum {

struct LogLines {
  std::vector<std::string> warnings;
  std::vector<std::string> errors;
  log::Capture capture{[this](log::Level level, std::string_view line) {
    if (level == log::Level::kWarning) warnings.emplace_back(line);
    if (level == log::Level::kError) errors.emplace_back(line);
  }};
};

}  // namespace motorhum
