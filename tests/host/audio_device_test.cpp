/*
 * Takes a sound device through being absent, failing and coming back, while a looping source plays
 * in a stepped world. The run_until helper steps the world and polls the device until a condition
 * holds or 2000 frames have passed.
 */
#include "platform/host/audio_device.h"

#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/scene/world.h"
#include "support/log_lines.h"
#include "support/temp_folder.h"

namespace motorhum {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// SDL's disk driver is the device: it is absent while its file cannot be made, and goes away when
// a write fails.
TEST(AudioDevice, IsTakenUpWhenItComesAndAgainAfterItHasGone) {
  const TempFolder folder;
  const std::filesystem::path socket = folder / "socket/sound.raw";
  // SDL looks these up when its audio starts, so they are set before the device is made.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", socket.c_str(), 1);

  LogLines log;
  World world;
  constexpr float kLevel = 0.25F;
  world.audio().clips().Register("hum", Clip(std::vector(kSampleRate, kLevel)));
  auto& source = world.AddObject("hum").Add<AudioSource>("hum", true);
  source.Play();

  AudioDevice device(world.audio());
  auto now = AudioDevice::Clock::now();
  const auto run_until = [&](const auto& condition) {
    for (int frame = 0; frame < 2000 && !condition(); ++frame) {
      world.Step();
      // Moves the made-up clock a whole retry period per frame, so no retry has to be waited for;
      // the sleep gives SDL's own thread real time.
      device.Poll(now += AudioDevice::kRetryPeriod);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
  };

  EXPECT_TRUE(run_until([&] { return source.position() > 0.05F; }));
  EXPECT_FALSE(device.is_open());

  std::filesystem::create_directory(socket.parent_path());
  // Opening /dev/full succeeds but writing to it fails, so the device comes and then goes.
  std::filesystem::create_symlink("/dev/full", socket);
  ASSERT_TRUE(run_until([&] { return device.is_open(); }));
  ASSERT_TRUE(run_until([&] { return !device.is_open(); }));

  std::filesystem::remove(socket);
  const std::string sample(reinterpret_cast<const char*>(&kLevel), sizeof kLevel);
  EXPECT_TRUE(
      run_until([&] { return folder.Read("socket/sound.raw").find(sample) != std::string::npos; }));
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("no sound device"), HasSubstr("went away")));
}

}  // namespace
}  // namespace motorhum
