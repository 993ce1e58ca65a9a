// One clip on one audio source, and all that the families of players share: the state block it
// works on, the reverb pair, the low-pass and the developer log.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/engine_state.h"
#include "core/run_state.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "players/catalogue/player_row.h"

namespace motorhum {

class SamplePlayer : public Behaviour {
 public:
  // `holder` is the state block of the controller whose scene holds the player.
  SamplePlayer(Object& object, const PlayerRow& row, EngineState& holder, RunState& run);

  virtual void Play() = 0;
  virtual void Stop();
  // For the shut-down: a stop that also cuts the clips which a plain stop lets play out.
  void Silence();

  // A player begins dry. One whose row has no reverb stays so.
  void ReverbRoad();
  void ReverbGarage();

  // A player of a sound set that is not the current one may sound on, but leaves `rpm1` alone.
  void set_in_use(bool in_use) { in_use_ = in_use; }

  const PlayerRow& row() const { return row_; }
  const AudioSource& source() const { return source_; }
  bool IsAudible() const { return source_.is_sounding(); }

  void Update() override;

 protected:
  // Writes the row's lines for that moment, which most rows do not have.
  void Log(Moment moment, double value = 0, double before = 0) const {
    const std::vector<std::string>& lines = row_.log[static_cast<std::size_t>(moment)];
    if (!lines.empty()) WriteLog(lines, value, before);
  }

  void PlayAfter(double seconds);

  const PlayerRow& row_;
  EngineState& engine_;
  const SettingsValues& settings_;
  AudioSource& source_;
  bool in_use_ = true;

 private:
  void WriteLog(const std::vector<std::string>& lines, double value, double before) const;

  const float& garage_mix_;
};

// The row of that name. Throws a CatalogueError if there is none, or if `plays` refuses its family.
const PlayerRow& RowFor(std::string_view name, bool (*plays)(Family));

// Makes the player of that name, on a child of `parent` that bears the name too.
template <typename Player>
Player& AddPlayer(Object& parent, std::string_view name, EngineState& holder, RunState& run) {
  const PlayerRow& row = RowFor(name, &Player::Plays);
  return parent.AddChild(row.name).template Add<Player>(row, holder, run);
}

}  // namespace motorhum
