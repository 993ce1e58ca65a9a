#include "platform/audio/reverb.h"

#include <stk/FreeVerb.h>

namespace motorhum {
namespace {

static_assert(kSampleRate == 44100, "FreeVerb's delay lengths suit this rate alone");

// A clear room that dies away by 60 dB in about a second.
constexpr double kRoomSize = 0.36;
constexpr double kDamping = 0.4;
// Puts the room 14 dB under the dry sound at a send of 1.
constexpr float kReturnGain = 0.3F;
constexpr Samples kTail = 2 * kSampleRate;

}  // namespace

Reverb::Reverb() : room_(std::make_unique<stk::FreeVerb>()) {
  room_->setEffectMix(1);
  room_->setRoomSize(kRoomSize);
  room_->setDamping(kDamping);
  room_->setWidth(1);
}

Reverb::~Reverb() = default;

void Reverb::Render(int count, Buses& buses) {
  if (buses.sending) ringing_ = kTail;
  if (ringing_ <= 0) return;
  ringing_ -= count;

  // An offset far below hearing keeps a tail that is fed silence from going denormal.
  constexpr double kOffset = 1e-20;
  for (int i = 0; i < count; ++i) {
    buses.sides[0][i] += kReturnGain * static_cast<float>(room_->tick(buses.send[i] + kOffset));
    buses.sides[1][i] += kReturnGain * static_cast<float>(room_->lastOut(1));
  }
}

}  // namespace motorhum
