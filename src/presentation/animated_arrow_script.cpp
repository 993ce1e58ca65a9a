#include "presentation/animated_arrow_script.h"

#include <string_view>

#include "platform/scene/world.h"

namespace motorhum {
namespace {

constexpr std::string_view kShownKey = "IntroAnimation";
constexpr Seconds kLeadIn{0.1};
constexpr Seconds kBlink{0.25};

}  // namespace

AnimatedArrowScript::AnimatedArrowScript(Object& object, const EngineState& engine, Hint key,
                                         Hint start, Hint throttle)
    : Behaviour(object), engine_(engine), key_(key), start_(start), throttle_(throttle) {}

void AnimatedArrowScript::Start() {
  if (world().preferences().GetInt(kShownKey) != 0) return;
  stage_ = Stage::kKey;
  StartRoutine("AnimateArrow1Sub", Prompt(stage_, key_));
  world().preferences().SetInt(kShownKey, 1);
}

void AnimatedArrowScript::Update() {
  if (stage_ == Stage::kKey && Done(stage_)) {
    stage_ = Stage::kStart;
    StartRoutine("AnimateArrow2Sub", Prompt(stage_, start_));
  } else if (stage_ == Stage::kStart && Done(stage_)) {
    stage_ = Stage::kThrottle;
    StartRoutine("AnimateArrow3Sub", Prompt(stage_, throttle_));
  }
}

bool AnimatedArrowScript::Done(Stage stage) const {
  if (stage == Stage::kKey) return engine_.ikeyinfromtouch == KeyState::kOn;
  if (stage == Stage::kStart) return engine_.istartfromtouch == StartRequest::kRunning;
  return engine_.itrate > SoundState::kIdle;
}

Routine AnimatedArrowScript::Prompt(Stage stage, Hint hint) {
  co_await kLeadIn;
  for (bool lit = false; !Done(stage); lit = !lit) {
    // The later texts wait a beat, by when the one before has gone.
    if (stage == Stage::kKey) hint.text.Show();
    co_await kBlink;
    hint.text.Show();
    hint.image.SetShown(lit);
  }
  hint.text.Hide();
  hint.image.Hide();
}

}  // namespace motorhum
