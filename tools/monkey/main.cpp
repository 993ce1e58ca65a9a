// motorhum-monkey: random input to every scene, for as many simulated hours as it is told.

#include <cstdlib>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/command_line.h"
#include "monkey/monkey.h"

namespace motorhum {
namespace {

constexpr double kRunSeconds = 600;

int Main(int argc, char** argv) {
  CLI::App command("Works Motorhum at random and checks that it holds up.", "motorhum-monkey");
  // A throwaway App supplies the names of all scenes, which stand unless --scene replaces them.
  std::vector<std::string> scenes = App().world().scenes().Names();
  double hours = 1;
  std::uint64_t seed = 0;
  command.set_version_flag("--version", "motorhum-monkey " MOTORHUM_VERSION);
  command.add_option("--hours", hours, "Of simulated time, in runs of ten minutes; 1 by default");
  command.add_option("--seed", seed, "Of the first run; each later one takes the next");
  command.add_option("--scene", scenes, "Only these scenes");
  CLI11_PARSE(command, argc, argv);

  int runs = 0;
  int failures = 0;
  // Rounds up to whole runs: 0.25 hours are 900 s and take two runs, 1 hour takes six. Zero hours
  // take none and count as a success.
  for (; runs * kRunSeconds < hours * 3600; ++runs, ++seed) {
    // The seed picks the scene as well as the actions. With a single --scene the remainder is 0
    // for every seed, so the options printed below start with the very run that failed.
    const std::string& scene = scenes[seed % scenes.size()];
    if (const auto failure = Monkey(scene, seed).Play(kRunSeconds)) {
      fmt::print("--scene '{}' --seed {}: {}\n", scene, seed, *failure);
      ++failures;
    }
  }
  fmt::print("{} runs, {} failed\n", runs, failures);
  return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace motorhum

int main(int argc, char** argv) { return motorhum::ExitCodeOf(motorhum::Main, argc, argv); }
