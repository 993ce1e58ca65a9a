/*
 * Counts climbs of the engine speed past a mark in the stored preferences, and shows the rating
 * prompt on the first counted rev above 50 while the stored flag is 0.
 */
#include "controllers/common/rate_us_counter.h"

#include <algorithm>
#include <limits>

#include "platform/scene/world.h"

namespace motorhum {
namespace {

constexpr int kMarkRpm = 4000;
constexpr int kRevsBeforePrompt = 50;

}  // namespace

void RateUsCounter::Step(int rpm) {
  if (rpm > kMarkRpm && !counted_) {
    counted_ = true;
    CountRev();
  } else if (rpm < kMarkRpm) {
    counted_ = false;
  }
}

void RateUsCounter::CountRev() {
  Preferences& prefs = world_.preferences();
  // Clamped before the addition, so that a full counter stays at the maximum instead of
  // overflowing.
  const int revs =
      std::min(prefs.GetInt("RevCounttoRate"), std::numeric_limits<int>::max() - 1) + 1;
  prefs.SetInt("RevCounttoRate", revs);
  if (revs > kRevsBeforePrompt && prefs.GetInt("RateUsPopUpDisabled") == 0) {
    world_.services().ShowRatePrompt();
    prefs.SetInt("RateUsPopUpDisabled", 1);
  }
}

}  // namespace motorhum
