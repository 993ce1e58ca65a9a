// The clunk of the drag bike's first gear going in.
#pragma once

#include "core/engine_state.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"

namespace motorhum {

class GearUpSoundPlay : public Component {
 public:
  GearUpSoundPlay(Object& object, const EngineState& engine)
      : Component(object), engine_(engine), source_(object.Add<AudioSource>("GearUpSoundPlay")) {}

  void GearupSound() {
    if (engine_.gear == 1) source_.Play();
  }

 private:
  const EngineState& engine_;
  AudioSource& source_;
};

}  // namespace motorhum
