// Reads and checks the files of data/players/; the README there describes them.
#include <algorithm>
#include <iterator>
#include <set>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/engine_state.h"
#include "players/catalogue/catalogue.h"

namespace motorhum {
namespace {

using Json = nlohmann::json;

template <typename T>
using Word = std::pair<std::string_view, T>;

// A family without an entry here cannot be named by any player. The words need not match the
// enumerators: "blip" is kTargetBlip, while kBlipClock is "blip-clock".
constexpr Word<Family> kFamilies[] = {
    {"rise", Family::kRise},
    {"free-spin", Family::kFreeSpin},
    {"second-free-spin", Family::kSecondFreeSpin},
    {"fall", Family::kFall},
    {"fall-7500", Family::kFall7500},
    {"top-fall", Family::kTopFall},
    {"gear-rise", Family::kGearRise},
    {"gear-full-throttle", Family::kGearFullThrottle},
    {"gear-fall", Family::kGearFall},
    {"idle", Family::kIdle},
    {"limiter", Family::kLimiter},
    {"blip-clock", Family::kBlipClock},
    {"blip", Family::kTargetBlip},
    {"supercharger-blip", Family::kSuperchargerBlip},
    {"coast-down", Family::kCoastDown},
    {"supercharger-coast-down", Family::kSuperchargerCoastDown},
    {"starter", Family::kStarter},
    {"start-up", Family::kStartup},
    {"shut-down", Family::kShutdown},
    {"start-down", Family::kStartdown},
    {"launch-rise", Family::kLaunchRise},
    {"launch-hold", Family::kLaunchHold},
    {"launch-reduce", Family::kLaunchReduce},
    {"crackle", Family::kCrackle},
    {"turbo", Family::kTurbo},
};

constexpr Word<ReverbRule> kReverbRules[] = {
    {"none", ReverbRule::kNone},
    {"location", ReverbRule::kLocation},
    {"fixed", ReverbRule::kFixed},
};

// kDelayed has no word, because a band asks for it by giving a number in place of one.
constexpr Word<BlipBand::Start> kBlipStarts[] = {
    {"now", BlipBand::Start::kNow},
    {"kept", BlipBand::Start::kKept},
    {"late", BlipBand::Start::kLate},
    {"silent", BlipBand::Start::kSilent},
};

constexpr Word<Moment> kMoments[] = {
    {"start", Moment::kStart},      {"stop", Moment::kStop},   {"read", Moment::kRead},
    {"wrote", Moment::kWrote},      {"match", Moment::kMatch}, {"fade_in", Moment::kFadeIn},
    {"fade_out", Moment::kFadeOut}, {"mute", Moment::kMute},   {"road", Moment::kRoad},
    {"garage", Moment::kGarage},
};
// ReadRules uses a Moment as an index into the row's log array, so a moment added to the enum must
// raise kMomentCount and gain a word here.
static_assert(std::size(kMoments) == kMomentCount);

constexpr Word<IntField> kIntFields[] = {
    {"idlingvol", &EngineState::idlingvol},
    {"idlingvolsport", &EngineState::idlingvolsport},
    {"idlingvolStock", &EngineState::idlingvolStock},
    {"idlingvolAft1", &EngineState::idlingvolAft1},
    {"idlingvolStockTit", &EngineState::idlingvolStockTit},
    {"idlingvolRoush", &EngineState::idlingvolRoush},
    {"idlingvolBorla1", &EngineState::idlingvolBorla1},
    {"idlingvolGT350", &EngineState::idlingvolGT350},
    {"idlingvolInterior", &EngineState::idlingvolInterior},
    {"ifadeinidling", &EngineState::ifadeinidling},
    {"ifadeoutidling", &EngineState::ifadeoutidling},
    {"ifadeinnfsr", &EngineState::ifadeinnfsr},
    {"ifadeoutnfsr", &EngineState::ifadeoutnfsr},
    {"ifadeoutsli", &EngineState::ifadeoutsli},
    {"ifadeoutfsi1", &EngineState::ifadeoutfsi1},
    {"ifadeoutblip", &EngineState::ifadeoutblip},
    {"ifadeoutblipc", &EngineState::ifadeoutblipc},
};

constexpr Word<DelayField> kDelayFields[] = {
    {"dtpop", &EngineState::dtpop},
    {"dtcrackle", &EngineState::dtcrackle},
};

// `complaint` is a format string with at most one pair of braces, which `about` fills. The
// arguments are evaluated even when the check holds.
void Require(bool holds, std::string_view complaint, std::string_view about = {}) {
  if (!holds) throw CatalogueError(fmt::format(fmt::runtime(complaint), about));
}

template <typename T, std::size_t N>
T Meaning(const Word<T> (&words)[N], std::string_view word) {
  const auto* found =
      std::find_if(words, words + N, [&](const Word<T>& known) { return known.first == word; });
  Require(found != words + N, "unknown word \"{}\"", word);
  return found->second;
}

template <typename T>
T As(const Json& value) {
  return value.get<T>();
}

// The library would cut 1200.5 down to an int without a word.
template <>
int As(const Json& value) {
  // 1200.0 is refused as well as 1200.5, and so is `true`, which the library would turn into 1.
  Require(value.is_number_integer(), "{} is not a whole number", value.dump());
  return value.get<int>();
}

template <>
IntField As(const Json& value) {
  return Meaning(kIntFields, value.get<std::string>());
}

template <>
DelayField As(const Json& value) {
  return Meaning(kDelayFields, value.get<std::string>());
}

// Runs `read`, and says where any fault it finds lies.
template <typename Read>
void Within(std::string_view place, const Read& read) {
  try {
    read();
  } catch (const std::exception& fault) {
    // Calls nest, so each level puts its place in front of the text from below: "file: set:
    // player: step_ms: 2.5 is not a whole number". Whatever the library threw, a CatalogueError
    // leaves.
    throw CatalogueError(fmt::format("{}: {}", place, fault.what()));
  }
}

// The columns of one object. Each is taken once, so that a misspelt one is left over.
class Columns {
 public:
  explicit Columns(Json object) : left_(std::move(object)) {
    Require(left_.is_object(), "not an object");
  }

