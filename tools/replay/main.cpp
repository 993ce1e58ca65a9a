// motorhum-replay: plays a script against the app, without a window.

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "app/command_line.h"
#include "platform/base/guard.h"
#include "platform/base/whole_file.h"
#include "platform/render/screenshots.h"
#include "replay/replay.h"

namespace motorhum {
namespace {

// What the command line asks for; Main() has CLI11 write the options straight into it. A trace or
// wav left unset is neither kept by the replay nor written.
struct Job {
  std::string script;
  std::optional<std::string> trace;
  std::optional<std::string> wav;
  std::uint64_t seed = 0;
  std::vector<int> size{1920, 1080};
  AppFlags app;
};

// Puts a newline after each line, so a last line without one gains it. Reading to the end sets
// eof, even for an empty file, which Play() then refuses; a file that did not open never gets that
// far, and throws.
std::string ReadScript(const std::string& file) {
  std::ifstream in(file);
  std::string text;
  for (std::string line; std::getline(in, line);) text += line + '\n';
  if (!in.eof()) throw std::runtime_error(fmt::format("{}: {}", file, std::strerror(errno)));
  return text;
}

int Run(const Job& job) {
  // Before the replay, which a name that will not do would waste.
  if (job.trace) CheckOutputName(*job.trace, "the trace");
  if (job.wav) CheckOutputName(*job.wav, "the sound", "a WAV", ".wav");
  const std::string script = ReadScript(job.script);
  Replay replay({.app = job.app.ToOptions(job.seed),
                 .keep_trace = job.trace.has_value(),
                 .keep_sound = job.wav.has_value()});

  // The first error ends the replay, and is the one that is reported.
  bool failed = false;
  // Declared after the replay that it refers to, so it is destroyed first. Levels other than
  // kError are printed as warnings, and nothing is printed after the first error. Abort() only
  // sets a flag, so the frame in progress still finishes.
  const log::Capture capture([&](log::Level level, std::string_view line) {
    if (failed) return;
    failed = level == log::Level::kError;
    fmt::print(stderr, "{}: {}\n", failed ? "error" : "warning", line);
    if (failed) replay.Abort();
  });

  // Made at the first shot, so a script that takes none sets up no drawing.
  std::optional<Screenshots> screenshots;
  Guarded(job.script, [&] {
    replay.Play(script, [&](const std::filesystem::path& file) {
      if (!screenshots) screenshots.emplace(replay.world(), Size{job.size[0], job.size[1]});
      screenshots->Save(file);
    });
  });

  // Also after an error: what led up to it is what a bug report needs.
  if (job.trace) WriteTrace(replay.trace(), *job.trace);
  if (job.wav) WriteWav(replay.sound(), *job.wav);
  // Only a logged error sets `failed`; a replay with nothing but warnings succeeds.
  return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

int Main(int argc, char** argv) {
  CLI::App command("Plays a script against Motorhum in simulated time.", "motorhum-replay");
  Job job;
  job.app.AddTo(command);
  command.add_option("SCRIPT", job.script, "A line is a time in seconds and a verb")->required();
  command.add_option("--trace", job.trace, "Write a row for each frame")->option_text("F.csv");
  command.add_option("--wav", job.wav, "Write the sound")->option_text("F.wav");
  command.add_option("--seed", job.seed, "Of the random numbers; 0 by default")->option_text("N");
  // 800x600 is split at the x into 800 and 600, each of which must lie between 16 and 4096. As
  // exactly two are expected, Run() can read size[0] and size[1] without a look at the length.
  command.add_option("--size", job.size, "Of the screenshots; 1920x1080 by default")
      ->option_text("WxH")
      ->delimiter('x')
      ->expected(2)
      ->check(CLI::Range(16, 4096));
  command.footer(R"(Verbs:
  scene NAME            load a scene
  tap WIDGET            a finger on the widget, which must be within reach
  press BUTTON          the button's handlers, even inside a closed panel
  slide SLIDER VALUE    a finger on the slider at this value; it stays down
  touch FINGER X Y      the finger goes down at, or moves to, this point of the canvas
  lift                  every finger lifts
  key KEY down|up       space, left, right, up or down
  hitch SECONDS         this frame comes that much late
  shot FILE.png         a screenshot
  end)");
  // Returns from Main() on a bad command line or --help, so Run() gets a Job that has passed the
  // checks above.
  CLI11_PARSE(command, argc, argv);
  return Run(job);
}

}  // namespace
}  // namespace motorhum

int main(int argc, char** argv) { return motorhum::ExitCodeOf(motorhum::Main, argc, argv); }
