/*
 * Adds a layer of supercharger players to the blips and releases of the base machine. The players
 * are created once and kept in two lists, and each blip or release runs the base step first, then
 * consults the switch. The idle fade-out differs between sets only in what it logs.
 */
#include "controllers/cars_r35/audio_engine_hellcat.h"

#include <utility>

#include "controllers/cars_r35/r35_line_profiles.h"
#include "controllers/common/range_table.h"
#include "platform/base/log.h"
#include "players/blip/target_blip_player.h"
#include "players/coastdown/coast_down_player.h"

namespace motorhum {
namespace {

constexpr std::string_view kBlipLayers[] = {
    "AudioSuperChargerBlip3500", "AudioSuperchargerBlip4000", "AudioSuperchargerBlip5000"};
constexpr std::string_view kCoastDowns[] = {
    "AudioSuperChargerBlipC3000", "AudioSuperChargerBlipC4000", "AudioSuperChargerBlipC5000"};

// Each row pairs the lowest speed of a range with an index into coast_downs_, so kCoastDowns must
// keep its order. A release at 3000 gives 0, one at 3001 gives 1, and one below 1501 or above 8000
// plays nothing.
constexpr RangeTable<int>::Row kCoastDownRows[] = {{1501, 0}, {3001, 1}, {4501, 2}};
constexpr RangeTable<int> kCoastDownBySpeed{kCoastDownRows, 8000};

constexpr Fade kFadeoutStockIdling =
    kFadeoutIdling.Logging("IdlingFadeout AudioEngine Coroutine ifdeoutidling =1");

}  // namespace

AudioEngineHellcat::AudioEngineHellcat(Object& object, RunState& run, ControllerLinks links)
    : SoftIdleMachine(object, run, r35_line::kHellcat, std::move(links)) {
  for (const std::string_view name : kBlipLayers) {
    blip_layers_.push_back(&AddEnginePlayer<TargetBlipPlayer>(name));
  }
  for (const std::string_view name : kCoastDowns) {
    coast_downs_.push_back(&AddEnginePlayer<SuperchargerCoastDownPlayer>(name));
  }
}

void AudioEngineHellcat::SuperChargerEnable() {
  supercharger_on_ = !supercharger_on_;
  log::Debug("{}", supercharger_on_ ? "Supercharger ON******************"
                                    : "Supercharger OFF*******************");
}

void AudioEngineHellcat::StartBlip() {
  SoftIdleMachine::StartBlip();
  if (!supercharger_on_) return;
  for (SamplePlayer* layer : blip_layers_) layer->Play();
}

void AudioEngineHellcat::ReleaseBlip() {
  SoftIdleMachine::ReleaseBlip();
  // The switch is read again here, so turning the supercharger on during a blip still brings its
  // coast-down on release, though the blip layers never started.
  if (!supercharger_on_) return;
  if (const auto index = kCoastDownBySpeed.At(engine_.rpm1)) coast_downs_[*index]->Play();
}

void AudioEngineHellcat::FadeOutIdle() {
  fades_.Begin(sets_.index() == kStock ? kFadeoutStockIdling : kFadeoutIdling, idle());
}

}  // namespace motorhum