  // Null if there is no such column.
  Json Take(const char* key) {
    const auto found = left_.find(key);
    if (found == left_.end()) return nullptr;
    Json value = std::move(*found);
    // Erasing the column lets Finish() tell one that was read from one that nobody asked for. A
    // second Take of the same key gives null.
    left_.erase(found);
    return value;
  }

  template <typename T>
  void Optional(const char* key, T& into) {
    // A null counts as absent and leaves `into` as it was, so the defaults are the initial values
    // of the row types.
    if (const Json value = Take(key); !value.is_null()) Within(key, [&] { into = As<T>(value); });
  }

  // Not being a template, this overload wins for an optional. It fills the double inside only if
  // the column exists, so an absent one stays empty.
  void Optional(const char* key, std::optional<double>& into) {
    if (left_.contains(key)) Optional(key, into.emplace());
  }

  template <typename T>
  void Required(const char* key, T& into) {
    Require(left_.contains(key), "no \"{}\"", key);
    Optional(key, into);
  }

  void Finish() const {
    if (!left_.empty()) Require(false, "unknown column \"{}\"", left_.begin().key());
  }

 private:
  Json left_;
};

// An entry is a value, or [value, count] for a run of them.
template <typename T>
std::vector<T> ReadTable(const Json& runs) {
  Require(runs.is_array() && !runs.empty(), "not a list of entries");
  std::vector<T> table;
  for (const Json& run : runs) {
    const T value = As<T>(run.is_array() ? run.at(0) : run);
    const int count = run.is_array() ? As<int>(run.at(1)) : 1;
    // [900, [950, 3]] gives 900, 950, 950, 950. A negative count must not reach insert(), which
    // would take it for a huge size.
    Require(value >= 0 && count > 0, "an entry is out of range");
    table.insert(table.end(), count, value);
  }
  return table;
}

template <typename Tables>
void ReadTables(const Json& section, Tables& tables) {
  using Entry = typename Tables::mapped_type::value_type;
  for (const auto& table : section.items()) {
    Within(table.key(), [&] {
      // The maps gather the tables of all files, so a name must be unique across them, though an
      // RPM table and a speed table may share one.
      Require(tables.emplace(table.key(), ReadTable<Entry>(table.value())).second, "named twice");
    });
  }
}

template <typename Tables>
const typename Tables::mapped_type& TableNamed(const Tables& tables, const Json& name) {
  const auto found = tables.find(name.get<std::string>());
  Require(found != tables.end(), "no table \"{}\"", name.get<std::string>());
  return found->second;
}

FadeRule ReadFade(Columns columns) {
  FadeRule fade;
  columns.Required("out_flag", fade.out_flag);
  columns.Optional("in_flag", fade.in_flag);
  columns.Optional("step", fade.step);
  columns.Optional("floor", fade.floor);
  columns.Optional("initial", fade.initial);
  columns.Optional("after_out", fade.after_out);
  columns.Optional("after_in", fade.after_in);
  columns.Optional("end_volume", fade.end_volume);
  columns.Optional("stops", fade.stops);
  columns.Optional("two_counters", fade.two_counters);
  columns.Finish();
  // Each tick moves the counter by `step`: from 1, with a step of 0.25 and a floor of 0, the
  // fourth tick ends the fade-out. With a step of zero the counter would stay put and the flag
  // would stay raised.
  Require(fade.step > 0.0, "the fade would never end");
  return fade;
}

// A band is [from rpm, a delay or a word], and may end with a log line.
std::vector<BlipBand> ReadBands(const Json& list) {
  std::vector<BlipBand> bands;
  for (const Json& entry : list) {
    BlipBand band{.from_rpm = As<int>(entry.at(0)), .start = BlipBand::Start::kDelayed};
    if (entry.at(1).is_string()) {
      band.start = Meaning(kBlipStarts, entry[1].get<std::string>());
    } else {
      band.delay = entry[1].get<float>();
    }
    if (entry.size() > 2) band.log = entry[2].get<std::string>();
    // BandFor finds a band by binary search, so the speeds must rise strictly. With bands from 0
    // and 3000 rpm, a start at 2999 takes the first and one at 3000 the second.
    Require(bands.empty() || bands.back().from_rpm < band.from_rpm, "the bands do not rise");
    bands.push_back(std::move(band));
  }
  return bands;
}

void ReadSwitches(Columns& columns, PlayerRow& row) {
  columns.Optional("home", row.home);
  columns.Optional("started", row.started);
  columns.Optional("loop", row.loop);
  columns.Optional("low_pass", row.low_pass);
  columns.Optional("stays_home", row.stays_home);
  columns.Optional("mix_home", row.mix_home);
  columns.Optional("code", row.code);
  columns.Optional("gear", row.gear);
  columns.Optional("step_ms", row.step_ms);
  columns.Optional("top_bucket", row.top_bucket);
  columns.Optional("lowest_entry", row.lowest_entry);
  columns.Optional("target", row.target);
  columns.Optional("plays_out", row.plays_out);
  columns.Optional("first", row.first);
  columns.Optional("second", row.second);
  columns.Optional("period", row.period);
  columns.Optional("crackles", row.crackles);
  columns.Optional("volume_field", row.volume_field);
  columns.Optional("keeps_volume", row.keeps_volume);
  columns.Optional("holds_by_state", row.holds_by_state);
  columns.Optional("sport", row.sport);
  columns.Optional("delay", row.delay);
  columns.Optional("delay_field", row.delay_field);
  Require(row.family != Family::kLimiter || row.period > 0, "a limiter needs a period");
}

void ReadRules(Columns& columns, PlayerRow& row) {
  // A player whose columns say nothing of reverb follows the location buttons, although PlayerRow
  // itself starts at kNone.
  std::string reverb = "location";
  columns.Optional("reverb", reverb);
  row.reverb = Meaning(kReverbRules, reverb);
  if (Json fade = columns.Take("fade"); !fade.is_null()) row.fade = ReadFade(Columns(fade));
  row.bands = ReadBands(columns.Take("bands"));
  const Json log = columns.Take("log");
  for (const auto& lines : log.items()) {
    lines.value().get_to(row.log[static_cast<std::size_t>(Meaning(kMoments, lines.key()))]);
    // A trial run with zero values: an unknown name in braces fails here, as the data is read, and
    // not when the line is first written, which happens only with verbose logging.
    for (const std::string line : lines.value()) Within(line, [&] { FillLogLine(line, {}); });
  }
}

}  // namespace

// Fills a catalogue in two passes. The first takes homes, family defaults and tables out of the
// files; the second turns what is left into rows, which point at their sets and into the tables.
class Catalogue::Reader {
 public:
  explicit Reader(Catalogue& catalogue) : catalogue_(catalogue) {}

