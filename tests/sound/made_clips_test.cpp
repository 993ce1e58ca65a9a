// Measures the clips that the build made, all of them.
#include <limits>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "assets/sound/blip_layers.h"
#include "assets/sound/effects.h"
#include "assets/sound/player_clips.h"
#include "assets/sound/voice_book.h"
#include "platform/audio/clip.h"
#include "platform/base/asset_paths.h"
#include "support/sound_measures.h"

namespace motorhum::sound {
namespace {

// Pairs the catalogue's rows with the clips on disk. ForEachClip chooses rows and reads their
// files, ExpectInTune holds a clip against its speeds, and both guard against a check that passes
// because it looked at nothing.
class MadeClips : public testing::Test {
 protected:
  static Signal Read(std::string_view name) {
    const Clip clip = Clip::Read(AssetPaths::MadeFolder() / "clips" / fmt::format("{}.wav", name));
    return {clip.samples().begin(), clip.samples().end()};
  }

  // Calls `check(row, clip)` for each started player that `wanted` picks.
  template <typename Wanted, typename Check>
  void ForEachClip(Wanted wanted, Check check) const {
    // Counted because a filter that matches no row would otherwise let the test pass unseen.
    int checked = 0;
    for (const PlayerRow& row : catalogue_.players()) {
      if (!row.started || !wanted(row)) continue;
      SCOPED_TRACE(row.name);
      check(row, Read(row.name));
      ++checked;
    }
    EXPECT_GT(checked, 0);
  }

  // Returns how many places were steady enough to be read.
  int ExpectInTune(const PlayerRow& row, measure::Sound clip, std::span<const int> rpm,
                   double step) const {
    // The firings per turn come from the voice of the row's own set, since the same pitch means
    // another speed on another engine. An empty list raises no failure here, which is why callers
    // test the count.
    const auto pitches = measure::PitchAlong(clip, rpm, step, book_.Of(*row.set).firings_per_rev());
    for (const measure::Pitch& pitch : pitches) {
      EXPECT_LE(std::abs(pitch.semitones), 1) << "at " << pitch.time << " s, " << pitch.rpm;
    }
    return pitches.size();
  }

