#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sndfile.hh>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/audio/audio_rig.h"
#include "support/log_lines.h"
#include "support/permissions_hold.h"
#include "support/temp_folder.h"

namespace motorhum {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

constexpr int kWav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;

// An ID3v2 tag of nothing but padding, which may stand before any kind of sound file; in version
// 2.4 it may have a footer, which repeats its header.
std::string Id3Tag(bool footer = false, char version = '\4') {
  const std::string header =
      std::string("ID3") + version + '\0' + (footer ? '\x10' : '\0') + std::string("\0\0\0\x10", 4);
  return header + std::string(16, '\0') + (footer ? "3DI" + header.substr(3) : "");
}

// Four bytes, the lowest first.
std::string LittleEndian(std::uint32_t value) {
  return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
          static_cast<char>(value >> 24)};
}

// The tags that taggers put after a file: an ID3v1 tag, and an APE tag, of one item.
const std::string kId3v1Tag = "TAG" + std::string(125, '\0');
std::string ApeTag() {
  constexpr std::uint32_t kHasHeader = 1U << 31;
  constexpr std::uint32_t kIsHeader = 1U << 29;
  const std::string item = LittleEndian(5) + LittleEndian(0) + std::string("Title\0Hello", 11);
  const auto bounds = [&](std::uint32_t flags) {
    return "APETAGEX" + LittleEndian(2000) + LittleEndian(item.size() + 32) + LittleEndian(1) +
           LittleEndian(flags) + std::string(8, '\0');
  };
  return bounds(kHasHeader | kIsHeader) + item + bounds(kHasHeader);
}

// Frames of MPEG audio of silence, each of the length that its header gives.
std::string MpegFrames(std::string_view header, std::size_t length, int count = 4,
                       char fill = '\0') {
  std::string frames;
  for (int i = 0; i < count; ++i) frames += std::string(header) + std::string(length - 4, fill);
  return frames;
}
// MPEG-1 at 44.1 kHz: Layer III at 128 kbit/s, Layer II at 160 and Layer I at 288.
constexpr std::string_view kLayer3 = "\xFF\xFB\x90\x64";
constexpr std::size_t kLayer3Frame = 417;
constexpr std::string_view kLayer2("\xFF\xFD\x90\0", 4);
constexpr std::size_t kLayer2Frame = 522;
constexpr std::string_view kLayer1("\xFF\xFF\x90\0", 4);
constexpr std::size_t kLayer1Frame = 312;
std::string Mp3Frames() { return MpegFrames(kLayer3, kLayer3Frame); }
// Layer III frames of the later versions hold half as many samples, and at a rate that their
// bytes do not divide every other one has a byte of padding, which its header gives; lame's
// 22.05 kHz (MPEG-2) and 11.025 kHz (MPEG-2.5) files at 32 and 16 kbit/s, whose frames are 104
// and 105 bytes long.
std::string PaddedMpegFrames(std::string header, std::size_t length, int count = 4) {
  std::string frames;
  for (int i = 0; i < count; ++i) {
    const bool padded = i % 2 == 1;
    header[2] = static_cast<char>(padded ? header[2] | 2 : header[2] & ~2);
    frames += MpegFrames(header, length + (padded ? 1 : 0), 1);
  }
  return frames;
}
constexpr std::string_view kMpeg2Layer3 = "\xFF\xF3\x40\xC4";
constexpr std::string_view kMpeg25Layer3 = "\xFF\xE3\x20\xC4";
constexpr std::size_t kLaterLayer3Frame = 104;

// A WAV file of its format chunk and data chunk alone.
std::string Wave(std::string_view format, std::string_view data) {
  const auto chunk = [](std::string_view id, std::string_view bytes) {
    return std::string(id) + LittleEndian(bytes.size()) + std::string(bytes) +
           std::string(bytes.size() % 2, '\0');
  };
  const std::string chunks = "WAVE" + chunk("fmt ", format) + chunk("data", data);
  return "RIFF" + LittleEndian(chunks.size()) + chunks;
}

// A page of an Ogg stream that holds one whole packet.
std::string OggPage(std::string_view packet, char type, std::uint64_t position, char sequence) {
  std::string page = std::string("OggS\0", 5) + type;
  for (int i = 0; i < 8; ++i) page += static_cast<char>(position >> 8 * i);
  page += std::string("\x2A\0\0\0", 4) + sequence + std::string(3, '\0') + std::string(4, '\0');
  page += static_cast<char>(packet.size() / 255 + 1);
  page += std::string(packet.size() / 255, '\xFF') + static_cast<char>(packet.size() % 255);
  page += packet;
  std::uint32_t crc = 0;
  for (const char byte : page) {
    crc ^= std::uint32_t{static_cast<unsigned char>(byte)} << 24;
    for (int bit = 0; bit < 8; ++bit) crc = crc << 1 ^ ((crc >> 31) != 0 ? 0x04C11DB7 : 0);
  }
  for (int i = 0; i < 4; ++i) page[22 + i] = static_cast<char>(crc >> 8 * i);
  return page;
}

