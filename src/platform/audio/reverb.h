// The one room that all voices send into. It sleeps while there is nothing to hear.
#pragma once

#include <memory>

#include "platform/audio/voice.h"

namespace stk {
class FreeVerb;
}

namespace motorhum {

class Reverb {
 public:
  Reverb();
  ~Reverb();

  // Adds the room's answer to the send bus to the two sides.
  void Render(int count, Buses& buses);

 private:
  std::unique_ptr<stk::FreeVerb> room_;
  Samples ringing_ = 0;  // how much longer its tail can be heard
};

}  // namespace motorhum
