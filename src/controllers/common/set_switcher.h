// A vehicle's sound sets, and which of them is the current one.
#pragma once

#include <span>
#include <vector>

#include "controllers/common/links.h"
#include "controllers/common/sound_set.h"

namespace motorhum {

// Shows the parts of that choice, and hides those of the others.
void ShowChosenExhaust(std::span<const ExhaustLinks> exhausts, int choice);

class SetSwitcher : public Behaviour {
 public:
  // Begins with the first set and the first exhaust.
  SetSwitcher(Object& object, std::span<const SoundSetProfile> profiles, EngineState& engine,
              RunState& run, std::vector<ExhaustLinks> exhausts);

  int index() const { return index_; }
  const SoundSet& current() const { return sets_[index_]; }
  std::span<const SoundSet> all() const { return sets_; }

  // The other sets fall silent at once, or after `linger` seconds in which their idle can fade out.
  void Select(int index, double linger = 0);

  // Shows one choice's silencer and tick. Two choices may share a sound set.
  void ShowExhaust(int choice);
  void ShowExhaustButtons(bool shown);

 private:
  Routine ExhaustSoundDeactivate(double linger);
  void HideOtherSets();
  // Shows the lent players that the current set plays; with `keep_others` false, hides the rest.
  void ShowLentPlayers(bool keep_others) const;

  std::vector<SoundSet> sets_;
  std::vector<ExhaustLinks> exhausts_;
  int index_ = 0;
};

}  // namespace motorhum
