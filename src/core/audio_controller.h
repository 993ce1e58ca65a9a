// The holder of the UI's click sounds. The first one lasts the whole run, so that a click rings on
// into the scene that it opens.
#pragma once

#include <array>

#include "core/run_state.h"
#include "platform/scene/component.h"

namespace motorhum {

class AudioSource;

enum class Click { kOptionTap, kOptionElementTap, kOptionSelected, kColorChoose, kButton };

class AudioController : public Component {
 public:
  // `object` is a top-level object of its own. It is destroyed if the run has a holder already.
  AudioController(Object& object, RunState& run);

  static AudioController* Instance(const RunState& run) { return run.audio_controller; }

  AudioSource& source(Click click) const { return *sources_[static_cast<int>(click)]; }

 private:
  void OnDestroy() override;

  RunState& run_;
  std::array<AudioSource*, 5> sources_{};
};

// Silent where no scene has brought a holder.
void PlayClick(const RunState& run, Click click);

}  // namespace motorhum
