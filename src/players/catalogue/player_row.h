// What sets one sample player apart from the rest of its family: a row of data/players/. Plain,
// immutable data, shared by the app and by the tool that makes the clips.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace motorhum {

struct EngineState;

// The fields of an engine state block that a row may name.
using IntField = int EngineState::*;
using DelayField = float EngineState::*;

enum class Family {
  kRise,
  kFreeSpin,
  kSecondFreeSpin,
  kFall,
  kFall7500,
  kTopFall,
  kGearRise,
  kGearFullThrottle,
  kGearFall,
  kIdle,
  kLimiter,
  kBlipClock,
  kTargetBlip,
  kSuperchargerBlip,
  kCoastDown,
  kSuperchargerCoastDown,
  kStarter,
  kStartup,
  kShutdown,
  kStartdown,
  kLaunchRise,
  kLaunchHold,
  kLaunchReduce,
  kCrackle,
  kTurbo,
};

// The players recorded from one engine with one exhaust.
struct SoundSetRow {
  std::string name;     // "r35-aft1"
  std::string voice;    // What renders its clips: its own name, unless it copies another set.
  std::string home;     // The controller class it was made for.
  int idle_rpm = 0;     // That controller's idle speed,
  int idle_return = 0;  // the lowest speed at which it, or one that borrows the set, ends a fall,
  int limiter_rpm = 0;  // and the speed from which it enters the limiter.
};

// What a blip layer does when the blip begins at `from_rpm` or above, up to the next band.
struct BlipBand {
  enum class Start {
    kNow,
    kDelayed,  // After `delay`, which the player also keeps.
    kKept,     // After the delay it last kept in this run, or at once if there is none.
    kLate,     // After 44100 samples.
    kSilent,
  };

  int from_rpm = 0;
  Start start = Start::kSilent;
  float delay = 0.0F;
  std::string log;
};

// How a player's volume counter moves, a step for each tick of a fade routine.
struct FadeRule {
  IntField out_flag = nullptr;  // The flag of the state block that the end of a fade-out clears,
  IntField in_flag = nullptr;   // and of a fade-in; null where the player has none.
  double step = 0.1;
  double floor = 0.0;  // A fade-out ends at or below this.
  double initial = 1.0;
  std::optional<double> after_out;  // Where a finished fade puts the counter; else it stays.
  std::optional<double> after_in;
  float end_volume = 1.0F;    // Of the source, after a fade-out.
  bool stops = true;          // Whether the end of a fade-out stops the clip.
  bool two_counters = false;  // One for each direction.
};

enum class ReverbRule {
  kNone,      // The location buttons do not reach it.
  kLocation,  // Dry on the road, else the `ReverbXoneMix` of a state block.
  kFixed,     // Dry on the road, else one mix for garage and tunnel alike.
};

// When a player writes the developer log lines of its row.
enum class Moment {
  kStart,
  kStop,
  kRead,
  kWrote,
  kMatch,
  kFadeIn,
  kFadeOut,
  kMute,
  kRoad,
  kGarage
};
inline constexpr std::size_t kMomentCount = 10;

// What a log line may show, each under its name in braces.
struct LogValues {
  double value = 0;
  double before = 0;
  int rpm = 0;
  float speed = 0;
  float mix = 0;
  float time = 0;
  float volume = 0;
};

// Throws for a line that names anything else.
std::string FillLogLine(const std::string& line, const LogValues& values);

struct PlayerRow {
  // The speeds in a position table are this far apart.
  static constexpr int kBucketRpm = 50;

  // The step of the tables that a clip time falls in. It may lie past their end.
  std::size_t StepAt(double seconds) const;
  // The same, but past the end of the RPM table it is the last.
  std::size_t TableStepAt(double seconds) const;
  int RpmAt(double seconds) const { return rpm[TableStepAt(seconds)]; }
  // The clip time at which a step begins.
  double SecondsAt(std::size_t step) const { return static_cast<double>(step) * step_ms / 1000.0; }
  // The clip time that the RPM table covers.
  double TableSeconds() const { return SecondsAt(rpm.size()); }
  // The shortest recording that the player can use: as long as its RPM table, if it has one.
  double NeededSeconds() const { return rpm.empty() ? 0 : TableSeconds(); }
  // The position-table entry for a start at this speed, clamped to the table.
  std::size_t EntryFor(int start_rpm) const;
  // The speed of the position table's first entry, and the speed from one entry to the next:
  // negative where the table runs down from the top, as a fall's does.
  int FirstEntryRpm() const;
  int EntryStepRpm() const { return top_bucket > 0 ? -kBucketRpm : kBucketRpm; }
  double PositionFor(int start_rpm) const { return positions[EntryFor(start_rpm)]; }
  const BlipBand& BandFor(int start_rpm) const;
  // For a clip that ends this early in the RPM table: the speeds at which it is not heard, and
  // where the engine goes instead, as a warning puts it. Empty for a player whose clip ending early
  // changes nothing.
  std::string ShortClipOutcome(double seconds) const;

  std::string name;
  Family family = Family::kRise;
  const SoundSetRow* set = nullptr;  // Never null in a catalogue.
  std::string home;                  // Its own controller class: as a rule, its set's.
  bool started = true;               // False where no scene ever starts it: it needs no clip.
  bool loop = false;
  bool low_pass = false;
  ReverbRule reverb = ReverbRule::kNone;
  std::optional<FadeRule> fade;

  // A player works on the state block of the controller that holds it, unless it stays at home.
  bool stays_home = false;
  std::string mix_home;  // Whose reverb mix it takes, where that is a third controller's.

  // Players that the engine speed is read from.
  int code = 0;  // The sound state in which it leads; 0 for none.
  int gear = 0;  // The gear it also needs; 0 for any.
  int step_ms = 0;
  std::span<const int> rpm;
  std::span<const double> positions;         // Where a start enters, by its speed.
  int top_bucket = 0;                        // Falls count their entries down from this bucket.
  int lowest_entry = 0;                      // Slower starts take this entry.
  std::vector<std::span<const int>> speeds;  // Road speed at each step: one table, or one a gear.

  // Blip layers and coast-downs.
  int target = 0;  // The speed that names the layer or the band.
  std::vector<BlipBand> bands;
  bool plays_out = false;  // A stop only sets a distant end time.

  // Limiters.
  int first = 0;
  int second = 0;
  float period = 0.0F;
  bool crackles = false;  // The sport mode's limiter.

  // Idle loops.
  IntField volume_field = nullptr;  // The field of the state block that gives the start volume,
  bool keeps_volume = false;        // unless a start leaves the volume as it is.
  bool holds_by_state = false;      // Holds the idle speed by `itrate`, not by `irpm`.
  bool sport = false;               // The sport mode's idle.

  // Event clips start at once, or after a fixed delay, or after that in a field of the block.
  double delay = 0.0;
  DelayField delay_field = nullptr;

  std::array<std::vector<std::string>, kMomentCount> log;
};

// An exhaust pop effect. It has no clip.
struct PopRow {
  std::string name;
  std::string home;                  // The controller class whose state block holds its delay,
  DelayField delay_field = nullptr;  // in this field; null for a puff that comes at once.
};

}  // namespace motorhum
