// The reverb that each place gives, and the one check that no clip sounding there was left with
// another: a clip left dry loses the room whenever it leads.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "support/drive.h"

namespace motorhum {

inline constexpr float kRoadMix = 0;
inline constexpr float kGarageMix = 1.03F;
inline constexpr float kTunnelMix = 1.1F;

// Names the sources that sound at another mix.
inline testing::AssertionResult EverySoundingClipHasTheMix(Drive& drive, float mix) {
  std::string others;
  for (const AudioSource* source : drive.world().audio().sources()) {
    if (source->is_sounding() && source->reverb_mix() != mix) {
      others += " " + source->clip_name() + " (" + std::to_string(source->reverb_mix()) + ")";
    }
  }
  if (others.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "sounding at another mix than " << mix << ":" << others;
}

}  // namespace motorhum
