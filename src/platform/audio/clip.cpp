#include "platform/audio/clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>
#include <samplerate.h>
#include <sndfile.hh>

namespace motorhum {
namespace {

constexpr int kMaxSeconds = 600;
constexpr sf_count_t kFramesAtATime = 1 << 20;
// Floating-point files may overshoot full scale, but not by 24 dB.
constexpr float kMaxAmplitude = 16;

void Require(bool condition, const std::string& reason) {
  if (!condition) throw std::runtime_error(reason);
}

// A damaged header can claim any length, so memory is taken only as the samples come.
std::vector<float> ReadSamples(SndfileHandle& sound) {
  std::vector<float> samples;
  for (sf_count_t done = 0; done < sound.frames(); done += kFramesAtATime) {
    const sf_count_t count = std::min(kFramesAtATime, sound.frames() - done);
    samples.resize((done + count) * sound.channels());
    Require(sound.readf(&samples[done * sound.channels()], count) == count, "it is cut short");
  }
  return samples;
}

std::vector<float> Resample(const std::vector<float>& input, int channels, double ratio) {
  const auto frames = static_cast<long>(input.size()) / channels;
  const long wanted = std::max(1L, std::lround(static_cast<double>(frames) * ratio));
  std::vector<float> output(wanted * channels);
  SRC_DATA job{.data_in = input.data(),
               .data_out = output.data(),
               .input_frames = frames,
               .output_frames = wanted,
               .src_ratio = ratio};
  const int error = src_simple(&job, SRC_SINC_FASTEST, channels);
  Require(error == 0, src_strerror(error));
  return output;
}

// libsndfile writes sentences; a warning goes on after this.
std::string Reason(const SndfileHandle& sound) {
  const std::string_view sentence = sound.strError();
  return std::string(sentence.substr(0, sentence.find_last_not_of('.') + 1));
}

bool IsFloatingPoint(int format) {
  const int encoding = format & SF_FORMAT_SUBMASK;
  return encoding == SF_FORMAT_FLOAT || encoding == SF_FORMAT_DOUBLE;
}

}  // namespace

Clip::Clip(std::vector<float> samples, int channels)
    : samples_(std::move(samples)), channels_(channels), length_(std::ssize(samples_) / channels) {}

Clip Clip::Silence(double seconds) {
  Clip clip({});
  clip.length_ = std::max<Samples>(1, ToSamples(seconds));
  return clip;
}

Clip Clip::Read(const std::filesystem::path& file) {
  SndfileHandle sound(file.string());
  Require(sound.error() == 0, Reason(sound));
  const int channels = sound.channels();
  const double ratio = double{kSampleRate} / sound.samplerate();
  Require(channels <= 2, fmt::format("it has {} channels, not one or two", channels));
  Require(src_is_valid_ratio(ratio), fmt::format("its rate is {} Hz", sound.samplerate()));
  Require(sound.frames() > 0, "it holds no sound");
  Require(sound.frames() / sound.samplerate() < kMaxSeconds,
          fmt::format("it is damaged, or longer than {} s", kMaxSeconds));

  std::vector<float> samples = ReadSamples(sound);
  // One NaN would lodge in the reverb and silence everything after it.
  const auto is_sane = [](float sample) { return std::abs(sample) <= kMaxAmplitude; };
  Require(!IsFloatingPoint(sound.format()) || std::ranges::all_of(samples, is_sane),
          "it holds samples that are out of range");

  if (sound.samplerate() != kSampleRate) samples = Resample(samples, channels, ratio);
  return Clip(std::move(samples), channels);
}

}  // namespace motorhum
