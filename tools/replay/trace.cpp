/*
 * Writes a replay's trace as CSV and its sound as a 16-bit WAV. Each writer hands WriteWhole() a
 * function that fills the path it is given and returns 0, or the result of FailedWrite() when
 * something went wrong.
 */
#include "replay/trace.h"

#include <cerrno>
#include <fstream>

#include <fmt/format.h>
#include <sndfile.hh>

#include "platform/audio/mixer.h"
#include "platform/base/whole_file.h"

namespace motorhum {
namespace {

std::string Columns(const std::optional<TraceRow::Engine>& engine) {
  // Four commas make five empty fields, itrate to throttle, so playing stays in its column.
  if (!engine) return ",,,,";
  return fmt::format("{},{},{},{},{:g}", engine->itrate, engine->rpm1, engine->gear, engine->set,
                     engine->throttle);
}

}  // namespace

void WriteTrace(std::span<const TraceRow> rows, const std::filesystem::path& file) {
  WriteWhole(file, [rows](const std::filesystem::path& to) {
    errno = 0;
    std::ofstream out(to);
    out << "time,scene,itrate,rpm1,gear,set,throttle,playing\n";
    for (const TraceRow& row : rows) {
      out << fmt::format("{:.4f},{},{},{}\n", row.time, row.scene, Columns(row.engine),
                         fmt::join(row.playing, ";"));
    }
    // Closed before the test, because buffered text may fail only when it is flushed.
    out.close();
    return out ? 0 : FailedWrite();
  });
}

void WriteWav(std::span<const float> stereo, const std::filesystem::path& file) {
  WriteWhole(file, [stereo](const std::filesystem::path& to) {
    errno = 0;
    SndfileHandle out(to.string(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, Mixer::kChannels,
                      kSampleRate);
    // Counts single floats, not stereo pairs; a short count is a failure too.
    if (out.error() != 0 || out.write(stereo.data(), std::ssize(stereo)) != std::ssize(stereo)) {
      return FailedWrite();
    }
    return 0;
  });
}

}  // namespace motorhum