  // A row may name a table, a family or a home of any file, so those of all files come first.
  void Read(std::span<const CatalogueFile> files) {
    // Kept between the passes: each entry still holds what the first pass did not take, and its
    // index matches that of its file.
    std::vector<Columns> documents;
    for (const CatalogueFile& file : files) {
      Within(file.name, [&] {
        Json json = Json::parse(file.json);
        for (const Json& set : json["sets"]) homes_.insert(set.value("home", ""));
        ReadShared(documents.emplace_back(std::move(json)));
      });
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
      Within(files[i].name, [&] { ReadRows(documents[i]); });
    }
  }

 private:
  void ReadShared(Columns& file) {
    if (const Json families = file.Take("families"); !families.is_null())
      families_.update(families);
    ReadTables(file.Take("rpm_tables"), catalogue_.rpm_tables_);
    ReadTables(file.Take("position_tables"), catalogue_.position_tables_);
    ReadTables(file.Take("speed_tables"), catalogue_.speed_tables_);
  }

  void ReadRows(Columns& file) {
    ForEachRow(file.Take("sets"), [&](const Json& set) { ReadSet(Columns(set)); });
    ForEachRow(file.Take("pops"), [&](const Json& pop) { ReadPop(Columns(pop)); });
    file.Finish();
  }

