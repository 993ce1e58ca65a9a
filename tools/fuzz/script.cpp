/*
 * Feeds the fuzzer's bytes to ParseScript: cues must be finite and never step back in time from 0
 * on, and a refusal must be a single line.
 */
#include "replay/script.h"

#include <cmath>

#include "fuzz/fuzz.h"

namespace motorhum {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    double time = 0;
    for (const Cue& cue : ParseScript(AsText(data, size))) {
      Check(cue.time >= time && std::isfinite(cue.time + cue.value + cue.point.x + cue.point.y));
      time = cue.time;
    }
  } catch (const ScriptError& error) {
    Check(std::string_view(error.what()).find('\n') == std::string_view::npos);
  }
  return 0;
}

}  // namespace motorhum
