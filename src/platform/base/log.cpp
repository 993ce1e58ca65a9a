/*
 * Sends each line, under one lock, to the innermost capture's listener or, when there is none, to
 * stderr through spdlog.
 */
#include "platform/base/log.h"

#include <atomic>
#include <memory>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace motorhum::log {
namespace {

// The log belongs to the process, like the terminal it writes to.
struct Sink {
  Sink() {
    terminal.set_pattern("%^%l%$: %v");
    // At spdlog's default level, info, debug lines would be dropped.
    terminal.set_level(spdlog::level::debug);
  }

  std::atomic<bool> verbose = false;
  // Recursive, since Write holds it while the listener runs, and a line logged in there locks it
  // again on the same thread.
  std::recursive_mutex mutex;
  Capture::Listener listener;
  spdlog::logger terminal{"motorhum", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
};

Sink& TheSink() {
  static Sink sink;
  return sink;
}

spdlog::level::level_enum TerminalLevel(Level level) {
  if (level == Level::kDebug) return spdlog::level::debug;
  return level == Level::kWarning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void SetVerbose(bool verbose) { TheSink().verbose = verbose; }

bool IsVerbose() { return TheSink().verbose; }

void Write(Level level, std::string_view line) {
  Sink& sink = TheSink();
  const std::scoped_lock lock(sink.mutex);
  if (sink.listener) {
    sink.listener(level, line);
  } else {
    sink.terminal.log(TerminalLevel(level), line);
  }
}

Capture::Capture(Listener listener) {
  const std::scoped_lock lock(TheSink().mutex);
  outer_ = std::exchange(TheSink().listener, std::move(listener));
}

Capture::~Capture() {
  const std::scoped_lock lock(TheSink().mutex);
  // Empty for the outermost capture, which brings the terminal back. Captures must end in reverse
  // order, or an ended one's listener returns.
  TheSink().listener = std::move(outer_);
}

}  // namespace motorhum::log
