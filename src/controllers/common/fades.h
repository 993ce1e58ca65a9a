// The controller's half of a fade: it raises a flag of the state block and ticks the player until
// the player lowers it.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "players/common/fading_player.h"

namespace motorhum {

struct Fade {
  using Flag = int EngineState::*;

  constexpr Fade Logging(std::string_view line) const {
    Fade fade = *this;
    fade.log = line;
    return fade;
  }

  std::string_view routine;
  void (FadingPlayer::*step)();
  Flag flag;
  std::string_view ends = {};  // the opposite fade: two at once would hold each other up for ever
  Flag ends_flag = nullptr;
  std::string_view log = {};  // a developer log line, before each tick
};

inline constexpr Fade kFadeinIdling{"FadeinIdling", &FadingPlayer::Fadein,
                                    &EngineState::ifadeinidling, "FadeoutIdling",
                                    &EngineState::ifadeoutidling};
inline constexpr Fade kFadeoutIdling{"FadeoutIdling", &FadingPlayer::Fadeout,
                                     &EngineState::ifadeoutidling, "FadeinIdling",
                                     &EngineState::ifadeinidling};
inline constexpr Fade kFadeinNFSR{"FadeinNFSR", &FadingPlayer::Fadein, &EngineState::ifadeinnfsr,
                                  "FadeoutNFSR", &EngineState::ifadeoutnfsr};
inline constexpr Fade kFadeoutNFSR{"FadeoutNFSR", &FadingPlayer::Fadeout,
                                   &EngineState::ifadeoutnfsr, "FadeinNFSR",
                                   &EngineState::ifadeinnfsr};
inline constexpr Fade kFadeoutNSLI{"FadeoutNSLI", &FadingPlayer::Fadeout,
                                   &EngineState::ifadeoutsli};
inline constexpr Fade kFadeoutNFSI1{"FadeoutNFSI1", &FadingPlayer::Fadeout,
                                    &EngineState::ifadeoutfsi1};

inline constexpr double kFadeTick = 0.01;

class Fades : public Behaviour {
 public:
  Fades(Object& object, EngineState& engine) : Behaviour(object), engine_(engine) {}

  // The player that a tick reaches, looked up at each tick.
  using Target = std::function<FadingPlayer*()>;

  // A second start of a running fade doubles its pace. Nothing happens for an empty role.
  void Begin(const Fade& fade, FadingPlayer* player, double tick = kFadeTick, double delay = 0);
  // The same for a fade that follows a choice, such as that of the sound set. A tick that finds no
  // player makes no step.
  void Begin(const Fade& fade, const Target& target, double tick = kFadeTick, double delay = 0);
  // One fade-out for several players: each tick steps those that have yet to end theirs, and the
  // fade goes on until the last of them has, so that none is left sounding where it was.
  void BeginEach(const Fade& fade, std::span<FadingPlayer* const> players, double tick = kFadeTick);
  void End(const Fade& fade);
  void EndAll();

 private:
  void StartFade(const Fade& fade, std::function<void()> step, double tick, double delay);
  Routine Run(Fade fade, std::function<void()> step, double tick, double delay);

  EngineState& engine_;
};

}  // namespace motorhum
