// Numbers for warnings that a user reads: as people write them, never as 2.27e-05.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace motorhum {

// The significant digits of a figure that stands alone.
inline constexpr int kPlainDigits = 3;

// Beyond these a figure takes too many zeros to count, and is written as a power of ten.
inline constexpr int kLargestPlainPower = 8;
inline constexpr int kSmallestPlainPower = -6;

// Three significant digits, or `digits`, but all of a whole number's, and no trailing zeros: 0.49,
// 7.2, 12.3, 4000, 123456789; and 1.5 × 10^20 or 10^-9 for those that would be mostly zeros.
inline std::string Rounded(double value, int digits = kPlainDigits) {
  if (value == 0 || !std::isfinite(value)) return fmt::format("{}", value);
  const auto trimmed = [](std::string text) {
    if (text.find('.') == std::string::npos) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
  };
  // The power as it is after rounding, since 9.999 comes to 10.
  const std::string scientific = fmt::format("{:.{}e}", std::abs(value), digits - 1);
  const std::size_t e = scientific.find('e');
  const int power = std::stoi(scientific.substr(e + 1));
  const std::string_view sign = value < 0 ? "-" : "";
  if (power < kSmallestPlainPower || power > kLargestPlainPower) {
    const std::string mantissa = trimmed(scientific.substr(0, e));
    if (mantissa == "1") return fmt::format("{}10^{}", sign, power);
    return fmt::format("{}{} × 10^{}", sign, mantissa, power);
  }
  return trimmed(fmt::format("{:.{}f}", value, std::max(0, digits - 1 - power)));
}

// "less than a millisecond", "64 ms", "0.3 s", "12 s"; `digits` as for Rounded.
inline std::string Duration(double seconds, int digits = kPlainDigits) {
  if (seconds <= 0) return "0 s";
  if (seconds < 0.001) return "less than a millisecond";
  if (seconds < 0.1) return Rounded(seconds * 1000, digits) + " ms";
  return Rounded(seconds, digits) + " s";
}

// "2 Hz", "44.1 kHz", "3.999 kHz", "10 MHz": exact, since a rate is refused by a single hertz.
inline std::string Frequency(int hertz) {
  if (std::abs(hertz) >= 1000000) return fmt::format("{} MHz", hertz / 1e6);
  if (std::abs(hertz) >= 1000) return fmt::format("{} kHz", hertz / 1e3);
  return fmt::format("{} Hz", hertz);
}

// Two figures that a warning sets side by side, written by `write` (Rounded, Duration) with the
// digits it takes for them to read apart: "1.997 s" and "2 s", never "2 s" and "2 s". Those that
// read apart already keep their three digits.
template <typename Write>
std::pair<std::string, std::string> SideBySide(double first, double second, Write write) {
  std::pair texts{write(first, kPlainDigits), write(second, kPlainDigits)};
  for (int digits = kPlainDigits + 1;
       texts.first == texts.second && digits <= std::numeric_limits<double>::max_digits10;
       ++digits) {
    texts = {write(first, digits), write(second, digits)};
  }
  return texts;
}

}  // namespace motorhum
