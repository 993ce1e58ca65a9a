// A drive in one of the performance cars, with the moves and the checks that their tests share.
#pragma once

#include <algorithm>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "controllers/cars/car_machine.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/particle_system.h"
#include "support/drive.h"

namespace motorhum {

class CarDrive : public Drive {
 public:
  // Presses `buttons` with the engine off.
  explicit CarDrive(const std::string& tag, std::initializer_list<std::string> buttons = {})
      : Drive("MotorhumScene-" + tag) {
    for (const std::string& button : buttons) Press(button);
  }

  void StartAndSettle() {
    StartEngine();
    Wait(1.5);
  }

  void StabToTheLimiter() {
    Slide("throttle", 100);
    EXPECT_TRUE(WaitFor(SoundState::kLimiter));
  }

  void LetItIdle() {
    Lift();
    EXPECT_TRUE(WaitFor(SoundState::kIdle));
    Wait(2);
  }

  // The players with `part` in their name that sound at some time in the next `seconds`.
  std::set<std::string> Hear(std::string_view part, double seconds) {
    std::set<std::string> heard;
    for (const double end = time() + seconds; time() < end; Step()) {
      for (const std::string& player : Sounding()) {
        if (player.find(part) != std::string::npos) heard.insert(player);
      }
    }
    return heard;
  }

  // How many of the four flames burn at some time in the next `seconds`.
  int CountFlames(double seconds) {
    std::set<const ParticleSystem*> lit;
    for (const double end = time() + seconds; time() < end; Step()) {
      world().root().ForEach<ParticleSystem>([&](const ParticleSystem& flame) {
        if (flame.playing()) lit.insert(&flame);
      });
    }
    return static_cast<int>(lit.size());
  }

  // What a player gives the mix: its volume while it sounds, else 0.
  float Level(std::string_view player) {
    const AudioSource& source = *world().root().Find(player)->Get<AudioSource>();
    return source.is_sounding() ? source.volume() : 0;
  }

  bool Sees(std::string_view object) { return world().root().Find(object)->visible(); }
  const Gauge& gauge() { return static_cast<const CarMachine&>(probe()).gauge(); }
};

}  // namespace motorhum
