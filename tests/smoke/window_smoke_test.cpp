// The real program in a real window, on a display of its own: clicked with xdotool, and heard
// through the file that SDL's disk audio driver writes.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <numeric>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/audio/mixer.h"
#include "platform/ui/slider.h"
#include "support/drive.h"
#include "support/temp_folder.h"

namespace motorhum {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kScene = "MotorhumScene-ZX10";
constexpr Vec2 kWindow{640, 360};  // small, for it is drawn in software

// A shell command that runs beside the test, and ends with it at the latest.
class Process {
 public:
  explicit Process(const std::string& command) : id_(fork()) {
    if (id_ != 0) return;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execlp("sh", "sh", "-c", command.c_str(), nullptr);
    _exit(EXIT_FAILURE);
  }
  ~Process() { Stop(); }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // Asks it to end, and returns its wait status.
  int Stop() {
    int status = -1;
    if (id_ > 0 && kill(id_, SIGTERM) == 0) waitpid(std::exchange(id_, 0), &status, 0);
    return status;
  }

 private:
  pid_t id_;
};

// The limit is generous, since it is reached only by a failure.
bool Eventually(const std::function<bool()>& condition) {
  const auto limit = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(100ms);
  }
  return true;
}

class WindowSmoke : public testing::Test {
 protected:
  std::string InFolder(std::string_view command) const {
    return fmt::format("cd '{}' && DISPLAY=:{} && export DISPLAY && exec {}",
                       folder_.path().string(), display_, command);
  }

  bool Xdotool(std::string_view verbs) const {
    const auto command =
        fmt::format("xdotool search --onlyvisible --name Motorhum {} >/dev/null", verbs);
    return std::system(InFolder(command).c_str()) == 0;
  }

  bool Mouse(Vec2 point, std::string_view verb) const {
    const Vec2 pixel = Vec2{point.x, kCanvasSize.y - point.y} * kWindow / kCanvasSize;
    return Xdotool(fmt::format("mousemove --window %1 {:.0f} {:.0f} {} 1", pixel.x, pixel.y, verb));
  }

  // The RMS level of the quietest tenth of a second among the last `tenths`; nothing until there is
  // that much sound.
  std::optional<double> Level(std::size_t tenths) const {
    const std::string bytes = folder_.Read("sound.raw");
    std::vector<float> block(kSampleRate / 10 * Mixer::kChannels);
    const std::size_t block_bytes = block.size() * sizeof(float);
    const std::size_t blocks = bytes.size() / block_bytes;
    if (blocks < tenths) return std::nullopt;
    double least = 1;
    for (std::size_t i = blocks - tenths; i < blocks; ++i) {
      std::memcpy(block.data(), &bytes[i * block_bytes], block_bytes);
      const double energy = std::inner_product(block.begin(), block.end(), block.begin(), 0.0);
      least = std::min(least, std::sqrt(energy / static_cast<double>(block.size())));
    }
    return least;
  }

  TempFolder folder_;
  int display_ = 0;
};

TEST_F(WindowSmoke, AMouseStartsAndRevsTheEngineAndSoundComesOut) {
  Drive layout(kScene);
  Ui& ui = layout.world().ui();
  const auto place_of = [&ui](std::string_view name) {
    return ui.TapPoint(*ui.Find(name)).value();
  };

  const Process server(
      InFolder("Xvfb -displayfd 1 -screen 0 1280x720x24 -noreset >display 2>/dev/null"));
  ASSERT_TRUE(Eventually([&] { return folder_.Read("display").ends_with('\n'); })) << "no Xvfb";
  display_ = std::stoi(folder_.Read("display"));

  // The GL driver keeps memory to the end, which is no leak of ours.
  Process app(InFolder(
      fmt::format("env HOME=\"$PWD\" XDG_CONFIG_HOME= XDG_DATA_HOME= ASAN_OPTIONS=detect_leaks=0 "
                  "SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=sound.raw "
                  "'{}/motorhum' --scene {} >log 2>&1",
                  std::filesystem::read_symlink("/proc/self/exe").parent_path().string(), kScene)));
  // The sound starts once the window is set up, and is silence until the key turns.
  ASSERT_TRUE(Eventually([&] { return Level(10) == 0.0; })) << folder_.Read("log");
  ASSERT_TRUE(Xdotool(fmt::format("windowsize --sync {} {}", kWindow.x, kWindow.y)));

  ASSERT_TRUE(Mouse(place_of("key"), "click"));
  ASSERT_TRUE(Mouse(place_of("start"), "click"));
  // Four seconds without a gap outlast the key's clip and the starter's: that is the idle.
  ASSERT_TRUE(Eventually([&] { return Level(40) > 0.003; })) << "the engine does not idle";
  const double idle = Level(10).value_or(0);

  ASSERT_TRUE(Mouse(dynamic_cast<Slider&>(*ui.Find("throttle")).PointAt(100), "mousedown"));
  EXPECT_TRUE(Eventually([&] { return Level(10) > 1.4 * idle; })) << "the engine does not rev";

  EXPECT_EQ(app.Stop(), 0);
  EXPECT_EQ(folder_.Read("log").find("error"), std::string::npos) << folder_.Read("log");
}

}  // namespace
}  // namespace motorhum
