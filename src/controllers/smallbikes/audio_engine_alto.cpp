/*
 * Sets up a small engine with one sound set and shows its speed as the fill of a dial instead of
 * bars. SmallMachine runs the frame and calls DrawConsole after its state changes, so the fill
 * follows any change made in that same frame. The override of ThrottleComesAlive puts the speed at
 * idle before the throttle can act on it.
 */
#include "controllers/smallbikes/audio_engine_alto.h"

#include <utility>

#include "controllers/common/fill_console.h"

namespace motorhum {
namespace {

// With no second free spin given, a harder push during the first one changes nothing.
constexpr SoundSetProfile kSets[] = {{.recordings = "alto-stock",
                                      .limiter = {5500, 6000},
                                      .starter_time = 0.82,
                                      .free_spin = Push{5, 4000}}};

constexpr CracklePlayer kCrackles[] = {{Crackle::k8000, "AudioScriptFiestaCrackle8000"},
                                       {Crackle::k10000, "AudioScriptFiestaCrackle10000"}};
// A release at 4500 sets off k8000 and one at 5500 k10000; at exactly 5000, or below 4001, there
// is no crackle.
constexpr RangeTable<Crackle>::Row kCrackleRows[] = {
    {4001, Crackle::k8000}, {5000, Crackle::kNone}, {5001, Crackle::k10000}};
constexpr std::string_view kPopEffects[] = {"ExhaustPopFiesta"};

constexpr ControllerProfile kProfile{
    .name = "AudioEngineAlto",
    .throttle = {150},
    .key_on_clip = "AudioStartupAlto",
    .shut_down_clip = "AudioShuttingAlto",
    .sets = kSets,
    .pops = {kCrackles, kPopEffects},
    .sweep = {.turn_rpm = 6000, .tick = 0.03},
    .console_places = {{900, 130, 0}, {1550, 740, 0}, {0.8F, 0.5F, 0}},
};

}  // namespace

AudioEngineAlto::AudioEngineAlto(Object& object, RunState& run, ControllerLinks links)
    : SmallMachine(object, run, kProfile, {kCrackleRows, 15000}, std::move(links)) {}

// After a stop in mid-rise nothing holds the speed until the idle starts.
void AudioEngineAlto::ThrottleComesAlive() {
  SmallMachine::ThrottleComesAlive();
  engine_.rpm1 = engine_.rpmidling;
}

void AudioEngineAlto::DrawConsole() { links_.gauge.fill = EngineFill(engine_.rpm1, engine_.irpm); }

// A speed outside the table empties the dial.
void AudioEngineAlto::DrawSweep(int rpm) { links_.gauge.fill = kSweepFill.At(rpm).value_or(0); }

}  // namespace motorhum