  template <typename Read>
  static void ForEachRow(const Json& rows, const Read& read) {
    for (const Json& row : rows) Within(row.value("name", "a row"), [&] { read(row); });
  }

  void ReadSet(Columns columns) {
    // Players keep the address of this row, so the container must not move its elements as it
    // grows. The home has to be read before the players, which start from it.
    SoundSetRow& set = catalogue_.sets_.emplace_back();
    columns.Required("name", set.name);
    set.voice = set.name;
    columns.Optional("voice", set.voice);
    columns.Required("home", set.home);
    columns.Required("idle_rpm", set.idle_rpm);
    columns.Required("idle_return", set.idle_return);
    columns.Required("limiter_rpm", set.limiter_rpm);
    ForEachRow(columns.Take("players"), [&](const Json& player) { ReadPlayer(player, set); });
    columns.Finish();
  }

  // The order of the steps matters: ReadSwitches checks the family, and LinkTables checks the step
  // and lowest entry that ReadSwitches reads. Finish() comes after everything that takes a column.
  void ReadPlayer(const Json& own, const SoundSetRow& set) {
    PlayerRow& row = catalogue_.players_.emplace_back(PlayerRow{.set = &set, .home = set.home});
    Columns columns(WithFamilyDefaults(own));
    std::string family;
    columns.Required("name", row.name);
    columns.Required("family", family);
    row.family = Meaning(kFamilies, family);
    ReadSwitches(columns, row);
    ReadRules(columns, row);
    LinkTables(columns, row);
    RequireHome(row.home);
    if (!row.mix_home.empty()) RequireHome(row.mix_home);
    columns.Finish();
    Require(catalogue_.players_by_name_.emplace(row.name, &row).second, "named twice");
  }

  Json WithFamilyDefaults(const Json& own) const {
    const std::string family = own.value("family", "");
    Require(families_.contains(family), "no family \"{}\"", family);
    Json columns = families_[family];
    // The player's own columns win. Objects merge key by key, so a row that gives only a fade's
    // "step" keeps the family's other fade columns. A list replaces the family's list whole, and a
    // null removes the column.
    columns.merge_patch(own);
    // Checked after the merge, so a family default satisfies a need, while an empty list or object
    // does not. "needs" is then erased, or Finish() would report it as unknown.
    for (const std::string& need : columns.value("needs", std::vector<std::string>{})) {
      Require(columns.contains(need) && !columns[need].empty(), "no \"{}\"", need);
    }
    columns.erase("needs");
    return columns;
  }

  // The row gets spans into the catalogue's tables, not copies, so a table must neither change nor
  // go away once a row is linked to it.
  void LinkTables(Columns& columns, PlayerRow& row) const {
    if (const Json name = columns.Take("rpm"); !name.is_null()) {
      row.rpm = TableNamed(catalogue_.rpm_tables_, name);
      // StepAt divides by the step.
      Require(row.step_ms > 0, "an RPM table needs a step");
    }
    if (const Json name = columns.Take("positions"); !name.is_null()) {
      row.positions = TableNamed(catalogue_.position_tables_, name);
      // EntryFor clamps to the range from lowest_entry to the last entry, and std::clamp needs its
      // low bound not to exceed the high one. A table of 40 entries allows 0 to 39.
      Require(row.lowest_entry >= 0 && row.lowest_entry < std::ssize(row.positions),
              "the lowest entry is outside the table");
    }
    for (const Json& name : columns.Take("speeds")) {
      row.speeds.emplace_back(TableNamed(catalogue_.speed_tables_, name));
    }
  }

  void ReadPop(Columns columns) {
    PopRow& pop = catalogue_.pops_.emplace_back();
    columns.Required("name", pop.name);
    columns.Required("home", pop.home);
    columns.Optional("delay_field", pop.delay_field);
    RequireHome(pop.home);
    columns.Finish();
  }

  void RequireHome(const std::string& home) const {
    Require(homes_.contains(home), "no set has the home \"{}\"", home);
  }

  Catalogue& catalogue_;
  Json families_ = Json::object();
  std::set<std::string> homes_;
};

// A catalogue exists only if every file was read to the end, since the first fault throws out of
// the constructor.
Catalogue::Catalogue(std::span<const CatalogueFile> files) { Reader(*this).Read(files); }

}  // namespace motorhum