  const Catalogue& catalogue_ = Catalogue::BuiltIn();
  // Built from the catalogue, so it must stay declared after it.
  const VoiceBook book_{catalogue_, MOTORHUM_DATA_DIR "/voices"};
};

TEST_F(MadeClips, FollowTheirTablesWithinASemitoneAndWithoutAHole) {
  int readings = 0;
  ForEachClip([](const PlayerRow& row) { return !row.rpm.empty() && row.step_ms > 10; },
              [&](const PlayerRow& row, const Signal& clip) {
                EXPECT_GE(clip.size(), Samples(row.TableSeconds()));
                const bool falls = row.rpm.front() > row.rpm.back();
                // A table that ends slower than it begins is a fall, and is measured only up to
                // its return to idle; a rise is measured to the end of its table.
                const measure::Sound leading =
                    measure::Between(clip, 0, falls ? TimeOfIdleReturn(row) : row.TableSeconds());
                readings += ExpectInTune(row, leading, row.rpm, row.step_ms / 1000.0);
                EXPECT_LT(measure::LongestSilence(leading).seconds, 0.03);
              });
  // The sum is over all the clips, so one clip with few steady places does not fail by itself.
  EXPECT_GT(readings, 1000);
}

TEST_F(MadeClips, IdleInTuneAndWithinSixDecibelsOfEachOther) {
  // Levels under full scale are negative, so 0 gives way to the first clip, as does minus infinity
  // for the loudest.
  double quietest = 0;
  double loudest = -std::numeric_limits<double>::infinity();
  ForEachClip([](const PlayerRow& row) { return row.family == Family::kIdle; },
              [&](const PlayerRow& row, const Signal& clip) {
                const double seconds = measure::Seconds(clip);
                // A loop must hold whole engine cycles to join its own start. Two seconds at 1200
                // rpm are 40 turns, which at two turns a cycle make 20 cycles.
                const double cycles =
                    seconds * row.set->idle_rpm / 60 / book_.Of(*row.set).turns_a_cycle();
                EXPECT_NEAR(cycles, std::round(cycles), 0.01);
                // The idle speed serves as a table of one entry whose single step lasts the whole
                // clip.
                EXPECT_GT(ExpectInTune(row, clip, {&row.set->idle_rpm, 1}, seconds), 10);
                quietest = std::min(quietest, measure::Decibels(clip));
                loudest = std::max(loudest, measure::Decibels(clip));
              });
  EXPECT_LT(loudest - quietest, 6);
}

TEST_F(MadeClips, LeaveHeadroomAndHaveNoSeamOrRawEnd) {
  const auto expect_clean = [](const Signal& clip, bool loop) {
    EXPECT_LT(measure::Peak(clip), 0.5);
    // A loop runs from its last sample into its first, so the join is what counts. A clip that
    // plays once starts from silence and ends in it, so both its ends must be near zero.
    if (loop) {
      EXPECT_LT(measure::SeamOf(clip), 1);
      EXPECT_LT(measure::LongestSilence(clip).seconds, 0.03);
    } else {
      EXPECT_LT(std::max(std::abs(clip.front()), std::abs(clip.back())), 0.005);
    }
  };
  ForEachClip([](const PlayerRow&) { return true; },
              [&](const PlayerRow& row, const Signal& clip) { expect_clean(clip, row.loop); });
  // The clicks are not rows of the catalogue's players, so ForEachClip does not reach them.
  for (const Click& click : Clicks()) expect_clean(Read(click.name), false);
}

TEST_F(MadeClips, AreSilentOnlyWhereTheyAreMeantToBe) {
  ForEachClip([](const PlayerRow&) { return true; },
              [&](const PlayerRow& row, const Signal& clip) {
                // BandFor is asked only where the row has bands. The comparison works both ways: a
                // clip meant to be silent must be, and any other must reach a peak of 0.01.
                const bool late = !row.bands.empty() &&
                                  row.BandFor(row.set->idle_rpm).start == BlipBand::Start::kLate;
                EXPECT_EQ(measure::Peak(clip) < 0.01, late || row.family == Family::kBlipClock);
              });
}

TEST_F(MadeClips, JoinIntoOneEvenSweepInABlipFromIdle) {
  for (const SoundSetRow& set : catalogue_.sets()) {
    SCOPED_TRACE(set.name);
    Signal blip(Samples(2));
    // Both start at the far end of the two seconds, so the first layer with a cut replaces them.
    double first = 2;
    double last = 0;
    for (const PlayerRow* layer : catalogue_.Members(set, Family::kTargetBlip)) {
      const std::optional<LayerCut> cut = CutOf(catalogue_, *layer);
      if (!cut) continue;
      // Each layer is laid at the start its cut gives, so neighbours overlap and their samples add
      // up.
      Mix(blip, Read(layer->name), 1, Samples(cut->from));
      first = std::min(first, cut->from);
      last = std::max(last, cut->hand_over);
    }
    // Windows of 60 ms move on by 10 ms and stay inside the sweep: from 0.1 to 0.305 s there are
    // 15, the last starting at 0.24. Each must lie between -31 and -13 dB.
    for (int tick = 0; first + tick * 0.01 + 0.06 < last; ++tick) {
      const double time = first + tick * 0.01;
      const double decibels = measure::Decibels(measure::Between(blip, time, time + 0.06));
      EXPECT_NEAR(decibels, -22, 9) << "at " << time;
    }
    EXPECT_LT(measure::LongestSilence(measure::Between(blip, first, last)).seconds, 0.005);
    // Higher than the 0.5 allowed to a single clip, because overlapping layers add.
    EXPECT_LT(measure::Peak(blip), 0.8);
  }
}

TEST_F(MadeClips, OfABlipLastUntilTheNextLayerInAnyBand) {
  const std::vector<double> milliseconds = {96, 96, 52, 40, 12, 16, 31, 239};
  const auto layers = catalogue_.Members(*catalogue_.Player("AudioNBLIP").set, Family::kTargetBlip);
  // The loop indexes the list of lengths by layer, so a difference in count has to stop the test
  // here.
  ASSERT_EQ(layers.size(), milliseconds.size());
  for (std::size_t i = 0; i < layers.size(); ++i) {
    // Each layer but the last runs on under its successor: the first lasts 96 ms plus the overlap,
    // the last exactly 239 ms.
    const double overlap = i + 1 < layers.size() ? kLayerOverlap : 0;
    EXPECT_NEAR(measure::Seconds(Read(layers[i]->name)), milliseconds[i] / 1000 + overlap, 1e-4);
  }
}

}  // namespace
}  // namespace motorhum::sound