// A Speex stream in Ogg: its header, its comments, and a packet of sound.
std::string OggSpeex() {
  std::string header = std::string("Speex   1.2.1") + std::string(7, '\0');
  for (const std::uint32_t field : std::initializer_list<std::uint32_t>{
           1, 80, 16000, 1, 4, 1, 0xFFFFFFFF, 320, 0, 1, 0, 0, 0}) {
    header += LittleEndian(field);
  }
  const std::string comments = LittleEndian(4) + "none" + LittleEndian(0);
  return OggPage(header, '\2', 0, '\0') + OggPage(comments, '\0', 0, '\1') +
         OggPage(std::string(40, '\x5A'), '\4', 320, '\2');
}

// A FLAC stream in Ogg: its first packet holds the stream's first block, and the next the rest.
std::string OggFlac(const std::string& flac, std::uint64_t frames) {
  constexpr std::size_t kStreamInfo = 4 + 38;  // "fLaC" and the block
  const std::string mapping = std::string("\x7F") + "FLAC" + std::string("\1\0\0\0", 4);
  return OggPage(mapping + flac.substr(0, kStreamInfo), '\2', 0, '\0') +
         OggPage(flac.substr(kStreamInfo), '\4', frames, '\1');
}

class Clips : public testing::Test {
 protected:
  void Write(std::string_view name, const std::vector<float>& samples, int format = kWav,
             int rate = kSampleRate, int channels = 1) {
    SndfileHandle(folder_.Write(name, "").string(), SFM_WRITE, format, channels, rate)
        .write(samples.data(), std::ssize(samples));
  }

  TempFolder folder_;
  AssetPaths paths_{.made = folder_ / "made", .user = folder_ / "user"};
  ClipLibrary library_{paths_};
  LogLines log_;
};

TEST_F(Clips, OfTheUserComeFirstAtAnyRate) {
  std::vector<float> stereo;
  for (int i = 0; i < 48000; ++i) {
    stereo.insert(stereo.end(), {0.5F * std::sin(2 * std::numbers::pi_v<float> * i / 48), 0});
  }
  Write("made/clips/Idle.wav", {0.5F});
  Write("user/clips/Idle.flac", stereo, SF_FORMAT_FLAC | SF_FORMAT_PCM_24, 48000, 2);

  const auto clip = library_.Load("Idle");
  ASSERT_EQ(clip->length(), kSampleRate);
  ASSERT_EQ(clip->channels(), 2);
  const Clip expected = Sine(1000, 0.5F);
  for (int i = 1000; i < 1100; ++i) {
    EXPECT_NEAR(clip->samples()[2 * i], expected.samples()[i], 0.002);
    EXPECT_EQ(clip->samples()[2 * i + 1], 0);
  }
}

