#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sndfile.hh>
#include <sys/resource.h>

#include "platform/audio/audio_rig.h"
#include "support/log_lines.h"
#include "support/temp_folder.h"

namespace motorhum {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

constexpr int kWav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;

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

TEST_F(Clips, ThatAreDamagedGiveWayToTheMadeOnesWithOneWarningEach) {
  folder_.Write("user/clips/Blank.wav", "");
  folder_.Write("user/clips/Text.wav", "this is no sound at all, however long it goes on");
  Write("user/clips/Empty.wav", {});
  Write("user/clips/Surround.wav", std::vector<float>(60), kWav, kSampleRate, 6);
  Write("user/clips/Slow.wav", {0, 0}, kWav, 1);
  Write("user/clips/NaN.wav", {0, std::numeric_limits<float>::quiet_NaN()},
        SF_FORMAT_WAV | SF_FORMAT_FLOAT);

  for (const std::string name : {"Blank", "Text", "Empty", "Surround", "Slow", "NaN"}) {
    log_.warnings.clear();
    Write("made/clips/" + name + ".wav", std::vector<float>(123));
    EXPECT_EQ(library_.Load(name)->length(), 123) << name;
    library_.Collect(0, kNever);
    library_.Load(name);
    EXPECT_THAT(log_.warnings, ElementsAre(HasSubstr("user/clips/" + name + ".wav: ")));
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
  const struct {
    std::string name;
    std::string bytes;
    std::string warning;  // none where the file is whole
  } cases[] = {
      {"Cut", wav.substr(0, 100), "ends after 0.000635 s of the 1 s that its header gives"},
      {"Half", wav.substr(0, sound + kSampleRate), "ends after 0.5 s of the 1 s"},
      {"HalfRf64", rf64.substr(0, rf64.find("data") + 8 + kSampleRate),
       "ends after 0.5 s of the 1 s"},
      {"Header", wav.substr(0, sound), "ends after 0 s of the 1 s"},
      {"Whole", wav, ""},
      {"WholeRf64", rf64, ""},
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

TEST_F(Clips, ThatAreShorterThanTheirPlayerNeedsAreUsedWithOneWarning) {
  library_.set_needed_seconds([](const std::string& name) { return name == "Idle" ? 0 : 7.2; });
  const auto seconds = [](double length) { return std::vector<float>(ToSamples(length), 0.25F); };
  Write("user/clips/Rise.wav", seconds(4));
  Write("user/clips/Idle.wav", seconds(0.1));
  Write("user/clips/Fall.wav", std::vector<float>(7.2 * 48000), kWav, 48000);
  Write("made/clips/Blip.wav", seconds(1));
  for (int load = 0; load < 2; ++load) {
    EXPECT_EQ(library_.Load("Rise")->length(), 4 * kSampleRate);
    EXPECT_EQ(library_.Load("Idle")->length(), ToSamples(0.1));
    EXPECT_EQ(library_.Load("Fall")->length(), ToSamples(7.2));
    EXPECT_EQ(library_.Load("Blip")->length(), kSampleRate);
    library_.Collect(0, kNever);
  }
  EXPECT_THAT(log_.warnings,
              ElementsAre(HasSubstr(
                  "user/clips/Rise.wav: it lasts 4 s, but its player needs 7.2 s; using it all "
                  "the same")));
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
  EXPECT_EQ(library_.Load("Nowhere")->length(), 20 * kSampleRate);
  EXPECT_THAT(log_.warnings, ElementsAre(HasSubstr("made/clips/Nowhere.wav")));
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
