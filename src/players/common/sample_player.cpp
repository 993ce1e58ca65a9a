/*
 * Ties a catalogue row to an audio source and to the engine state block it works on. The
 * constructor settles the block and the garage reverb mix once, and the other methods then act on
 * the source and write the row's log lines for that moment. RowFor finds the row for a player and
 * checks its family.
 */
#include "players/common/sample_player.h"

#include <fmt/core.h>

#include "platform/audio/audio_system.h"
#include "platform/base/log.h"
#include "platform/scene/world.h"
#include "players/catalogue/catalogue.h"

namespace motorhum {
namespace {

constexpr float kFixedGarageMix = 1.09F;

// Returns a reference, so the fixed mix has to be a constant with static storage and not a local.
const float& GarageMix(const PlayerRow& row, const EngineState& engine, RunState& run) {
  if (row.reverb == ReverbRule::kFixed) return kFixedGarageMix;
  return (row.mix_home.empty() ? engine : run.Engine(row.mix_home)).ReverbXoneMix;
}

}  // namespace

SamplePlayer::SamplePlayer(Object& object, const PlayerRow& row, EngineState& holder, RunState& run)
    : Behaviour(object, Phase::kPlayers),
      row_(row),
      engine_(row.stays_home ? run.Engine(row.home) : holder),
      settings_(run.settings),
      source_(object.Add<AudioSource>(row.name, row.loop)),
      garage_mix_(GarageMix(row, engine_, run)) {}

void SamplePlayer::Stop() {
  source_.Stop();
  Log(Moment::kStop);
}

void SamplePlayer::Silence() {
  Stop();
  // Ends the clip at the source itself, whatever Stop() has left it doing.
  source_.Stop();
}

void SamplePlayer::ReverbRoad() {
  Log(Moment::kRoad);
  source_.set_reverb_mix(0);
}

void SamplePlayer::ReverbGarage() {
  Log(Moment::kGarage);
  // A row with kNone still writes its log line, but its mix stays untouched.
  if (row_.reverb != ReverbRule::kNone) source_.set_reverb_mix(garage_mix_);
}

void SamplePlayer::Update() {
  if (row_.low_pass) source_.set_low_pass_cutoff(settings_.lowpasscutoffreq);
}

void SamplePlayer::PlayAfter(double seconds) {
  // The source wants a time on the audio clock: at 12.0, a delay of 0.25 schedules 12.25.
  source_.PlayScheduled(world().audio().clock() + seconds);
}

void SamplePlayer::WriteLog(const std::vector<std::string>& lines, double value,
                            double before) const {
  if (!log::IsVerbose()) return;
  const LogValues values{.value = value,
                         .before = before,
                         .rpm = engine_.rpm1,
                         .speed = engine_.bikespeed,
                         .mix = garage_mix_,
                         .time = source_.position(),
                         .volume = source_.volume()};
  for (const std::string& line : lines) log::Write(log::Level::kDebug, FillLogLine(line, values));
}

const PlayerRow& RowFor(std::string_view name, bool (*plays)(Family)) {
  const PlayerRow& row = Catalogue::BuiltIn().Player(name);
  // Catches a name that exists but belongs to a player of another kind.
  if (!plays(row.family)) throw CatalogueError(fmt::format("{} is of another family", name));
  return row;
}

}  // namespace motorhum
