/*
 * Lays out the strip from two kinds of things: boxes that are only collided with and models that
 * are only seen. The boxes of the ground and the walls take their names from the bike's
 * controller, so those names must stay in step with it. Landmarks stand still and are hidden when
 * far from the rider, while the scenery of the three places is moved along with the rider. `rider`
 * is held by reference by both, so it has to live as long as the track.
 */
#include "scenes/derived/drag_track.h"

#include <cmath>
#include <string>
#include <string_view>

#include "controllers/derived/bike_controller.h"
#include "platform/graphics/light.h"
#include "presentation/ride_view.h"
#include "scenes/vehicle/every_frame.h"

namespace motorhum {
namespace {

// In metres; lengths count from the start, and sideways is to the left.
constexpr float kHalfWidth = 7.6F;  // short of the walls that one sees, to leave room for a lean
constexpr float kBackEnd = -24;
constexpr float kStartLine = 1.5F;
// 1.5 + 402.3 = 403.8 metres from the origin.
constexpr float kFinishLine = kStartLine + 402.3F;  // a quarter of a mile
constexpr float kFarEnd = 2000;
constexpr float kSceneryPeriod = 30;
constexpr float kSight = 450;

constexpr Vec3 kBarrierSize{4, 2, 0.6F};  // across a lane
// Placed 4 to the left and 4 wide, these fill 2 to 6 sideways and leave the right lane, where the
// bike starts at -3.6, open.
constexpr float kLeftLaneBarriers[] = {600, 950, 1300, 1650};

Vec3 At(float along, float sideways = 0) { return {sideways, 0, along}; }

Object& AddModel(Object& parent, std::string_view name, Vec3 position = {}) {
  Object& object = parent.AddChild(std::string(name));
  object.transform().position = position;
  object.Add<ModelInstance>(name);
  return object;
}

// Drawn only from near enough.
void AddLandmark(Object& parent, std::string_view name, Vec3 position, const Transform& rider) {
  // The check sits on the parent, not on the landmark, so it does not depend on an object that it
  // hides itself. It compares the landmark's local z with the rider's world z, which works because
  // the track and the places under it stay at the origin, unturned.
  parent.Add<EveryFrame>([&landmark = AddModel(parent, name, position), &rider] {
    landmark.SetShown(std::abs(landmark.transform().position.z - rider.WorldPosition().z) < kSight);
  });
}

void AddSolid(Object& parent, std::string_view name, Vec3 middle, Vec3 size) {
  Object& solid = parent.AddChild(std::string(name));
  solid.transform().position = middle;
  solid.Add<Collider>(size);
}

void AddPieces(Object& track) {
  // The box is 1 thick with its middle half a metre down, so its top is at height 0. Neighbouring
  // pieces share an end and leave no gap: the start area runs from -24 to 1.5, with its middle at
  // -11.25 and a length of 25.5.
  const auto ground = [&](std::string_view name, float from, float to) {
    AddSolid(track, name, At((from + to) / 2) - kAxisY / 2.F, {2 * kHalfWidth, 1, to - from});
  };
  ground(BikeController::kStartArea, kBackEnd, kStartLine);
  ground(BikeController::kStrip, kStartLine, kFinishLine);
  ground(BikeController::kRunOff, kFinishLine, kFarEnd);

  const auto wall = [&](std::string_view name, float side) {
    // The middle is at 7.6 + 0.5 = 8.1 and the wall is 1 thick, so its inner face is just at
    // kHalfWidth.
    AddSolid(track, name, At((kBackEnd + kFarEnd) / 2, side * (kHalfWidth + 0.5F)),
             {1, 4, kFarEnd - kBackEnd});
  };
  wall(BikeController::kLeftWall, 1);
  wall(BikeController::kRightWall, -1);
}

void AddBarriers(Object& track, const Transform& rider) {
  const auto barrier = [&](Vec3 position) {
    AddSolid(track, "barrier", position, kBarrierSize);
    AddLandmark(track, "drag-barrier", position, rider);
  };
  for (const float along : kLeftLaneBarriers) barrier(At(along, 4));
  for (const float end : {kBackEnd, kFarEnd}) {
    // Four barriers, each 4 wide, cover -8 to 8 and so close the whole width between the walls.
    for (const float sideways : {-6.F, -2.F, 2.F, 6.F}) barrier(At(end, sideways));
  }
}

Object& AddPlace(Object& track, std::string_view model, std::string_view light,
                 const Transform& rider) {
  Object& place = track.AddChild(std::string(light));
  place.Add<Environment>(Lighting::Of(light).EndlessAlongZ());
  AddModel(place, model).Add<KeepsUp>(rider, kSceneryPeriod);
  return place;
}

}  // namespace

void BuildDragTrack(World& world, const Transform& rider, LocationLinks& places) {
  Object& track = world.AddObject("track");
  AddPieces(track);
  AddBarriers(track, rider);
  AddLandmark(track, "drag-start", At(kStartLine), rider);
  AddLandmark(track, "drag-finish", At(kFinishLine), rider);

  Object& open_air = AddPlace(track, "drag-strip", "road", rider);
  // The horizon and the stands hang under the open-air place, so they are hidden along with it;
  // the start and finish hang under the track and belong to all three places.
  AddModel(open_air, "drag-horizon").Add<KeepsUp>(rider);
  for (const float line : {kStartLine + 45, kFinishLine - 15}) {
    AddLandmark(open_air, "drag-stands", At(line), rider);
  }
  places.RoadView = {&open_air};
  places.GarageView = {&AddPlace(track, "drag-hall", "garage", rider)};
  places.TunnelView = {&AddPlace(track, "drag-tunnel", "tunnel", rider)};
}

}  // namespace motorhum
