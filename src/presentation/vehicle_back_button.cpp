/*
 * Leaves a vehicle's screen for the main menu, first asking its engine to stop. The button's row
 * names the controller whose engine that is, and the request is left in that engine's shared state
 * for its controller to act on.
 */
#include "presentation/vehicle_back_button.h"

#include "platform/scene/world.h"
#include "presentation/member_row.h"

namespace motorhum {
namespace {

constexpr int kMainMenuIndex = 0;

constexpr BackButtonRow kBackButtons[] = {
    {"AltoBackButton", "AudioEngineAlto"},
    {"MustangBackButton", "AudioEngineMustang"},
    {"R34BackButton", "AudioEngineR34"},
    {"CorvetteBackButton", "AudioEngineCorvette"},
    {"Vespa2sBackButton", "AudioEngineVespa2s"},
    {"R35BackButton", "AudioEngineR35"},
    {"CarBackButton"},
    {"HowtoPLayBackButton"},
};

}  // namespace

// An engine that is off with no start under way is left untouched, so that no needless stop awaits
// the next visit.
void RequestStop(EngineState& engine) {
  // A car's state code stays at off while its starter turns.
  if (engine.itrate != SoundState::kOff || engine.istartfromtouch != StartRequest::kStopped) {
    engine.istartfromtouch = StartRequest::kStop;
  }
}

VehicleBackButton::VehicleBackButton(Object& object, std::string_view member, RunState& run)
    : VehicleBackButton(object, MemberRow(kBackButtons, member), run) {}

// A row without a controller gives a null engine, and its button just loads the menu.
VehicleBackButton::VehicleBackButton(Object& object, const BackButtonRow& row, RunState& run)
    : Component(object), engine_(row.controller.empty() ? nullptr : &run.Engine(row.controller)) {}

void VehicleBackButton::BackButton() const {
  if (engine_) RequestStop(*engine_);
  world().scenes().Load(kMainMenuIndex);
}

}  // namespace motorhum
