// Numbers for warnings that a user reads: as people write them, never as 2.27e-05.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/core.h>

namespace motorhum {

// Three significant digits at most, without an exponent or trailing zeros: 0.49, 7.2, 12.3, 4000.
inline std::string Rounded(double value) {
  if (value == 0 || !std::isfinite(value)) return fmt::format("{}", value);
  const int whole_digits = static_cast<int>(std::floor(std::log10(std::abs(value)))) + 1;
  std::string text = fmt::format("{:.{}f}", value, std::max(0, 3 - whole_digits));
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

// "less than a millisecond", "64 ms", "0.3 s", "12 s".
inline std::string Duration(double seconds) {
  if (seconds <= 0) return "0 s";
  if (seconds < 0.001) return "less than a millisecond";
  if (seconds < 0.1) return Rounded(seconds * 1000) + " ms";
  return Rounded(seconds) + " s";
}

// "2 Hz", "44.1 kHz", "3.999 kHz", "10 MHz": exact, since a rate is refused by a single hertz.
inline std::string Frequency(int hertz) {
  if (std::abs(hertz) >= 1000000) return fmt::format("{} MHz", hertz / 1e6);
  if (std::abs(hertz) >= 1000) return fmt::format("{} kHz", hertz / 1e3);
  return fmt::format("{} Hz", hertz);
}

}  // namespace motorhum
