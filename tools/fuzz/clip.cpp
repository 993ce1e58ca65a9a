/*
 * Feeds the fuzzer's bytes to Clip::Read through a file in memory; a std::runtime_error counts as
 * a refusal, while a failed Check or another exception ends the process.
 */
#include "platform/audio/clip.h"

#include <cmath>
#include <stdexcept>

#include "fuzz/fuzz.h"

namespace motorhum {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const Clip clip = Clip::Read(MemoryFile(AsText(data, size)).path());
    Check(clip.length() > 0 && (clip.channels() == 1 || clip.channels() == 2));
    Check(std::ssize(clip.samples()) == clip.length() * clip.channels());
    // NaN fails this comparison too.
    for (const float sample : clip.samples()) Check(std::abs(sample) < 100);
  } catch (const std::runtime_error&) {
  }
  return 0;
}

}  // namespace motorhum
