// The developer log. Debug lines cost one branch unless the log is verbose. Any thread but the
// audio callback may write to it.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace motorhum::log {

enum class Level { kDebug, kWarning, kError };

void SetVerbose(bool verbose);
bool IsVerbose();
void Write(Level level, std::string_view line);

template <typename... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  if (IsVerbose()) Write(Level::kDebug, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::kWarning, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::kError, fmt::format(format, std::forward<Args>(args)...));
}

// While it lives, lines go to `listener` in place of the terminal. Captures nest.
class Capture {
 public:
  using Listener = std::function<void(Level, std::string_view)>;

  explicit Capture(Listener listener);
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

 private:
  Listener outer_;
};

}  // namespace motorhum::log
