// Keeps one faulty handler from taking the frame down with it.
#pragma once

#include <exception>
#include <string_view>

#include "platform/base/log.h"

namespace motorhum {

// Runs `work`; an exception from it is logged as an error of `culprit`.
template <typename Work>
void Guarded(std::string_view culprit, Work&& work) {
  try {
    work();
  } catch (const std::exception& error) {
    log::Error("{}: {}", culprit, error.what());
  }
}

}  // namespace motorhum