TEST_F(Clips, ThatAreDamagedGiveWayToTheMadeOnesWithOneWarningInPlainWordsEach) {
  Write("Good.wav", std::vector<float>(100, 0.25F));
  Write("Good.flac", std::vector<float>(100, 0.25F), SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
  const std::string wav = folder_.Read("Good.wav");
  const auto with = [&](std::size_t at, std::string_view bytes) {
    return wav.substr(0, at) + std::string(bytes) + wav.substr(at + bytes.size());
  };
  constexpr std::size_t kRate = 24;
  constexpr std::size_t kFormat = 20;
  constexpr std::size_t kBits = 34;
  folder_.Write("user/clips/Blank.wav", "");
  folder_.Write("user/clips/Text.wav", "this is no sound at all, however long it goes on");
  // Whole, with its own length set to what it holds: it lacks its sound, and is not cut.
  std::string no_data = wav.substr(0, wav.find("data"));
  no_data[4] = static_cast<char>(no_data.size() - 8);
  folder_.Write("user/clips/NoData.wav", no_data);
  folder_.Write("user/clips/CutBeforeData.wav", wav.substr(0, wav.find("data")));
  folder_.Write("user/clips/CutInFormat.wav", wav.substr(0, kFormat + 6));
  // Its chunks run past its end before its sound; libsndfile searched it for ever.
  folder_.Write("user/clips/Endless.wav",
                std::string("\x52\x49\x46\x46\x96\x03\x00\x00\x57\x41\x56\x45\x66\x6D\x74\x20\x10"
                            "\x00\x00\x00\x01\x00\x01\x00\x44\xAC\x00\x00\x88\x58\x01\x00\x02\x53"
                            "\x46\x5F\x49\x4E\x46\x4F\x20\x3D\x73\x74\x2B\x75\x63",
                            47) +
                    std::string(25, '\xFF') + std::string("\xF8", 1) + std::string(23, '\xFF') +
                    std::string(92, '\x00') + std::string(14, '\xFF') +
                    std::string("\x01\x00\x00\x00\x00\x00\x00\x05", 8) + std::string(19, '\xFF') +
                    std::string("\xE9\x03\x00\x00\x74\x20\xE0\x69\x6E\x63\xF7\xF7\xF7\xF7\xF7\x2F"
                                "\xF5\xE9\xFA\xFF\xFF\xF5\xE9\xFF\x34",
                                25));
  folder_.Write("user/clips/Riff.wav", "RIFF");
  folder_.Write("user/clips/RateZero.wav", with(kRate, std::string(4, '\0')));
  folder_.Write("user/clips/ShortFloats.wav", with(kFormat, std::string("\3\0", 2)));
  // Whatever the format chunk names, the sound is what writers put after it.
  folder_.Write("user/clips/Mp3Tag.wav", with(kFormat, std::string("\x55\0", 2)));
  folder_.Write("user/clips/MpegTag.wav", with(kFormat, std::string("\x50\0", 2)));
  // As a copy of the stream into WAV leaves it, with the extra bytes of its format.
  const std::string mpeg_format(
      "\x55\0\1\0\x44\xAC\0\0\x40\x1F\0\0\1\0\0\0\x0C\0"
      "\1\0\2\0\0\0\x80\4\1\0\x71\5",
      30);
  folder_.Write("user/clips/WrappedMp3.wav", Wave(mpeg_format, Mp3Frames()));
  folder_.Write("user/clips/WrappedMp2.wav", Wave(std::string("\x50", 1) + mpeg_format.substr(1),
                                                  MpegFrames(kLayer2, kLayer2Frame)));
  folder_.Write("user/clips/TaggedMp3.wav", Id3Tag() + Mp3Frames());
  folder_.Write("user/clips/TwiceTaggedMp3.wav", Id3Tag(false, '\3') + Id3Tag() + Mp3Frames());
  folder_.Write("user/clips/Mp3.flac", Mp3Frames());
  folder_.Write("user/clips/FootedMp3.ogg", Id3Tag(true) + Mp3Frames());
  folder_.Write("user/clips/Mp2.wav", MpegFrames(kLayer2, kLayer2Frame));
  folder_.Write("user/clips/Mp1.wav", MpegFrames(kLayer1, kLayer1Frame));
  folder_.Write("user/clips/Mpeg2Mp3.wav",
                PaddedMpegFrames(std::string(kMpeg2Layer3), kLaterLayer3Frame));
  folder_.Write("user/clips/Mpeg25Mp3.wav",
                PaddedMpegFrames(std::string(kMpeg25Layer3), kLaterLayer3Frame));
  // Its rate is the one that no version uses.
  folder_.Write("user/clips/ReservedRate.wav", MpegFrames("\xFF\xFB\x9C\x64", 408, 2));
  // Its frames do not say how long they are, but all are as long.
  folder_.Write("user/clips/FreeMp3.wav", MpegFrames("\xFF\xFB\x04\x64", 300));
  folder_.Write("user/clips/OneFrame.wav", MpegFrames(kLayer3, kLayer3Frame, 1));
  folder_.Write("user/clips/OneTaggedFrame.wav",
                MpegFrames(kLayer3, kLayer3Frame, 1) + ApeTag() + kId3v1Tag);
  // One header alone does not make MPEG audio: it may begin text, or noise.
  const std::string text = "Hello, this is no sound at all, however long it goes on.";
  folder_.Write("user/clips/FrameAndText.wav", std::string(kLayer3) + text);
  std::string utf16("\xFF\xFE", 2);  // its mark of the order of its bytes
  for (const char letter : text) utf16 += std::string{letter, '\0'};
  folder_.Write("user/clips/Utf16.wav", utf16);
  folder_.Write("user/clips/TwoStreams.wav",
                MpegFrames(kLayer3, kLayer3Frame, 1) + MpegFrames("\xFF\xFB\x94\x64", 384));
  folder_.Write("user/clips/Id3Only.wav", "ID3");
  folder_.Write("user/clips/TagOnly.wav", Id3Tag());
  folder_.Write("user/clips/LongTag.wav", std::string("ID3\4\0\0\1\0\0\0", 10) + wav);
  folder_.Write("user/clips/OggFlac.ogg", OggFlac(folder_.Read("Good.flac"), 100));
  folder_.Write("user/clips/Speex.ogg", OggSpeex());
  const auto unreadable = folder_.Write("user/clips/Unreadable.wav", wav);
  std::filesystem::permissions(unreadable, std::filesystem::perms::none);
  const PermissionsHold permissions_hold;
  ASSERT_FALSE(std::ifstream(unreadable)) << "it can be read all the same";
  // AAC's frames begin as MP3's do, with the layer that MP3 leaves unused.
  folder_.Write("user/clips/Aac.ogg", std::string("\xFF\xF1\x50\x80", 4) + std::string(400, '\0'));
  folder_.Write("user/clips/Erased.wav", std::string(400, '\xFF'));
  // Bare samples of 16 bits, -238 and 64, in either order of bytes; one begins with a byte of all
  // ones, the other has one after it.
  folder_.Write("user/clips/BareBig.wav",
                std::string(400, '\0').replace(0, 4, "\xFF\x12\0\x40", 4));
  folder_.Write("user/clips/BareLittle.wav",
                std::string(400, '\0').replace(0, 4, "\x12\xFF\x40\0", 4));
  const std::string good_flac = folder_.Read("Good.flac");
  folder_.Write("user/clips/CutFlac.flac", good_flac.substr(0, 60));
  folder_.Write("user/clips/FlacHeader.flac", good_flac.substr(0, 20));
  std::string smashed_flac = good_flac;
  constexpr std::size_t kFlacRateAndLength = 18;
  for (std::size_t i = kFlacRateAndLength; i < kFlacRateAndLength + 4; ++i) smashed_flac[i] ^= 0x5a;
  folder_.Write("user/clips/SmashedFlac.flac", smashed_flac);
  std::vector<float> tone(kSampleRate);
  for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.25F * std::sin(0.03F * i);
  Write("Good.ogg", tone, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
  const std::string ogg = folder_.Read("Good.ogg");
  folder_.Write("user/clips/CutOgg.ogg", ogg.substr(0, ogg.size() * 3 / 4));
  folder_.Write("user/clips/OggHeader.ogg", ogg.substr(0, 50));  // its first page has 58 bytes
  // The length of its APE tag is beyond the file's: it is no tag.
  folder_.Write("user/clips/LongApeTag.ogg",
                ogg + ApeTag().replace(ApeTag().size() - 17, 1, 1, '\x7F'));
  Write("Tone.flac", tone, SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
  std::string flac = folder_.Read("Tone.flac");
  for (std::size_t i = flac.size() / 2; i < flac.size() / 2 + 64; ++i) flac[i] ^= '\x5a';
  folder_.Write("user/clips/GarbledFlac.flac", flac);
  Write("user/clips/Empty.wav", {});
  Write("user/clips/Surround.wav", std::vector<float>(60), kWav, kSampleRate, 6);
  Write("user/clips/NaN.wav", {0, std::numeric_limits<float>::quiet_NaN()},
        SF_FORMAT_WAV | SF_FORMAT_FLOAT);
  // Valid, and far longer than an engine's clip; the lowest rate keeps the file small.
  constexpr int kSlow = Clip::kLowestRate;
  Write("user/clips/Long.wav", std::vector<float>(700 * kSlow), kWav, kSlow);
  Write("user/clips/LongFlac.flac", std::vector<float>(700 * kSlow),
        SF_FORMAT_FLAC | SF_FORMAT_PCM_16, kSlow);
  Write("user/clips/JustTooLong.wav", std::vector<float>(600 * kSlow + 4), kWav, kSlow);
  ASSERT_EQ(folder_.Read("Good.wav").substr(kBits, 2), std::string("\x10\0", 2));  // 16 bits

  const auto Mpeg = [](std::string_view kind) {
    return fmt::format("it holds MPEG audio ({}), which is not read: only WAV, FLAC and Ogg are",
                       kind);
  };
  const std::pair<std::string, std::string> cases[] = {
      {"Blank.wav", "it is empty"},
      {"Text.wav", "it is not in a format that is read: WAV, FLAC or Ogg"},
      {"NoData.wav", "it holds no sound data"},
      {"CutBeforeData.wav", "it is cut short, or damaged: it ends inside its header"},
      {"CutInFormat.wav", "it is cut short, or damaged: it ends inside its header"},
      {"Endless.wav", "it is cut short, or damaged: it ends inside its header"},
      {"Riff.wav", "it is cut short, or damaged: it ends inside its header"},
      {"FlacHeader.flac", "it is cut short, or damaged: it ends inside its header"},
      {"SmashedFlac.flac", "it is damaged: its header cannot be read"},
      {"OggHeader.ogg", "it is cut short, or damaged: it ends inside its header"},
      {"RateZero.wav", "its header contradicts itself"},
      {"ShortFloats.wav", "its header contradicts itself"},
      {"Mp3Tag.wav", Mpeg("MP3")},
      {"MpegTag.wav", Mpeg("MP1 or MP2")},
      {"WrappedMp3.wav", Mpeg("MP3")},
      {"WrappedMp2.wav", Mpeg("MP2")},
      {"TaggedMp3.wav", Mpeg("MP3")},
      {"TwiceTaggedMp3.wav", Mpeg("MP3")},
      {"Mp3.flac", Mpeg("MP3")},
      {"FootedMp3.ogg", Mpeg("MP3")},
      {"Mp2.wav", Mpeg("MP2")},
      {"Mp1.wav", Mpeg("MP1")},
      {"Mpeg2Mp3.wav", Mpeg("MP3")},
      {"Mpeg25Mp3.wav", Mpeg("MP3")},
      {"ReservedRate.wav", "it is not in a format that is read: WAV, FLAC or Ogg"},
      {"FreeMp3.wav", Mpeg("MP3")},
      {"OneFrame.wav", Mpeg("MP3")},
      {"OneTaggedFrame.wav", Mpeg("MP3")},
      {"FrameAndText.wav", "it is not in a format that is read: WAV, FLAC or Ogg"},
      {"Utf16.wav", "it is not in a format that is read: WAV, FLAC or Ogg"},
      {"TwoStreams.wav", "it is not in a format that is read: WAV, FLAC or Ogg"},
      {"Id3Only.wav", "it is not in a format that is read: WAV, FLAC or Ogg"},
      {"TagOnly.wav", "it holds no sound data"},
      {"LongTag.wav", "it is cut short, or damaged: it ends inside a tag"},
      {"LongApeTag.ogg", "it is cut short, or damaged: its end cannot be found"},
      {"OggFlac.ogg", "its sound is encoded in a way that is not read"},
      {"Speex.ogg", "its sound is encoded in a way that is not read"},
      {"Unreadable.wav", "it cannot be read: permission is denied"},
      {"Aac.ogg", "it is not in a format that is read: WAV, FLAC or Ogg"},
      {"Erased.wav", "it is not in a format that is read: WAV, FLAC or Ogg"},
      {"BareBig.wav", "it is not in a format that is read: WAV, FLAC or Ogg"},
      {"BareLittle.wav", "it is not in a format that is read: WAV, FLAC or Ogg"},
      {"CutFlac.flac", "it is damaged"},
      {"CutOgg.ogg", "it is cut short, or damaged: its end cannot be found"},
      {"GarbledFlac.flac", "it ends before its header says: it is cut short, or damaged"},
      {"Empty.wav", "it holds no sound"},
      {"Surround.wav", "it has 6 channels, not one or two"},
      {"NaN.wav", "it holds samples that are out of range"},
      {"Long.wav", "it lasts 700 s, and a recording may last 600 s at most"},
      {"LongFlac.flac",
       "its header says that it lasts 700 s, and a recording may last 600 s at most"},
      {"JustTooLong.wav", "it lasts 600.001 s, and a recording may last 600 s at most"},
  };
  for (const auto& [file, reason] : cases) {
    log_.warnings.clear();
    const std::string name = std::filesystem::path(file).stem();
    Write("made/clips/" + name + ".wav", std::vector<float>(123));
    EXPECT_EQ(library_.Load(name)->length(), 123) << name;
    library_.Collect(0, kNever);
    library_.Load(name);
    EXPECT_THAT(log_.warnings, ElementsAre((paths_.user / "clips" / file).string() + ": " + reason +
                                           "; using the made clip"));
  }
}

TEST_F(Clips, ThatAreDamagedSayWhatPlaysInTheirPlace) {
  const struct {
    std::string name;
    std::vector<std::string> damaged;  // of the user's files, and "made" for the made one
    Samples played;
    std::string instead;
  } cases[] = {
      {"NextFile", {"wav"}, 456, "using NextFile.flac instead"},
      // An ending in capitals is read as it is in small letters, and those of one kind in the order
      // of their paths.
      {"Capitals", {"WAV", "Wav"}, 456, "using Capitals.flac instead"},
      {"Made", {"wav", "flac"}, 123, "using the made clip"},
      {"Nothing", {"wav", "flac", "made"}, 20 * kSampleRate, "it will be silent"},
  };
  for (const auto& [name, damaged, played, instead] : cases) {
    log_.warnings.clear();
    Write("made/clips/" + name + ".wav", std::vector<float>(123));
    Write("user/clips/" + name + ".flac", std::vector<float>(456),
          SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
    std::vector<std::string> expected;
    for (const std::string& which : damaged) {
      const std::string file = which == "made" ? fmt::format("made/clips/{}.wav", name)
                                               : fmt::format("user/clips/{}.{}", name, which);
      folder_.Write(file, "");
      expected.push_back((folder_ / file).string() + ": it is empty; " + instead);
    }
    EXPECT_EQ(library_.Load(name)->length(), played) << name;
    EXPECT_EQ(log_.warnings, expected) << name;
  }
}

// A header that claims a rate far beyond a recording's is damaged, and would play as a click.
TEST_F(Clips, AreReadAtTheRatesOfRecordingsAndRefusedBeyondThem) {
  const struct {
    int rate;
    std::string refused;  // the rate in words; none where it is read
  } cases[] = {
      {2, "2 Hz"},  {100, "100 Hz"},         {3999, "3.999 kHz"},  {4000, ""},
      {768000, ""}, {768001, "768.001 kHz"}, {10000000, "10 MHz"}, {100000000, "100 MHz"},
  };
  for (const auto& [rate, refused] : cases) {
    log_.warnings.clear();
    const std::string name = fmt::format("At{}", rate);
    Write("made/clips/" + name + ".wav", std::vector<float>(123));
    Write("user/clips/" + name + ".wav", std::vector<float>(std::max(2, rate / 100), 0.25F), kWav,
          rate);  // 10 ms
    const Samples length = library_.Load(name)->length();
    if (refused.empty()) {
      EXPECT_EQ(length, kSampleRate / 100) << rate;
      EXPECT_THAT(log_.warnings, testing::IsEmpty()) << rate;
    } else {
      EXPECT_EQ(length, 123) << rate;
      EXPECT_THAT(
          log_.warnings,
          ElementsAre((paths_.user / "clips" / name).string() + ".wav: its rate is " + refused +
                      ", and only rates from 4 kHz to 768 kHz are read; using the made "
                      "clip"));
    }
  }
}

// libsndfile would play what is left of a cut file as if it were whole.
TEST_F(Clips, ThatEndBeforeTheirHeaderSaysAreDamaged) {
  const std::vector<float> second(kSampleRate, 0.25F);
  Write("wav.wav", second);
  Write("rf64.wav", second, SF_FORMAT_RF64 | SF_FORMAT_PCM_16);
  const std::string wav = folder_.Read("wav.wav");
  const std::string rf64 = folder_.Read("rf64.wav");
  const std::size_t sound = wav.find("data") + 8;
  const auto with_length = [&](std::uint32_t length) {
    std::string bytes = wav;
    for (std::size_t i = 0; i < 4; ++i) bytes[sound - 4 + i] = static_cast<char>(length >> 8 * i);
    return bytes;
  };
  constexpr std::size_t kBytesPerSecond = 28;
  std::string unpaced = wav;  // it does not say how many bytes a second takes
  unpaced.replace(kBytesPerSecond, 4, 4, '\0');
  const struct {
    std::string name;
    std::string bytes;
    std::string warning;  // none where the file is whole
  } cases[] = {
      {"Cut", wav.substr(0, 100),
       "ends after less than a millisecond of the 1 s that its header "
       "gives"},
      {"Tenth", wav.substr(0, sound + kSampleRate / 5), "ends after 0.1 s of the 1 s"},
      {"Hundredth", wav.substr(0, sound + kSampleRate / 50), "ends after 10 ms of the 1 s"},
      {"Half", wav.substr(0, sound + kSampleRate), "ends after 0.5 s of the 1 s"},
      {"LastFrame", wav.substr(0, wav.size() - 2), "ends after 0.99998 s of the 1 s"},
      {"Unpaced", unpaced.substr(0, sound + kSampleRate),
       "ends after 44100 bytes of the 88200 bytes"},
      {"HalfRf64", rf64.substr(0, rf64.find("data") + 8 + kSampleRate),
       "ends after 0.5 s of the 1 s"},
      {"Header", wav.substr(0, sound), "ends after 0 s of the 1 s"},
      {"Whole", wav, ""},
      {"WholeRf64", rf64, ""},
      {"Tagged", Id3Tag() + wav, ""},
      {"TaggedHalf", Id3Tag() + wav.substr(0, sound + kSampleRate), "ends after 0.5 s of the 1 s"},
      {"PadByteCounted", with_length(kSampleRate * 2 + 1), ""},
      // What writers leave that cannot go back to fill the length in.
      {"Streamed", with_length(0xFFFFFFFF), ""},
      {"StreamedBySox", with_length(0x7FFFF000), ""},
  };
  for (const auto& [name, bytes, warning] : cases) {
    log_.warnings.clear();
    Write("made/clips/" + name + ".wav", std::vector<float>(123));
    folder_.Write("user/clips/" + name + ".wav", bytes);
    const Samples length = library_.Load(name)->length();
    if (warning.empty()) {
      EXPECT_EQ(length, kSampleRate) << name;
      EXPECT_THAT(log_.warnings, testing::IsEmpty()) << name;
    } else {
      EXPECT_EQ(length, 123) << name;
      EXPECT_THAT(log_.warnings,
                  ElementsAre(AllOf(HasSubstr("user/clips/" + name + ".wav: it is damaged: it "),
                                    HasSubstr(warning), EndsWith("; using the made clip"))));
    }
  }
}

// Taggers put tags before a file of any kind, and after it, and leave the old tag where they add a
// new one.
TEST_F(Clips, ThatAreTaggedAreReadAsTheyAreBare) {
  std::vector<float> tone(kSampleRate / 4);
  for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.25F * std::sin(0.03F * i);
  const struct {
    std::string name;
    std::string tag;
    bool after;
  } wraps[] = {
      {"V23", Id3Tag(false, '\3'), false},
      {"V24Footed", Id3Tag(true), false},
      {"TwoTags", Id3Tag() + Id3Tag(), false},
      {"Id3v1", kId3v1Tag, true},
      {"Ape", ApeTag(), true},
      {"ApeAndId3v1", ApeTag() + kId3v1Tag, true},
      // Only a tag of the latest version has a footer to be found by from the end.
      {"V23After", Id3Tag(false, '\3'), true},
      {"V24FootedAfter", Id3Tag(true), true},
      {"V24AndId3v1After", Id3Tag() + kId3v1Tag, true},
  };
  struct Case {
    std::string file;
    std::string bytes;
    Samples length;
  };
  std::vector<Case> cases;
  for (const auto& [kind, format] : {std::pair{"wav", kWav},
                                     {"flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
                                     {"ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS}}) {
    const std::string file = fmt::format("Bare.{}", kind);
    Write(file, tone, format);
    const std::string bare = folder_.Read(file);
    const Samples length = Clip::Read(folder_ / file).length();
    for (const auto& [name, tag, after] : wraps) {
      cases.push_back(
          {fmt::format("{}{}.{}", name, kind, kind), after ? bare + tag : tag + bare, length});
    }
  }
  // Read as a tag's header, its bytes 5 to 9 would give a footer and a length that end the tag at
  // 11221, where two frame headers stand a frame apart, among samples of -1: it is neither.
  std::string frame_like = folder_.Read("Bare.wav");
  ASSERT_EQ(frame_like.substr(5, 5), std::string("\x56\0\0WA", 5));
  frame_like.replace(11221, 2 * kLayer3Frame, MpegFrames(kLayer3, kLayer3Frame, 2, '\xFF'));
  cases.push_back({"FrameLike.wav", frame_like, ToSamples(0.25)});

  for (const auto& [file, bytes, length] : cases) {
    const std::string name = std::filesystem::path(file).stem();
    folder_.Write("user/clips/" + file, bytes);
    EXPECT_EQ(library_.Load(name)->length(), length) << file;
  }
  EXPECT_THAT(log_.warnings, testing::IsEmpty());
}

TEST_F(Clips, ThatAreShorterThanTheirPlayerNeedsAreUsedWithOneWarning) {
  const std::map<std::string, double> kNeeds = {{"Idle", 0}, {"Shift", 2}};
  library_.set_needs([&](const std::string& name) {
    const auto needs = kNeeds.find(name);
    return ClipLibrary::Needs{
        .seconds = needs != kNeeds.end() ? needs->second : 7.2,
        .short_by = [](double seconds) { return fmt::format("it ends at {:.3f} s", seconds); }};
  });
  const auto seconds = [](double length) { return std::vector<float>(ToSamples(length), 0.25F); };
  Write("user/clips/Rise.wav", seconds(4));
  Write("user/clips/Idle.wav", seconds(0.1));
  Write("user/clips/Fall.wav", std::vector<float>(7.2 * 48000), kWav, 48000);
  Write("user/clips/Shift.wav", seconds(1.997));
  Write("made/clips/Blip.wav", seconds(1));
  for (int load = 0; load < 2; ++load) {
    EXPECT_EQ(library_.Load("Rise")->length(), 4 * kSampleRate);
    EXPECT_EQ(library_.Load("Idle")->length(), ToSamples(0.1));
    EXPECT_EQ(library_.Load("Fall")->length(), ToSamples(7.2));
    EXPECT_EQ(library_.Load("Shift")->length(), ToSamples(1.997));
    EXPECT_EQ(library_.Load("Blip")->length(), kSampleRate);
    library_.Collect(0, kNever);
  }
  EXPECT_THAT(log_.warnings,
              ElementsAre(HasSubstr("user/clips/Rise.wav: it lasts 4 s, but its player needs "
                                    "7.2 s: it ends at 4.000 s; using it all the same"),
                          HasSubstr("user/clips/Shift.wav: it lasts 1.997 s, but its player "
                                    "needs 2 s: it ends at 1.997 s; using it all the same")));
}

// Ten frames of an idle would loop as a 4.4 kHz buzz.
TEST_F(Clips, ThatLoopButAreTooShortToRunAsAnEngineAreUsedWithOneWarning) {
  library_.set_needs([](const std::string& name) {
    return ClipLibrary::Needs{.loops = !name.starts_with("Once")};
  });
  const struct {
    std::string name;
    Samples length;
    std::string lasts;  // none where it is long enough, or does not loop
  } cases[] = {
      {"Idle", 10, "less than a millisecond"},
      {"Ripple", ToSamples(0.064), "64 ms"},
      {"Turbo", ToSamples(0.49), "0.49 s"},
      // Rounded as a length alone is, it would read as the 0.5 s that it falls short of.
      {"Crackle", ToSamples(0.4996), "0.4996 s"},
      {"Limiter", ToSamples(0.5), ""},
      {"OnceClick", 10, ""},
  };
  for (const auto& [name, length, lasts] : cases) {
    log_.warnings.clear();
    Write("user/clips/" + name + ".wav", std::vector<float>(length, 0.25F));
    for (int load = 0; load < 2; ++load) {
      EXPECT_EQ(library_.Load(name)->length(), length) << name;
      library_.Collect(0, kNever);
    }
    std::vector<std::string> expected;
    if (!lasts.empty()) {
      expected.push_back((paths_.user / "clips" / name).string() + ".wav: it lasts " + lasts +
                         ", too short to loop as an engine, which needs 0.5 s at least; using it "
                         "all the same");
    }
    EXPECT_EQ(log_.warnings, expected) << name;
  }
}

TEST_F(Clips, TakeNoMemoryOnTheWordOfTheirHeader) {
  Write("Boast.flac", std::vector<float>(200), SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 192000, 2);
  std::string bytes = folder_.Read("Boast.flac");
  constexpr int kTopByteOfLength = 22;
  bytes[kTopByteOfLength] = 6;  // a hundred million frames, which would take 800 MB
  const auto peak_megabytes = [] {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1000;
  };
  const long before = peak_megabytes();
  EXPECT_THAT([&] { Clip::Read(folder_.Write("Boast.flac", bytes)); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("cut short")));
  EXPECT_LT(peak_megabytes() - before, 100);
}

TEST_F(Clips, ThatAreMissingAreALongSilence) {
  std::filesystem::create_directories(folder_ / "made/clips/Folder.wav");
  EXPECT_EQ(library_.Load("Nowhere")->length(), 20 * kSampleRate);
  EXPECT_EQ(library_.Load("Folder")->length(), 20 * kSampleRate);
  EXPECT_THAT(log_.warnings,
              ElementsAre(HasSubstr("made/clips/Nowhere.wav: it cannot be read: no such file or "
                                    "directory; it will be silent"),
                          HasSubstr("made/clips/Folder.wav: it cannot be read: it is a folder; it "
                                    "will be silent")));
}

TEST_F(Clips, AreFreedOnceTheirSourcesAreGoneAndTheMixerHasFadedThemOut) {
  Write("made/clips/Idle.wav", std::vector<float>(1000, 0.5F));
  World world({.assets = paths_});
  Mixer& mixer = world.audio().OpenOutput();
  std::vector<float> frame(kFrame * Mixer::kChannels);
  Object& object = world.AddObject("idle");
  object.Add<AudioSource>("Idle", true).Play();
  world.Step();
  mixer.Render(frame);

  object.Destroy();
  for (int i = 0; i < 5; ++i) world.Step();
  EXPECT_EQ(world.audio().clips().loaded_count(), 1U);
  mixer.Render(frame);
  EXPECT_GT(frame.front(), 0.4F);
  world.Step();
  EXPECT_EQ(world.audio().clips().loaded_count(), 0U);
}

}  // namespace
}  // namespace motorhum
