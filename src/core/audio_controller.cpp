/*
 * Makes the first holder of a run its source of click sounds, while a later one destroys its own
 * object and registers nothing.
 */
#include "core/audio_controller.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"

namespace motorhum {
namespace {

// In the order of `Click`.
constexpr std::array kClips = {"optionTap", "optionElementTap", "optionSelected", "colorChoose",
                               "button"};

}  // namespace

AudioController::AudioController(Object& object, RunState& run) : Component(object), run_(run) {
  if (Instance(run)) {
    object.Destroy();
    return;
  }
  object.SurviveSceneChanges();
  run.audio_controller = this;
  // The sources follow the order of Click, as source() uses the enum's value as its index:
  // kColorChoose is 3 and finds "colorChoose".
  for (std::size_t i = 0; i < kClips.size(); ++i) sources_[i] = &object.Add<AudioSource>(kClips[i]);
}

void AudioController::OnDestroy() {
  // A rejected duplicate also ends up here and must not clear the pointer to the first holder.
  if (run_.audio_controller == this) run_.audio_controller = nullptr;
}

void PlayClick(const RunState& run, Click click) {
  if (AudioController* holder = AudioController::Instance(run)) holder->source(click).Play();
}

}  // namespace motorhum
