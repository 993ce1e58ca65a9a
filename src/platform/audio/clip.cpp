#include "platform/audio/clip.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include <fmt/core.h>
#include <samplerate.h>
#include <sndfile.hh>
#include <sys/stat.h>

#include "platform/base/file_errors.h"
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

// The kinds of file that are read, by how they begin, and the least that holds their header: a
// RIFF header, a FLAC file's first block, and the fixed part of an Ogg file's first page.
struct Kind {
  std::string_view begins;
  std::size_t least_header;
};
// A RIFF header: its tag, its length, and WAVE.
constexpr std::uint64_t kRiffHeader = 12;
constexpr Kind kFlac{"fLaC", 42};
constexpr Kind kOgg{"OggS", 27};
constexpr Kind kKinds[] = {
    {"RIFF", kRiffHeader}, {"RIFX", kRiffHeader}, {"RF64", kRiffHeader}, kFlac, kOgg};
// Enough for an Ogg page's header and the length of each of its segments, which follow it.
constexpr std::size_t kLongestHead = kOgg.least_header + 255;

// The length of the Ogg page whose header `head` begins with; none where it holds no whole header.
std::optional<std::uint64_t> OggPageLength(std::string_view head) {
  if (!head.starts_with(kOgg.begins) || head.size() < kOgg.least_header) return std::nullopt;
  const auto segments = static_cast<unsigned char>(head[kOgg.least_header - 1]);
  if (head.size() < kOgg.least_header + segments) return std::nullopt;
  std::uint64_t page = kOgg.least_header + segments;
  for (const char length : head.substr(kOgg.least_header, segments)) {
    page += static_cast<unsigned char>(length);
  }
  return page;
}

constexpr std::size_t kId3Header = 10;

// The length of the ID3v2 tag that `bytes` begin with, its footer too; 0 where they begin with
// none.
std::uint64_t Id3TagLength(std::string_view bytes) {
  constexpr std::size_t kTagFooter = 10;
  constexpr unsigned char kHasFooter = 0x10;
  if (bytes.size() < kId3Header || !bytes.starts_with("ID3")) return 0;
  // Its length is in four bytes of seven bits each, so that none of them looks like a sync.
  std::uint64_t length = 0;
  for (const char part : bytes.substr(6, 4)) length = length << 7 | (part & 0x7F);
  return kId3Header + length + ((bytes[5] & kHasFooter) != 0 ? kTagFooter : 0);
}

// The length of the tags that close a file of `size` bytes whose last bytes are `tail`: an APE tag,
// an ID3v1 tag, or both, in that order.
std::uint64_t ClosingTagsLength(std::string_view tail, std::uint64_t size) {
  constexpr std::size_t kId3v1 = 128;
  constexpr std::size_t kApeFooter = 32;
  constexpr std::uint32_t kApeHasHeader = 1U << 31;
  std::uint64_t length = 0;
  if (tail.size() >= kId3v1 && tail.substr(tail.size() - kId3v1).starts_with("TAG")) {
    length = kId3v1;
  }
  if (tail.size() < length + kApeFooter) return length;
  const std::string_view footer = tail.substr(tail.size() - length - kApeFooter, kApeFooter);
  if (!footer.starts_with("APETAGEX")) return length;
  const auto number = [&](std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      value |= std::uint32_t{static_cast<unsigned char>(footer[offset + i])} << 8 * i;
    }
    return value;
  };
  // Its length counts its items and its footer, but not its header.
  const std::uint64_t ape = number(12) + ((number(20) & kApeHasHeader) != 0 ? kApeFooter : 0);
  return length + ape <= size ? length + ape : length;
}

