// The option of pops and crackles, which the cars call sport mode: clips to hear, flames to see.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "controllers/common/links.h"
#include "controllers/common/locations.h"
#include "controllers/common/release_band.h"
#include "core/run_state.h"

namespace motorhum {

class EventPlayer;
class ExhaustPopEffect;

struct CracklePlayer {
  Crackle crackle;
  std::string_view name;
};

struct PopsProfile {
  std::span<const CracklePlayer> crackles = {};
  std::span<const std::string_view> effects = {};
};

inline constexpr std::string_view kTopCrackleLog = "Inside Blipc15000------------------------";

class Pops {
 public:
  Pops(Object& parent, const PopsProfile& profile, const ControllerLinks& links,
       EngineState& engine, RunState& run, Locations& locations);

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // A crackle and its flames, while the option is on.
  void Backfire(Crackle crackle);
  // What a sport bike's fall from that speed sets off, in neutral and in gear alike.
  void BackfireAtFall(int rpm);

  // Each half alone, whatever the option says.
  void PlayCrackle(Crackle crackle);
  void Explode();

  // In the order of the profile.
  std::span<ExhaustPopEffect* const> effects() const { return effects_; }

 private:
  std::array<EventPlayer*, static_cast<std::size_t>(Crackle::k10000) + 1> crackles_{};
  std::vector<ExhaustPopEffect*> effects_;
  Object* tick_;
  bool enabled_ = false;
};

}  // namespace motorhum
