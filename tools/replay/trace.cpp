#include "replay/trace.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <sndfile.hh>

#include "platform/audio/mixer.h"

namespace motorhum {
namespace {

[[noreturn]] void FailToWrite(const std::filesystem::path& file, std::string_view reason) {
  throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), reason));
}

std::string Columns(const std::optional<TraceRow::Engine>& engine) {
  if (!engine) return ",,,,";
  return fmt::format("{},{},{},{},{:g}", engine->itrate, engine->rpm1, engine->gear, engine->set,
                     engine->throttle);
}

}  // namespace

void WriteTrace(std::span<const TraceRow> rows, const std::filesystem::path& file) {
  std::ofstream out(file);
  out << "time,scene,itrate,rpm1,gear,set,throttle,playing\n";
  for (const TraceRow& row : rows) {
    out << fmt::format("{:.4f},{},{},{}\n", row.time, row.scene, Columns(row.engine),
                       fmt::join(row.playing, ";"));
  }
  out.close();
  if (!out) FailToWrite(file, std::strerror(errno));
}

void WriteWav(std::span<const float> stereo, const std::filesystem::path& file) {
  SndfileHandle out(file.string(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, Mixer::kChannels,
                    kSampleRate);
  if (out.error() != 0 || out.write(stereo.data(), std::ssize(stereo)) != std::ssize(stereo)) {
    FailToWrite(file, out.strError());
  }
}

}  // namespace motorhum