// The bytes of a file that hold its sound, which libsndfile reads through `io`. Taggers put ID3v2
// tags before a file of any kind, and APE, ID3v1 and now and then ID3v2 tags after it. libsndfile
// skips one tag before a file, and not its footer; none before an Ogg file; and takes one after an
// Ogg file for a cut.
class SoundBytes {
 public:
  explicit SoundBytes(const std::filesystem::path& path) : file_(std::fopen(path.c_str(), "rb")) {
    struct stat status {};
    const bool opened = file_ && fstat(fileno(file_.get()), &status) == 0;
    // A folder opens, and fails at its first read.
    if (opened && S_ISDIR(status.st_mode)) errno = EISDIR;
    if (!opened || S_ISDIR(status.st_mode)) {
      throw std::runtime_error("it cannot be read: " + FileErrorInWords(errno));
    }
    file_size_ = static_cast<std::uint64_t>(status.st_size);
    end_ = file_size_;
    while (const std::uint64_t tag = Id3TagLength(Read(0, kLongestHead))) {
      Require(tag <= size(), "it is cut short, or damaged: it ends inside a tag");
      begin_ += tag;
    }
    if (Read(0, kOgg.begins.size()) == kOgg.begins) {
      end_ -= ClosingTagsLength();
      end_ = begin_ + OggEnd();
    }
  }

  // The whole file's, tags and all.
  std::uint64_t file_size() const { return file_size_; }
  std::uint64_t size() const { return end_ - begin_; }

  SoundBytes(const SoundBytes&) = delete;
  SoundBytes& operator=(const SoundBytes&) = delete;

  // As many of the `count` bytes from `at` as it holds.
  std::string Read(std::uint64_t at, std::size_t count) {
    std::string bytes(count, '\0');
    bytes.resize(ReadInto(bytes.data(), at, count));
    return bytes;
  }
  std::size_t ReadInto(char* into, std::uint64_t at, std::size_t count) {
    if (at >= size() || fseeko(file_.get(), static_cast<off_t>(begin_ + at), SEEK_SET) != 0) {
      return 0;
    }
    return std::fread(into, 1, std::min<std::uint64_t>(count, size() - at), file_.get());
  }

  std::uint64_t ClosingTagsLength() {
    constexpr std::size_t kLongestTail = 128 + 32;
    const std::uint64_t tail = std::min<std::uint64_t>(size(), kLongestTail);
    return motorhum::ClosingTagsLength(Read(size() - tail, tail), size());
  }

  // Where an Ogg file's sound ends: before the ID3v2 tags that follow its pages, where nothing
  // else does. Only the latest version of such a tag has a footer to find it by from the end, so
  // the pages are walked to reach it.
  std::uint64_t OggEnd() {
    std::uint64_t pages = 0;
    while (const auto page = OggPageLength(Read(pages, kLongestHead))) pages += *page;
    std::uint64_t tags = pages;
    while (const std::uint64_t tag = Id3TagLength(Read(tags, kId3Header))) tags += tag;
    return tags == size() ? pages : size();
  }

  SndfileHandle Open() { return {io_, this}; }

 private:
  static SoundBytes& Of(void* self) { return *static_cast<SoundBytes*>(self); }

