// A replay's script. A line is a time in seconds and a verb; `#` starts a comment.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input.h"

namespace motorhum {

enum class Verb { kScene, kTap, kPress, kSlide, kHitch, kLift, kTouch, kKey, kShot, kEnd };

struct Cue {
  int line = 0;
  double time = 0;
  Verb verb = Verb::kEnd;
  std::string name;  // of the scene, the widget or the file
  float value = 0;   // of the slider, or the hitch's seconds
  FingerId finger = 0;
  Vec2 point{};
  Key key = Key::kSpace;
  bool down = false;
};

class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, std::string_view reason);
};

// Throws a ScriptError at the first bad line.
std::vector<Cue> ParseScript(std::string_view text);

}  // namespace motorhum
