/*
 * Builds one SoundSet per profile on the same object and keeps one of them current. A switch first
 * settles whose players are in use, then shows the new source and the lent players that it needs,
 * and hides the rest at once or from a delayed routine. The exhaust parts follow a choice of their
 * own, which leaves the sound sets alone.
 */
#include "controllers/common/set_switcher.h"

#include <algorithm>
#include <utility>

#include "platform/base/log.h"

namespace motorhum {

void ShowChosenExhaust(std::span<const ExhaustLinks> exhausts, int choice) {
  for (int i = 0; i < std::ssize(exhausts); ++i) {
    for (Object* part : exhausts[i].parts) SetShown(part, i == choice);
  }
}

SetSwitcher::SetSwitcher(Object& object, std::span<const SoundSetProfile> profiles,
                         EngineState& engine, RunState& run, std::vector<ExhaustLinks> exhausts)
    : Behaviour(object), exhausts_(std::move(exhausts)) {
  sets_.reserve(profiles.size());
  for (const SoundSetProfile& profile : profiles) {
    sets_.emplace_back(object, profile, profiles, engine, run);
  }
  // Joining waits until all the sets are built, since a set may join a player that a later one
  // lends.
  for (SoundSet& set : sets_) set.Join(sets_);
  Select(0);
  ShowExhaust(0);
}

void SetSwitcher::Select(int index, double linger) {
  index_ = index;
  for (const SoundSet& set : sets_) set.SetCurrent(&set == &current());
  current().sound_source().Show();
  ShowLentPlayers(true);
  // A routine left over from an earlier switch would hide the other sets at its own time and cut
  // the new linger short.
  StopRoutine("ExhaustSoundDeactivate");
  if (linger > 0) {
    StartRoutine("ExhaustSoundDeactivate", ExhaustSoundDeactivate(linger));
  } else {
    HideOtherSets();
  }
}

void SetSwitcher::ShowExhaust(int choice) { ShowChosenExhaust(exhausts_, choice); }

void SetSwitcher::ShowExhaustButtons(bool shown) {
  for (const ExhaustLinks& exhaust : exhausts_) SetShown(exhaust.button, shown);
}

Routine SetSwitcher::ExhaustSoundDeactivate(double linger) {
  co_await Seconds{linger};
  for (const SoundSet& set : sets_) {
    const std::string_view line = set.profile().hidden_log;
    if (&set != &current() && !line.empty()) log::Debug("{}", line);
  }
  HideOtherSets();
}

void SetSwitcher::HideOtherSets() {
  for (const SoundSet& set : sets_) set.sound_source().SetShown(&set == &current());
  ShowLentPlayers(false);
}

// A lent player sits outside the sound sources, and sounds while its set or one that joins it is
// current, as if it were under both.
void SetSwitcher::ShowLentPlayers(bool keep_others) const {
  const auto in_current = [this](const SamplePlayer* player) {
    return std::ranges::any_of(current().joined(), [player](const SoundSet::Member& member) {
      return member.player == player;
    });
  };
  for (const SoundSet& set : sets_) {
    for (const SoundSet::Member& member : set.lent()) {
      const bool shown = &set == &current() || in_current(member.player);
      // During a linger, a player that the current set does not need is left as it is; only the
      // later call with false hides it.
      if (shown || !keep_others) member.player->object().SetShown(shown);
    }
  }
}

}  // namespace motorhum
