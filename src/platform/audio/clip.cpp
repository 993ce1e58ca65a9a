#include "platform/audio/clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include <fmt/core.h>
#include <samplerate.h>
#include <sndfile.hh>

#include "platform/base/plain_numbers.h"

namespace motorhum {
namespace {

constexpr int kMaxSeconds = 600;
constexpr sf_count_t kFramesAtATime = 1 << 20;
// Floating-point files may overshoot full scale, but not by 24 dB.
constexpr float kMaxAmplitude = 16;
// The resampler goes no further than 256 times either way.
static_assert(kSampleRate < 256 * Clip::kLowestRate && Clip::kHighestRate < 256 * kSampleRate);

void Require(bool condition, const std::string& reason) {
  if (!condition) throw std::runtime_error(reason);
}

// A damaged header can claim any length, so memory is taken only as the samples come.
std::vector<float> ReadSamples(SndfileHandle& sound) {
  std::vector<float> samples;
  for (sf_count_t done = 0; done < sound.frames(); done += kFramesAtATime) {
    const sf_count_t count = std::min(kFramesAtATime, sound.frames() - done);
    samples.resize((done + count) * sound.channels());
    Require(sound.readf(&samples[done * sound.channels()], count) == count,
            "it ends before its header says: it is cut short, or damaged");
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

// What the data chunk of a WAV file promises, and what the file still holds of it.
struct DataChunk {
  std::uint64_t promised = 0;
  std::uint64_t present = 0;
  std::uint32_t bytes_per_second = 0;
  std::uint32_t bytes_per_frame = 1;

  // Less than a frame short is a miscounted pad byte, not a cut.
  bool IsCut() const { return present + bytes_per_frame <= promised; }
};

// What the chunks of a WAV file hold, as far as they go.
struct WaveChunks {
  std::optional<DataChunk> data;
  bool cut_before_data = false;  // it ends inside a chunk, or short of the length it gives itself
};

// Writers that cannot seek back leave a length this large, or larger, for "until the end".
constexpr std::uint64_t kLengthUnknown = 0x7FFFF000;
// Far more than any writer puts before the sound.
constexpr int kMostChunks = 1000;
// A RIFF header: its tag, its length, and WAVE.
constexpr std::uint64_t kRiffHeader = 12;
constexpr std::uint64_t kChunkHeader = 8;

// libsndfile plays a WAV file that was cut off as if it were whole, and takes one cut inside its
// header for one that lacks its sound, so the chunks are measured here. Empty for any other kind of
// file, and for one whose chunks make no sense.
std::optional<WaveChunks> WaveChunksOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 16> head{};
  const auto read = [&](std::size_t count) {
    return in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(count)) &&
           in.gcount() == static_cast<std::streamsize>(count);
  };
  const auto tag = [&](std::size_t offset = 0) {
    return std::string(reinterpret_cast<const char*>(&head[offset]), 4);
  };
  if (!read(kRiffHeader) || tag(8) != "WAVE") return std::nullopt;
  const std::string container = tag();
  const bool big_endian = container == "RIFX";
  const bool rf64 = container == "RF64";
  if (!big_endian && !rf64 && container != "RIFF") return std::nullopt;
  const auto number = [&](std::size_t offset, std::size_t bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < bytes; ++i) {
      value = value << 8 | head[big_endian ? offset + i : offset + bytes - 1 - i];
    }
    return value;
  };

