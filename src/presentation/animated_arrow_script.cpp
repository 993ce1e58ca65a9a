/*
 * Leads a first-time user through three blinking hints. Update advances the stage when its action
 * is done and starts the next Prompt, while each Prompt watches its own stage and clears itself
 * away. Nothing runs while the stage is kOff.
 */
#include "presentation/animated_arrow_script.h"

#include "platform/base/log.h"
#include "platform/scene/world.h"
#include "presentation/member_row.h"

namespace motorhum {
namespace {

constexpr std::string_view kShownKey = "IntroAnimation";
constexpr Seconds kLeadIn{0.1};
// The old prompt sees that its action is done within one blink, 0.25 s, while the next text comes
// after 0.1 + 0.25 = 0.35 s, so the two do not overlap.
constexpr Seconds kBlink{0.25};

struct HintRow {
  std::string_view name;
  std::string_view controller;
  bool logs = false;
};

constexpr HintRow kHints[] = {
    {"AnimatedArrow1Script", "AudioEngineAlto", true},
    {"AnimatedArrow1CorvetteScript", "AudioEngineCorvette"},
    {"AnimatedArrow1HuracanScript", "AudioEngineS1000RRAkra"},
    {"AnimatedArrow1I4Script", "AudioEngineI4"},
    {"AnimatedArrow1Jawa2sScript", "AudioEngineJawa2s"},
    {"AnimatedArrow1MustangScript", "AudioEngineMustang"},
    {"AnimatedArrow1Ninja250Script", "AudioEngineNinja250"},
    {"AnimatedArrow1ZX10RScript", "AudioEngine"},
};

}  // namespace

// An unknown `member` throws std::out_of_range from the table lookup.
AnimatedArrowScript::AnimatedArrowScript(Object& object, std::string_view member, RunState& run,
                                         Hint key, Hint start, Hint throttle)
    : Behaviour(object),
      engine_(run.Engine(MemberRow(kHints, member).controller)),
      logs_(MemberRow(kHints, member).logs),
      key_(key),
      start_(start),
      throttle_(throttle) {}

void AnimatedArrowScript::Start() {
  if (world().preferences().GetInt(kShownKey) != 0) return;
  stage_ = Stage::kKey;
  StartRoutine("AnimateArrow1Sub", Prompt(stage_, key_));
  // Stored as the first hint begins, not after the last, so a user who leaves halfway does not see
  // the hints again.
  world().preferences().SetInt(kShownKey, 1);
}

// Moves on by at most one stage per call. No branch leaves kThrottle: the last prompt ends through
// its own test.
void AnimatedArrowScript::Update() {
  if (stage_ == Stage::kKey && Done(stage_)) {
    stage_ = Stage::kStart;
    StartRoutine("AnimateArrow2Sub", Prompt(stage_, start_));
  } else if (stage_ == Stage::kStart && Done(stage_)) {
    if (logs_) log::Debug("INsideThrittle");
    stage_ = Stage::kThrottle;
    StartRoutine("AnimateArrow3Sub", Prompt(stage_, throttle_));
  }
}

bool AnimatedArrowScript::Done(Stage stage) const {
  if (stage == Stage::kKey) return engine_.ikeyinfromtouch == KeyState::kOn;
  if (stage == Stage::kStart) return engine_.istartfromtouch == StartRequest::kRunning;
  // Relies on the order of SoundState: a state declared after kIdle counts as an open throttle.
  return engine_.itrate > SoundState::kIdle;
}

Routine AnimatedArrowScript::Prompt(Stage stage, Hint hint) {
  co_await kLeadIn;
  // If the action is already done after the lead-in, nothing is shown. `lit` begins false, so the
  // image first appears on the second blink, 0.6 s after the start.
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