  struct Close {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::unique_ptr<std::FILE, Close> file_;
  std::uint64_t file_size_ = 0;
  std::uint64_t begin_ = 0;
  std::uint64_t end_ = 0;
  sf_count_t at_ = 0;
  SF_VIRTUAL_IO io_{
      .get_filelen = [](void* self) { return static_cast<sf_count_t>(Of(self).size()); },
      .seek =
          [](sf_count_t offset, int whence, void* self) {
            SoundBytes& bytes = Of(self);
            const sf_count_t from = whence == SEEK_SET   ? 0
                                    : whence == SEEK_CUR ? bytes.at_
                                                         : static_cast<sf_count_t>(bytes.size());
            bytes.at_ = std::max<sf_count_t>(0, from + offset);
            return bytes.at_;
          },
      .read =
          [](void* into, sf_count_t count, void* self) {
            SoundBytes& bytes = Of(self);
            const auto read =
                static_cast<sf_count_t>(bytes.ReadInto(static_cast<char*>(into), bytes.at_, count));
            bytes.at_ += read;
            return read;
          },
      .write = [](const void*, sf_count_t, void*) { return sf_count_t{0}; },
      .tell = [](void* self) { return Of(self).at_; },
  };
};

// What the data chunk of a WAV file promises, and what the file still holds of it.
struct DataChunk {
  std::uint64_t at = 0;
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
  std::uint16_t encoding = 0;    // the format chunk's tag; 0 where there is none
  bool cut_before_data = false;  // it ends inside a chunk, or short of the length it gives itself
};

// Writers that cannot seek back leave a length this large, or larger, for "until the end".
constexpr std::uint64_t kLengthUnknown = 0x7FFFF000;
// Far more than any writer puts before the sound.
constexpr int kMostChunks = 1000;
constexpr std::uint64_t kChunkHeader = 8;
constexpr std::uint16_t kMpegLayer3 = 0x55;
constexpr std::uint16_t kMpegLayer1Or2 = 0x50;

// libsndfile plays a WAV file that was cut off as if it were whole, and takes one cut inside its
// header for one that lacks its sound, so the chunks are measured here. Empty for any other kind of
// file, and for one whose chunks make no sense.
std::optional<WaveChunks> WaveChunksOf(SoundBytes& bytes) {
  std::string head = bytes.Read(0, kRiffHeader);
  const auto tag = [&](std::size_t offset = 0) { return head.substr(offset, 4); };
  if (head.size() < kRiffHeader || tag(8) != "WAVE") return std::nullopt;
  const std::string container = tag();
  const bool big_endian = container == "RIFX";
  const bool rf64 = container == "RF64";
  if (!big_endian && !rf64 && container != "RIFF") return std::nullopt;
  const auto number = [&](std::size_t offset, std::size_t count) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
      value = value << 8 |
              static_cast<unsigned char>(head[big_endian ? offset + i : offset + count - 1 - i]);
    }
    return value;
  };
  const auto read = [&](std::uint64_t at, std::size_t count) {
    head = bytes.Read(at, count);
    return head.size() == count;
  };

  const std::uint64_t size = bytes.size();
  const std::uint64_t riff_length = number(4, 4);
  WaveChunks chunks;
  DataChunk chunk;
  std::optional<std::uint64_t> long_data;  // RF64 keeps it in its ds64 chunk
  std::uint64_t at = kRiffHeader;
  for (int count = 0; count < kMostChunks && at + kChunkHeader <= size; ++count) {
    if (!read(at, kChunkHeader)) break;
    const std::string id = tag();
    const std::uint64_t length = number(4, 4);
    at += kChunkHeader;
    if (id == "data") {
      const bool long_chunk = rf64 && length == 0xFFFFFFFF && long_data;
      chunk.at = at;
      chunk.present = size - at;
      chunk.promised = long_chunk ? *long_data : length;
      if (!long_chunk && length >= kLengthUnknown) chunk.promised = chunk.present;
      chunks.data = chunk;
      return chunks;
    }
    if (id == "fmt " && length >= 14 && read(at, 14)) {
      chunks.encoding = static_cast<std::uint16_t>(number(0, 2));
      chunk.bytes_per_second = number(8, 4);
      chunk.bytes_per_frame = std::max(1U, static_cast<std::uint32_t>(number(12, 2)));
    }
    if (id == "ds64" && length >= 16 && read(at, 16)) long_data = number(8, 8);
    at += length + length % 2;
  }
  // A missing pad byte at the very end is no cut.
  const bool ends_inside_chunk = at > size + 1 || (at < size && at + kChunkHeader > size);
  const bool short_of_own_length = riff_length < kLengthUnknown && size < riff_length + 8;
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

// The header of an MPEG audio frame: eleven bits of sync, then a version, a layer, a bit rate and a
// rate that are not the unused ones. AAC's frames share the sync, with a layer of 0, and erased
// bytes are all ones.
struct MpegFrame {
  int layer = 0;
  std::uint64_t length = 0;  // in bytes; 0 in the free format, whose frames do not give it
  unsigned stream = 0;  // the bits that each frame of a stream repeats: its version, layer, rate
};

