/*
 * Builds the engine state blocks of a run, one for each controller name, and hands them out by
 * reference. Engine accepts just the names listed here, whereas BlipDelay makes an entry for a
 * name that is new to it.
 */
#include "core/run_state.h"

#include <stdexcept>

#include <fmt/core.h>

namespace motorhum {
namespace {

constexpr EngineState kSportBike;

// These blocks begin as if at idle: their idle players hold the speed even while the engine is off.
constexpr EngineState Idling(int rpmidling) {
  // rpm1 begins at 1100 whatever the idle speed, so a block made with 2000 starts below its own
  // rpmidling.
  return {.irpm = RevMode::kIdle, .rpm1 = 1100, .rpmidling = rpmidling};
}

// Car(1500, 0.21F) differs from Idling(1500) in its reverb mix alone, 1.09 instead of 1.03, since
// 0.21 is the default crackle delay.
constexpr EngineState Car(int rpmidling, float dtcrackle) {
  EngineState state = Idling(rpmidling);
  state.ReverbXoneMix = 1.09F;
  state.dtcrackle = dtcrackle;
  return state;
}

}  // namespace

RunState::RunState()
    : engines_{
          {"AudioEngine", kSportBike},
          {"AudioEngineZX25", kSportBike},
          {"AudioEngineH2", kSportBike},
          {"AudioEngineSTriple", kSportBike},
          {"AudioEngineI4", Idling(1400)},
          {"AudioEngineDrag", kSportBike},
          {"MainControllerZX10", kSportBike},
          {"SoundEngineZX10", kSportBike},
          {"MainControllerS1000RRAkra", Car(2000, 0.4F)},
          {"AudioEngineR35", Car(2000, 0.21F)},
          {"AudioEngineSupra", Car(2000, 0.21F)},
          {"AudioEngineAventador", Car(2000, 0.21F)},
          {"AudioEngineHellcat", Car(2000, 0.21F)},
          {"AudioEngineF488", Car(2000, 0.21F)},
          {"AudioEngineMustang", Car(2000, 0.4F)},
          {"AudioEngineR34", Car(2000, 0.21F)},
          {"AudioEngineCorvette", Car(1500, 0.21F)},
          {"AudioEngineS1000RRAkra", Car(2000, 0.4F)},
          {"AudioEngineNinja250", Idling(2000)},
          {"AudioEngineJawa2s", Idling(2000)},
          {"AudioEngineVespa2s", Idling(1500)},
          {"AudioEngineAlto", Idling(1200)},
      } {}

EngineState& RunState::Engine(std::string_view controller) {
  // A lookup with operator[] would quietly add a default block for a misspelt name, where find
  // lets it be reported.
  const auto found = engines_.find(controller);
  if (found == engines_.end()) {
    throw std::out_of_range(fmt::format("no engine controller is named \"{}\"", controller));
  }
  return found->second;
}

float& RunState::BlipDelay(std::string_view player) {
  const auto found = blip_delays_.find(player);
  // The search works on the view, and a string is built just for a new name, whose delay starts at
  // 0. Later insertions do not move the elements of a std::map, so references given out before
  // stay good.
  return found != blip_delays_.end() ? found->second : blip_delays_[std::string(player)];
}

}  // namespace motorhum
