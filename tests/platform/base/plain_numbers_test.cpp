/*
 * Checks the wording of durations, plain numbers and frequencies against tables of exact strings.
 * SideBySide is handed one of the same formatting functions and has to raise its digits until two
 * different values read differently.
 */
#include "platform/base/plain_numbers.h"

#include <gtest/gtest.h>

namespace motorhum {
namespace {

TEST(PlainNumbers, ReadAsPeopleWriteThemAcrossTheRange) {
  // Fractions keep three significant digits, so 9.999 becomes 10 s, but whole seconds such as
  // 86400 stay in full. Milliseconds give way to seconds at 0.1 s.
  const std::pair<double, std::string_view> durations[] = {
      {0, "0 s"},
      {1.0 / 44100, "less than a millisecond"},
      {0.000999, "less than a millisecond"},
      {0.0015, "1.5 ms"},
      {0.064, "64 ms"},
      {0.0995, "99.5 ms"},
      {0.3, "0.3 s"},
      {0.49, "0.49 s"},
      {7.2, "7.2 s"},
      {7.19, "7.19 s"},
      {9.999, "10 s"},
      {12, "12 s"},
      {700, "700 s"},
      {86400, "86400 s"},
  };
  for (const auto& [seconds, words] : durations) EXPECT_EQ(Duration(seconds), words) << seconds;

  // The rounded value picks the form: 999999999 rounds up to 10^9 and is written as a power, while
  // 123456789 stays below and keeps its digits.
  const std::pair<double, std::string_view> numbers[] = {
      {0.04, "0.04"},
      {0.0001234, "0.000123"},
      {4, "4"},
      {15.6, "15.6"},
      {4000, "4000"},
      {-2.5, "-2.5"},
      {999999999, "10^9"},
      {123456789, "123456789"},
      {1e20, "10^20"},
      {-1.5e20, "-1.5 × 10^20"},
      {1e300, "10^300"},
      {0.000001, "0.000001"},
      {2.5e-9, "2.5 × 10^-9"},
      {-1e-300, "-10^-300"},
  };
  for (const auto& [number, words] : numbers) EXPECT_EQ(Rounded(number), words) << number;

  // Unlike a duration, a rate is not cut to three digits: 3999 stays 3.999 kHz.
  const std::pair<int, std::string_view> rates[] = {
      {2, "2 Hz"},
      {44100, "44.1 kHz"},
      {3999, "3.999 kHz"},
      {10000000, "10 MHz"},
  };
  for (const auto& [hertz, words] : rates) EXPECT_EQ(Frequency(hertz), words) << hertz;
}

TEST(PlainNumbers, SideBySideTakeTheDigitsThatTellThemApartAndNoMore) {
  const struct {
    double first, second;
    std::pair<std::string, std::string> words;
  } lengths[] = {
      {1.997, 2, {"1.997 s", "2 s"}},
      {600.001, 600, {"600.001 s", "600 s"}},
      {0.06401, 0.064, {"64.01 ms", "64 ms"}},
      // Those that read apart keep three digits, whatever their units.
      {1.997, 7.2, {"2 s", "7.2 s"}},
      {0.0999, 0.1, {"99.9 ms", "0.1 s"}},
      // Equal ones read alike, however many digits are tried.
      {2, 2, {"2 s", "2 s"}},
  };
  // At three digits 1.997 and 2 both read 2 s, so a fourth is tried and gives 1.997 s; 600.001
  // needs six.
  for (const auto& [first, second, words] : lengths) {
    EXPECT_EQ(SideBySide(first, second, Duration), words) << first;
  }
  EXPECT_EQ(SideBySide(1.0001e20, 1e20, Rounded),
            (std::pair<std::string, std::string>("1.0001 × 10^20", "10^20")));
}

}  // namespace
}  // namespace motorhum
