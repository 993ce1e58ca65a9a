// A fresh run with an empty world, in which players are made over silent clips.
#pragma once

#include <cmath>
#include <set>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/scene/world.h"
#include "players/catalogue/catalogue.h"
#include "players/common/sample_player.h"

namespace motorhum {

class PlayerFixture : public testing::Test {
 protected:
  // Unless told otherwise, the clip is as long as its table, or 5 s if it has none.
  template <typename Player>
  Player& Add(std::string_view name, double seconds = 0) {
    const PlayerRow& row = Catalogue::BuiltIn().Player(name);
    if (seconds == 0) seconds = row.rpm.empty() ? 5 : row.TableSeconds();
    if (has_clip_.insert(&row).second) {
      world.audio().clips().Register(row.name, Clip::Silence(seconds));
    }
    return AddPlayer<Player>(world.root(), name, engine, run);
  }

  // The audio clock moves on at the end of a frame, so the first frame after a start still finds
  // the clip where it was entered.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step();
  }
  void Wait(double seconds) { Frames(static_cast<int>(std::lround(seconds * kFramesPerSecond))); }

  // To the sample; negative if it is not going to play.
  double DelayOf(const SamplePlayer& player) {
    if (!player.source().is_playing()) return -1;
    return ToSeconds(player.source().voice().value().playback.start - world.audio().now());
  }

  // Runs a fade as a controller would, and counts its ticks.
  template <typename Step>
  static int Ticks(int& flag, Step step) {
    int ticks = 0;
    for (flag = 1; flag == 1 && ticks < 100; ++ticks) step();
    return ticks;
  }

  RunState run;
  EngineState engine;  // The holder's block: no player's home.
  World world;

 private:
  std::set<const PlayerRow*> has_clip_;
};

}  // namespace motorhum