  std::error_code error;
  const std::uint64_t file_size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  const std::uint64_t riff_length = number(4, 4);
  WaveChunks chunks;
  DataChunk chunk;
  std::optional<std::uint64_t> long_data;  // RF64 keeps it in its ds64 chunk
  std::uint64_t at = kRiffHeader;
  for (int count = 0; count < kMostChunks && at + kChunkHeader <= file_size; ++count) {
    if (!in.seekg(static_cast<std::streamoff>(at)) || !read(kChunkHeader)) break;
    const std::string id = tag();
    const std::uint64_t size = number(4, 4);
    at += kChunkHeader;
    if (id == "data") {
      const bool long_chunk = rf64 && size == 0xFFFFFFFF && long_data;
      chunk.present = file_size - at;
      chunk.promised = long_chunk ? *long_data : size;
      if (!long_chunk && size >= kLengthUnknown) chunk.promised = chunk.present;
      chunks.data = chunk;
      return chunks;
    }
    if (id == "fmt " && size >= 14 && read(14)) {
      chunk.bytes_per_second = number(8, 4);
      chunk.bytes_per_frame = std::max(1U, static_cast<std::uint32_t>(number(12, 2)));
    }
    if (id == "ds64" && size >= 16 && read(16)) long_data = number(8, 8);
    at += size + size % 2;
  }
  // A missing pad byte at the very end is no cut.
  const bool ends_inside_chunk =
      at > file_size + 1 || (at < file_size && at + kChunkHeader > file_size);
  const bool short_of_own_length = riff_length < kLengthUnknown && file_size < riff_length + 8;
  chunks.cut_before_data = ends_inside_chunk || short_of_own_length;
  return chunks;
}

// What a file's data chunk holds and what it promises, in time where the file says how fast it
// goes.
std::pair<std::string, std::string> Lengths(const DataChunk& chunk) {
  if (chunk.bytes_per_second == 0) {
    return {fmt::format("{} bytes", chunk.present), fmt::format("{} bytes", chunk.promised)};
  }
  const auto seconds = [&](std::uint64_t bytes) {
    return static_cast<double>(bytes) / chunk.bytes_per_second;
  };
  return SideBySide(seconds(chunk.present), seconds(chunk.promised), Duration);
}

// The kinds of file that are read, by how they begin, and the least that holds their header: a
// RIFF header, a FLAC file's first block, and the fixed part of an Ogg file's first page.
struct Kind {
  std::string_view begins;
  std::size_t least_header;
};
constexpr Kind kFlac{"fLaC", 42};
constexpr Kind kOgg{"OggS", 27};
constexpr Kind kKinds[] = {
    {"RIFF", kRiffHeader}, {"RIFX", kRiffHeader}, {"RF64", kRiffHeader}, kFlac, kOgg};
// Enough for an Ogg page's header and the length of each of its segments, which follow it.
constexpr std::size_t kLongestHead = kOgg.least_header + 255;

// The first bytes of a file, as many as it has of them.
std::string HeadOf(const std::filesystem::path& file) {
  std::string head(kLongestHead, '\0');
  std::ifstream in(file, std::ios::binary);
  in.read(head.data(), std::ssize(head));
  head.resize(static_cast<std::size_t>(in.gcount()));
  return head;
}

// The header of an MPEG audio frame: eleven bits of sync, then a layer and a bit rate that are not
// the unused ones. AAC's frames share the sync, with a layer of 0, and erased bytes are all ones.
bool BeginsWithMpegFrame(std::string_view bytes) {
  if (bytes.size() < 3) return false;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const int layer = byte(1) >> 1 & 3;
  const int bit_rate = byte(2) >> 4;
  return byte(0) == 0xFF && (byte(1) & 0xE0) == 0xE0 && layer != 0 && bit_rate != 15;
}

// libsndfile decodes MP3 as far as it can, and says of a whole file that it was cut. An MP3 file
// begins with a frame, or with an ID3 tag before one; a tag may stand before a WAV or FLAC file
// too, which libsndfile reads.
bool IsMp3(const std::filesystem::path& file, std::string_view head) {
  constexpr std::size_t kTagHeader = 10;
  constexpr std::size_t kTagFooter = 10;
  constexpr unsigned char kHasFooter = 0x10;
  if (BeginsWithMpegFrame(head)) return true;
  if (head.size() < kTagHeader || !head.starts_with("ID3")) return false;
  // Its length is in four bytes of seven bits each, so that none of them looks like a sync.
  std::size_t length = 0;
  for (const char part : head.substr(6, 4)) length = length << 7 | static_cast<unsigned char>(part);
  length += kTagHeader + ((head[5] & kHasFooter) != 0 ? kTagFooter : 0);
  std::string after(3, '\0');
  std::ifstream in(file, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(length));
  in.read(after.data(), std::ssize(after));
  return in && BeginsWithMpegFrame(after);
}

// Whether a file of a kind that is read ends before the whole of its header.
bool EndsInsideItsHeader(const std::filesystem::path& file, std::string_view head,
                         std::uint64_t size) {
  const auto kind =
      std::ranges::find_if(kKinds, [&](const Kind& each) { return head.starts_with(each.begins); });
  if (kind == std::end(kKinds)) return false;
  if (head.size() < kind->least_header) return true;
  if (kind->begins == kOgg.begins) {
    const auto segments = static_cast<unsigned char>(head[kOgg.least_header - 1]);
    if (head.size() < kOgg.least_header + segments) return true;
    std::uint64_t page = kOgg.least_header + segments;
    for (const char length : head.substr(kOgg.least_header, segments)) {
      page += static_cast<unsigned char>(length);
    }
    return size < page;
  }
  const std::optional<WaveChunks> chunks = WaveChunksOf(file);
  return chunks && !chunks->data && chunks->cut_before_data;
}

// libsndfile speaks of its own insides, so what it says of a file is put in plain words. A file
// is empty, or cut inside its header, before libsndfile can tell that it is not a format. Where a
// sentence means another thing of one kind of file, that kind's row comes first.
constexpr struct {
  std::string_view says;
  std::string_view kind;  // the beginning of the files that the row is for; empty for all
  std::string_view reason;
} kReasons[] = {
    {"Format not recognised", "", "it is not in a format that is read: WAV, FLAC or Ogg"},
    {"No 'data' chunk", "", "it holds no sound data"},
    {"SF_INFO struct incomplete", "", "its header contradicts itself"},   // a rate or length of 0
    {"Unspecified internal error", "", "its header contradicts itself"},  // floats of 16 bits
    // Also where it names an encoding that libsndfile does not decode, such as MP3's.
    {"'fmt ' chunk", "", "its format chunk is damaged, or names an encoding that is not read"},
    {"Channel count is zero", "", "its header contradicts itself"},
    {"Invalid bit width", "", "its header contradicts itself"},
    {"Invalid format chunk", "", "its header contradicts itself"},
    {"Too many channels", "", "it has more channels than the two that are read"},
    // A FLAC file has one encoding: what is not read of it is damaged.
    {"unimplemented format", kFlac.begins, "it is damaged: its header cannot be read"},
    {"unimplemented format", "", "its sound is encoded in a way that is not read"},
    {"error in flac decoder", "", "it is damaged"},
    {"file is malformed", "", "it is damaged"},
};

// A warning goes on after this, so it has no full stop.
std::string Reason(const SndfileHandle& sound, const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return fmt::format("it cannot be opened ({})", error.message());
  if (size == 0) return "it is empty";
  const std::string head = HeadOf(file);
  if (EndsInsideItsHeader(file, head, size)) {
    return "it is cut short, or damaged: it ends inside its header";
  }
  const std::string_view sentence = sound.strError();
  for (const auto& [says, kind, reason] : kReasons) {
    if (sentence.find(says) != std::string_view::npos && head.starts_with(kind)) {
      return std::string(reason);
    }
  }
  return fmt::format("it cannot be read as sound ({})",
                     sentence.substr(0, sentence.find_last_not_of('.') + 1));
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
  Require(!IsMp3(file, HeadOf(file)),
          "it is an MP3 file, which is not read: only WAV, FLAC and Ogg are");
  SndfileHandle sound(file.string());
  if (sound.error() != 0) throw std::runtime_error(Reason(sound, file));
  const int channels = sound.channels();
  const int rate = sound.samplerate();
  Require(channels <= 2, fmt::format("it has {} channels, not one or two", channels));
  // A header that claims a rate far beyond these is damaged, and would play as a click.
  Require(rate >= kLowestRate && rate <= kHighestRate,
          fmt::format("its rate is {}, and only rates from {} to {} are read", Frequency(rate),
                      Frequency(kLowestRate), Frequency(kHighestRate)));
  const std::optional<WaveChunks> chunks = WaveChunksOf(file);
  const std::optional<DataChunk> data = chunks ? chunks->data : std::nullopt;
  if (data && data->IsCut()) {
    const auto [present, promised] = Lengths(*data);
    throw std::runtime_error(fmt::format(
        "it is damaged: it ends after {} of the {} that its header gives", present, promised));
  }
  Require(sound.frames() > 0, "it holds no sound");
  // An Ogg file gives its length in its last page, so one cut short has none.
  Require(sound.frames() != SF_COUNT_MAX, "it is cut short, or damaged: its end cannot be found");
  // A WAV file that got this far holds all that it claims; another kind has only its header's word.
  const double seconds = static_cast<double>(sound.frames()) / rate;
  if (seconds > kMaxSeconds) {
    const auto [lasts, longest] = SideBySide(seconds, kMaxSeconds, Duration);
    throw std::runtime_error(fmt::format("{} {}, and a recording may last {} at most",
                                         data ? "it lasts" : "its header says that it lasts", lasts,
                                         longest));
  }

  std::vector<float> samples = ReadSamples(sound);
  // One NaN would lodge in the reverb and silence everything after it.
  const auto is_sane = [](float sample) { return std::abs(sample) <= kMaxAmplitude; };
  Require(!IsFloatingPoint(sound.format()) || std::ranges::all_of(samples, is_sane),
          "it holds samples that are out of range");

  if (rate != kSampleRate) samples = Resample(samples, channels, double{kSampleRate} / rate);
  return Clip(std::move(samples), channels);
}

}  // namespace motorhum
