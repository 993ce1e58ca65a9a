#include "controllers/cars_mustang/audio_engine_corvette.h"

#include <algorithm>
#include <utility>

#include "controllers/cars_mustang/mustang_line_profiles.h"
#include "controllers/common/bar_console.h"
#include "core/audio_controller.h"

namespace motorhum {
namespace {

// The console reads like a bike's in the middle of its range, but has no digits above 7000.
constexpr RangeTable<int> kMiddleReadouts{std::span(kReadoutRows).subspan(1), 5999};
constexpr RangeTable<int>::Row kTopReadoutRows[] = {{6000, 6000}, {6500, 6500}, {7500, 7000}};
constexpr RangeTable<int> kTopReadouts{kTopReadoutRows, 9499};

constexpr RangeTable<int> kSweepReadouts{kReadoutRows, 8999};
constexpr int kTopSweepReadout = 6500;

constexpr RangeTable<int>::Row kSettleReadoutRows[] = {
    {1, 200},     {300, 500},   {600, 800},   {900, 1000},  {1100, 1500}, {1600, 2000},
    {2100, 2200}, {2300, 2500}, {2600, 2800}, {2900, 3000}, {3100, 3200}};
constexpr RangeTable<int> kSettleReadouts{kSettleReadoutRows, 3299};

}  // namespace

AudioEngineCorvette::AudioEngineCorvette(Object& object, RunState& run, ControllerLinks links,
                                         CorvetteViews views)
    : CarMachine(object, run, mustang_line::kCorvette, std::move(links)), views_(views) {}

void AudioEngineCorvette::SwitchTo(Seat seat) {
  PlayClick(run_, Click::kOptionSelected);
  if (!ChooseSet(seat)) {
    ShowWarning();
    return;
  }
  if (seat == kInterior) sets_.all()[kExterior].sound_source().Hide();
  SetShown(views_.CorvetteMainCameraView, seat == kExterior);
  SetShown(views_.CorvettConsoleCameraView, seat == kInterior);
}

// The inside sound with the view left as it is, and no click. The outside players linger for their
// idle to fade out: only the move into the seat cuts them at once. Their sound source shows, for
// players under a hidden one would neither sound nor move the engine speed, and the first rev
// would never end.
void AudioEngineCorvette::ExhaustAftermarket1ModeOn() {
  if (!ChooseSet(kInterior, kAftermarket1Exhaust)) ShowWarning();
}

// After a blip the idle fades in from silence, from the seat as from outside.
void AudioEngineCorvette::StartBlip() {
  CarMachine::StartBlip();
  for (IdlePlayer* loop : idles_) {
    loop->start_volume() = 0;
    loop->ZeroCounter();
  }
}

void AudioEngineCorvette::DrawSweep(int rpm) {
  CarMachine::DrawSweep(rpm);
  links_.gauge.readout = std::min(kSweepReadouts.At(rpm).value_or(0), kTopSweepReadout);
}

void AudioEngineCorvette::DrawSettle(int rpm) {
  CarMachine::DrawSettle(rpm);
  links_.gauge.readout = kSettleReadouts.At(rpm);
}

void AudioEngineCorvette::DrawConsole() {
  CarMachine::DrawConsole();
  const int rpm = engine_.rpm1;
  const RangeTable<int>& readouts = rpm > kMiddleReadouts.top_rpm ? kTopReadouts : kMiddleReadouts;
  links_.gauge.readout = rpm == 0 ? 0 : readouts.At(rpm);
}

}  // namespace motorhum
