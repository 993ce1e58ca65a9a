/*
 * Checks what lives on when the scene changes and what does not. The fixture registers an empty
 * scene, "next", and ChangeScene moves the world into it, while run, which stands outside the
 * world, carries shared state across.
 */
#include <gmock/gmock.h>

#include "core/audio_controller.h"
#include "core/settings.h"
#include "core/singleton.h"
#include "platform/audio/audio_source.h"
#include "support/log_lines.h"

namespace motorhum {
namespace {

struct Only : Behaviour, Singleton<Only> {
  using Behaviour::Behaviour;
};

struct Core : testing::Test {
  Core() {
    world.scenes().Register({"next", [] {}});
  }

  void ChangeScene() {
    world.scenes().Load("next");
    world.Step();
  }

  RunState run;
  World world;
};

TEST_F(Core, ASingletonFollowsTheSceneAndComplainsOnceOfATwin) {
  const LogLines log;
  const Only* first = &world.AddObject("first").Add<Only>();
  world.AddObject("twin").Add<Only>();
  EXPECT_EQ(Only::Instance(world, run), first);
  // Asked twice on purpose: the twin may be reported only once.
  EXPECT_EQ(Only::Instance(world, run), first);
  EXPECT_THAT(log.errors, testing::ElementsAre(testing::StartsWith("[Singleton]")));

  ChangeScene();
  EXPECT_EQ(Only::Instance(world, run), nullptr);
  const Only* next = &world.AddObject("next").Add<Only>();
  EXPECT_EQ(Only::Instance(world, run), next);
}

TEST_F(Core, TheFirstClickHolderStaysAndItsClickRingsIntoTheNextScene) {
  auto& first = world.AddObject("first").Add<AudioController>(run);
  PlayClick(run, Click::kButton);
  ChangeScene();
  // Reading through first relies on its object outliving the scene that made it.
  EXPECT_TRUE(first.source(Click::kButton).is_playing());

  world.AddObject("second").Add<AudioController>(run);
  world.Step();
  // The later holder goes with its whole object, so the first one stays the instance.
  EXPECT_EQ(world.root().Find("second"), nullptr);
  EXPECT_EQ(AudioController::Instance(run), &first);
}

TEST_F(Core, TheSettingsWindowDoesNotCountAsOpenInTheNextScene) {
  Object& window = world.AddObject("window");
  auto& settings = world.AddObject("settings").Add<Settings>(run, window);
  settings.SettingsWindowOnOff();
  settings.Slidervalue1(900);
  EXPECT_EQ(run.settings.iSettingWindow, 1);

  ChangeScene();
  // Only the window's flag is reset; the cutoff set by the slider is kept.
  EXPECT_EQ(run.settings.iSettingWindow, 0);
  EXPECT_EQ(run.settings.lowpasscutoffreq, 900);
}

}  // namespace
}  // namespace motorhum
