/*
 * Keeps scenery, reverb and the stored mix in step with one current place. The mix in the state
 * block doubles as the record of that place, from which the constructor works it out again.
 */
#include "controllers/common/locations.h"

#include <utility>

#include "players/common/sample_player.h"

namespace motorhum {
namespace {

constexpr float MixOf(Location location) {
  if (location == Location::kRoad) return 0;
  return location == Location::kGarage ? 1.03F : 1.1F;
}

// Exact comparison works because GoTo stores these same constants; another value, such as 0.5,
// gives the garage.
constexpr Location LocationOf(float mix) {
  if (mix == MixOf(Location::kRoad)) return Location::kRoad;
  return mix == MixOf(Location::kTunnel) ? Location::kTunnel : Location::kGarage;
}

void SetAllShown(const std::vector<Object*>& objects, bool shown) {
  for (Object* object : objects) SetShown(object, shown);
}

}  // namespace

Locations::Locations(LocationLinks links, EngineState& engine)
    : links_(std::move(links)), engine_(engine), location_(LocationOf(engine.ReverbXoneMix)) {
  ShowScenery();
}

// Only the pointer is kept, so the player has to outlive later calls of GoTo.
void Locations::Place(SamplePlayer& player) {
  players_.push_back(&player);
  SetReverb(player);
}

void Locations::GoTo(Location location) {
  location_ = location;
  engine_.ReverbXoneMix = MixOf(location);
  ShowScenery();
  for (SamplePlayer* player : players_) SetReverb(*player);
}

void Locations::ShowScenery() const {
  SetAllShown(links_.RoadView, location_ == Location::kRoad);
  SetAllShown(links_.GarageView, location_ == Location::kGarage);
  SetAllShown(links_.TunnelView, location_ == Location::kTunnel);
  SetAllShown(links_.HeadlightReflections, location_ != Location::kRoad);
}

void Locations::SetReverb(SamplePlayer& player) const {
  // The tunnel shares the garage's call; the stored mix, 1.1 against 1.03, tells them apart.
  location_ == Location::kRoad ? player.ReverbRoad() : player.ReverbGarage();
}

}  // namespace motorhum
