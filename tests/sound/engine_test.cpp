// What makes a voice an engine and not a buzzer, heard at steady speeds.
#include "assets/sound/engine.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "assets/sound/voice_book.h"
#include "support/sound_measures.h"
#include "support/temp_folder.h"

namespace motorhum::sound {
namespace {

constexpr const char* kVoices = MOTORHUM_DATA_DIR "/voices";

// Reads the voice folder anew on each call, and throws on a name that the book does not hold.
Engine EngineOf(const std::string& voice) {
  return Engine(VoiceBook(Catalogue::BuiltIn(), kVoices).voices().at(voice));
}

// Holds one speed and load for half a second. The last argument is the same for every call, so two
// results differ only through the engine, the speed or the load.
Signal Steady(const Engine& engine, double rpm, double load) {
  return engine.Play({0.5, [=](double) { return Instant{rpm, load}; }}, "test");
}

// What lies above 1.5 kHz, in decibels against the whole.
double Brightness(const Signal& sound) {
  // A difference of decibels is a ratio, so playing the same sound louder does not make it
  // brighter: -10 dB above the cut in a sound of -4 dB gives -6.
  return measure::Decibels(Filter::HighPass(1500)(sound)) - measure::Decibels(sound);
}

TEST(Engine, PlaysTheSameTakeTheSameWay) {
  // Each side builds its own engine, so the equality covers the building as well as the playing,
  // sample for sample.
  EXPECT_EQ(Steady(EngineOf("jawa-stock"), 3000, 0), Steady(EngineOf("jawa-stock"), 3000, 0));
}

TEST(Engine, GrowsLouderWithSpeedAndWithLoad) {
  const Engine engine = EngineOf("zx10-stock");
  const double pulling = measure::Decibels(Steady(engine, 12000, 1));
  EXPECT_GT(pulling, measure::Decibels(Steady(engine, 12000, 0)) + 3);
  EXPECT_GT(pulling, measure::Decibels(Steady(engine, 2000, 1)) + 2);
}

TEST(Engine, IsLouderAndBrighterThroughAnOpenPipe) {
  // A length in seconds and a function of time, as in Steady: here one second from 3000 to 5500
  // rpm at full load, the same for both pipes.
  const Drive rise{1, [](double time) { return Instant{3000 + 2500 * time, 1}; }};
  for (const auto& [stock, open] : {std::pair{"ninja250-stock", "ninja250-yoshi1"},
                                    {"r35-stock", "r35-aft1"},
                                    {"hellcat-stock", "hellcat-aft1"}}) {
    const Signal quiet = EngineOf(stock).Play(rise, "test");
    const Signal loud = EngineOf(open).Play(rise, "test");
    EXPECT_GT(measure::Decibels(loud), measure::Decibels(quiet)) << open;
    EXPECT_GT(Brightness(loud), Brightness(quiet) + 2) << open;
  }
}

TEST(Engine, BurblesWithACrossPlaneCrankAndNotWithAFlatOne) {
  // Uneven banks beat at one and a half and two and a half times a turn; a V8 fires at four.
  const auto burble = [](const std::string& voice) {
    // 3000 rpm is 50 turns a second, so the two beats lie at 75 and 125 Hz and the firing at 200
    // Hz. As ratios of amplitude, -9 dB is about 0.35 and -20 dB is 0.1.
    const measure::Spectrum spectrum(Steady(EngineOf(voice), 3000, 1));
    return Decibels(std::hypot(spectrum.At(75), spectrum.At(125)) / spectrum.At(200));
  };
  EXPECT_GT(burble("mustang-roush"), -9);
  EXPECT_LT(burble("f488-stock"), -20);
}

TEST(VoiceBook, NamesTheVoiceAndItsFault) {
  for (const auto& [entry, complaint] :
       {std::pair{R"({"like": ["car"], "levels": {"rsap": 1}})", "unknown field \"rsap\""},
        {R"({"like": ["van"]})", "no entry \"van\""},
        {R"({"like": ["alto-stock"]})", "like itself"},
        {R"({"cylinders": [[0, 1, 0.3]]})", "no such bank"}}) {
    // A new folder for each case holds only the shared parts and one faulty voice, so no complaint
    // can come from an earlier case.
    const TempFolder folder;
    std::filesystem::copy(std::filesystem::path(kVoices) / "parts.json", folder.path());
    // The doubled braces are literal ones to fmt, so the file reads {"alto-stock": entry}.
    folder.Write("alto.json", fmt::format(R"({{"alto-stock": {}}})", entry));
    EXPECT_THAT([&] { VoiceBook(Catalogue::BuiltIn(), folder.path()); },
                testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                    testing::HasSubstr("voice alto-stock"), testing::HasSubstr(complaint))));
  }
}

}  // namespace
}  // namespace motorhum::sound