std::optional<MpegFrame> MpegFrameAt(std::string_view bytes) {
  if (bytes.size() < 3) return std::nullopt;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const int version = byte(1) >> 3 & 3;  // 3 for MPEG-1, 2 for MPEG-2, 0 for MPEG-2.5
  const int layer = 4 - (byte(1) >> 1 & 3);
  const int bit_rate = byte(2) >> 4;
  const int rate = byte(2) >> 2 & 3;
  if (byte(0) != 0xFF || (byte(1) & 0xE0) != 0xE0 || version == 1 || layer == 4 || bit_rate == 15 ||
      rate == 3) {
    return std::nullopt;
  }
  // In kbit/s, by the bit rate's index: MPEG-1's Layers I, II and III, then the later versions'
  // Layer I, and their Layers II and III.
  constexpr int kBitRates[5][15] = {
      {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
      {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
      {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
      {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
      {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
  };
  constexpr int kRates[] = {44100, 48000, 32000};
  const bool mpeg1 = version == 3;
  const int bits_per_second =
      1000 * kBitRates[mpeg1 ? layer - 1 : std::min(layer, 2) + 2][bit_rate];
  const int samples_per_second = kRates[rate] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
  const int padding = byte(2) >> 1 & 1;
  // A frame holds 384 samples in Layer I, in slots of four bytes; 1152 in the others, or 576 in
  // Layer III of the later versions; in slots of a byte.
  const int length = layer == 1 ? (12 * bits_per_second / samples_per_second + padding) * 4
                     : layer == 3 && !mpeg1 ? 72 * bits_per_second / samples_per_second + padding
                                            : 144 * bits_per_second / samples_per_second + padding;
  return MpegFrame{.layer = layer,
                   .length = bits_per_second == 0 ? 0 : static_cast<std::uint64_t>(length),
                   .stream = (byte(1) & 0x1EU) << 8 | (byte(2) & 0x0CU)};
}

// The name of the MPEG audio that the bytes hold, by its layer; empty where they hold none. One
// header alone could be text or noise, so a frame is taken for one where it is followed by another
// of its stream, at the length that it gives, or by the end of the sound. libsndfile would decode
// it as far as it could, and say of a whole file that it was cut.
std::string_view MpegAudioIn(SoundBytes& bytes, std::string_view head,
                             const std::optional<WaveChunks>& chunks) {
  constexpr std::string_view kLayers[] = {"MP1", "MP2", "MP3"};
  if (chunks && (chunks->encoding == kMpegLayer3 || chunks->encoding == kMpegLayer1Or2)) {
    const auto frame = chunks->data ? MpegFrameAt(bytes.Read(chunks->data->at, 3)) : std::nullopt;
    if (frame) return kLayers[frame->layer - 1];
    return chunks->encoding == kMpegLayer3 ? "MP3" : "MP1 or MP2";
  }
  const std::optional<MpegFrame> first = MpegFrameAt(head);
  if (!first) return {};
  std::optional<MpegFrame> second;
  if (first->length != 0) {
    second = MpegFrameAt(bytes.Read(first->length, 3));
  } else {
    // The frames of the free format do not give their length, but share it, give or take a byte.
    constexpr std::size_t kLongestFreeFrame = 8192;
    const std::string ahead = bytes.Read(0, kLongestFreeFrame);
    for (std::size_t at = ahead.find('\xFF', 1); at != std::string::npos && !second;
         at = ahead.find('\xFF', at + 1)) {
      second = MpegFrameAt(std::string_view(ahead).substr(at));
    }
  }
  const bool last = first->length == bytes.size() - bytes.ClosingTagsLength();
  return last || (second && second->stream == first->stream) ? kLayers[first->layer - 1]
                                                             : std::string_view();
}

// Whether a file of a kind that is read ends before the whole of its header.
bool EndsInsideItsHeader(std::string_view head, std::uint64_t size,
                         const std::optional<WaveChunks>& chunks) {
  const auto kind =
      std::ranges::find_if(kKinds, [&](const Kind& each) { return head.starts_with(each.begins); });
  if (kind == std::end(kKinds)) return false;
  if (head.size() < kind->least_header) return true;
  if (kind->begins == kOgg.begins) {
    const auto page = OggPageLength(head);
    return !page || size < *page;
  }
  return chunks && !chunks->data && chunks->cut_before_data;
}

// Whether an Ogg file's first packet is that of FLAC or Speex, which libsndfile does not decode
// from Ogg.
bool HoldsUnreadOggCodec(std::string_view head) {
  constexpr std::string_view kUnreadCodecs[] = {"\177FLAC", "Speex   "};
  if (!head.starts_with(kOgg.begins) || head.size() < kOgg.least_header) return false;
  const std::size_t packet = kOgg.least_header + static_cast<unsigned char>(head[26]);
  return head.size() >= packet && std::ranges::any_of(kUnreadCodecs, [&](std::string_view codec) {
           return head.substr(packet).starts_with(codec);
         });
}

// libsndfile speaks of its own insides, so what it says of a file is put in plain words. A file
// is empty, or cut inside its header, before libsndfile can tell that it is not a format. Where a
// sentence means another thing of one kind of file, that kind's row comes first.
constexpr std::string_view kNoFormat = "it is not in a format that is read: WAV, FLAC or Ogg";
constexpr std::string_view kEncodingNotRead = "its sound is encoded in a way that is not read";
constexpr struct {
  std::string_view says;
  std::string_view kind;  // the beginning of the files that the row is for; empty for all
  std::string_view reason;
} kReasons[] = {
    {"Format not recognised", "", kNoFormat},
    {"No 'data' chunk", "", "it holds no sound data"},
    {"SF_INFO struct incomplete", "", "its header contradicts itself"},   // a rate or length of 0
    {"Unspecified internal error", "", "its header contradicts itself"},  // floats of 16 bits
    // Also where it names an encoding that libsndfile does not decode.
    {"'fmt ' chunk", "", "its format chunk is damaged, or names an encoding that is not read"},
    {"Channel count is zero", "", "its header contradicts itself"},
    {"Invalid bit width", "", "its header contradicts itself"},
    {"Invalid format chunk", "", "its header contradicts itself"},
    {"Too many channels", "", "it has more channels than the two that are read"},
    // A FLAC file has one encoding: what is not read of it is damaged.
    {"unimplemented format", kFlac.begins, "it is damaged: its header cannot be read"},
    {"unimplemented format", "", kEncodingNotRead},
    {"error in flac decoder", "", "it is damaged"},
    {"file is malformed", "", "it is damaged"},
};

// A warning goes on after this, so it has no full stop.
std::string Reason(const SndfileHandle& sound, SoundBytes& bytes, std::string_view head,
                   const std::optional<WaveChunks>& chunks) {
  if (bytes.file_size() == 0) return "it is empty";
  if (bytes.size() == 0) return "it holds no sound data";  // only tags
  if (EndsInsideItsHeader(head, bytes.size(), chunks)) {
    return "it is cut short, or damaged: it ends inside its header";
  }
  if (HoldsUnreadOggCodec(head)) return std::string(kEncodingNotRead);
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
  SoundBytes bytes(file);
  const std::string head = bytes.Read(0, kLongestHead);
  const std::optional<WaveChunks> chunks = WaveChunksOf(bytes);
  const std::string_view mpeg = MpegAudioIn(bytes, head, chunks);
  Require(
      mpeg.empty(),
      fmt::format("it holds MPEG audio ({}), which is not read: only WAV, FLAC and Ogg are", mpeg));
  // libsndfile would take it for MPEG audio, and its decoder would print its doubts.
  Require(!MpegFrameAt(head), std::string(kNoFormat));
  // Nor is a WAV file whose chunks run past its end before its sound: libsndfile may search such
  // a header for ever.
  Require(!chunks || chunks->data || !chunks->cut_before_data,
          "it is cut short, or damaged: it ends inside its header");
  SndfileHandle sound = bytes.Open();
  if (sound.error() != 0) throw std::runtime_error(Reason(sound, bytes, head, chunks));
  const int channels = sound.channels();
  const int rate = sound.samplerate();
  Require(channels <= 2, fmt::format("it has {} channels, not one or two", channels));
  // A header that claims a rate far beyond these is damaged, and would play as a click.
  Require(rate >= kLowestRate && rate <= kHighestRate,
          fmt::format("its rate is {}, and only rates from {} to {} are read", Frequency(rate),
                      Frequency(kLowestRate), Frequency(kHighestRate)));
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
