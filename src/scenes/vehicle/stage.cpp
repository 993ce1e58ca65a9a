/*
 * Builds the 3D side of a vehicle's scene in one pass and enters what the controllers use in the
 * links. BuildStage makes the places, then the model on a turntable, a carrier or the world's
 * root, then the cameras. The model must exist before the lamps, silencers and exhaust tips, which
 * are found in it by the beginnings of their node names. The tail glow and the flames go on
 * working after it returns, as EveryFrame callbacks.
 */
#include "scenes/vehicle/stage.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "core/lights.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/light.h"
#include "platform/graphics/particle_system.h"
#include "players/events/exhaust_pop.h"
#include "presentation/rpm_needle.h"
#include "presentation/tail_light_emission.h"
#include "presentation/vehicle_camera_zoom.h"
#include "presentation/vehicle_rotate.h"
#include "scenes/vehicle/every_frame.h"
#include "scenes/vehicle/framing.h"

namespace motorhum {
namespace {

constexpr float kCarFieldOfView = 45;
constexpr float kBikeFieldOfView = 38;

constexpr int kPopEmitters = 4;
constexpr Color kFlameColor = Color::Bytes(255, 140, 50);
constexpr Color kHeadlampColor = Color::Bytes(225, 236, 255);

// Depth first, a node before its children; the parent itself is not tested. A match does not end
// the descent, so a match inside another is listed too.
void Collect(const Object& parent, std::string_view prefix, std::vector<Object*>& found) {
  for (const auto& child : parent.children()) {
    if (child->name().starts_with(prefix)) found.push_back(child.get());
    Collect(*child, prefix, found);
  }
}

Object& AddPlace(World& world, std::string_view name) {
  Object& place = world.AddObject(std::string(name));
  place.Add<ModelInstance>(name);
  place.Add<Environment>(name);
  return place;
}

Object& AddLight(Object& parent, Vec3 position, const Light::Beam& beam) {
  Object& lamp = parent.AddChild("light");
  lamp.transform().position = position;
  lamp.Add<Light>(beam);
  return lamp;
}

VehicleCameraZoom& AddOrbitCamera(SceneContext& context, const Vehicle& vehicle,
                                  const ModelInstance& model) {
  const CameraRow& row = CameraRow::Named(vehicle.cast.camera);
  Object& eye = context.world.AddObject("main-camera");
  auto& camera = eye.Add<Camera>();
  // The wider angle wins: a bike whose row asks for at least 42 gets 42, and one whose row asks
  // for 30 keeps 38.
  camera.field_of_view =
      std::max(vehicle.is_bike() ? kBikeFieldOfView : kCarFieldOfView, row.min_field_of_view);
  FrameVehicle(eye.transform(), camera.field_of_view, model.model());
  return eye.Add<VehicleCameraZoom>(row, context.run, context.run.Engine(vehicle.cast.controller),
                                    camera, model.object());
}

Object& AddConsoleCamera(SceneContext& context, const Vehicle& vehicle, ModelInstance& model) {
  Object& seat = model.NodeNamed("console-camera");
  Object& eye = seat.AddChild("eye");
  eye.Hide();
  AddLight(eye, {0, 0.25F, 0}, {kHeadlampColor, 0.22F, 2});  // for reading the dials in a dim place
  auto& camera = eye.Add<Camera>();
  if (vehicle.cast.camera == "CorvetteCameraZoom") {
    // It turns about the seat, so that the driver looks around.
    eye.Add<VehicleCameraZoom>(CameraRow::Named("CorvetteConsoleCameraZoom"), context.run,
                               context.run.Engine(vehicle.cast.controller), camera, seat);
  }
  return eye;
}

void AddLamps(const Stage& stage, ControllerLinks& links) {
  Object& vehicle = stage.model.object();
  const Bounds& bounds = stage.model.model().bounds;
  Object& reflections = vehicle.AddChild("headlight-reflections");
  Object& beam = AddLight(reflections, {0, 0.7F, bounds.size().z / 2}, {kHeadlampColor, 5, 9, 80});
  // The beam drops 0.7 for every 3 it goes forward, so from its height of 0.7 it meets the
  // vehicle's zero level 3 units ahead of the lamp.
  beam.transform().rotation = glm::quatLookAtRH(glm::normalize(Vec3{0, -0.7F, 3}), kAxisY);

  std::vector<Object*> headlamps = stage.Nodes("headlamps");
  headlamps.push_back(&beam);
  links.ignition.Hlight = &vehicle.Add<HeadLight>(std::move(headlamps));
  links.ignition.Rlight = &vehicle.Add<RearLight>(stage.Nodes("taillamps"));
  links.locations.HeadlightReflections = {&reflections};
}

// A user's model may wear the tail lamps' material on parts that stay in view with the key off.
void AddTailGlow(const Stage& stage) {
  for (Object* lamp : stage.Nodes("taillamps")) {
    // Each lamp has its own callback, which reads whether the lamp is shown and sets the glow to
    // match.
    stage.model.object().Add<EveryFrame>([lamp, &glow = lamp->Add<TailLightEmission>()] {
      lamp->shown() ? glow.TailLightEmissionOn() : glow.TailLightEmissionOff();
    });
  }
}

// The flames belong to the vehicle and move to whichever pipes show, for a change of silencer or
// of body hides some and shows others.
void AddFlames(const Stage& stage, const ParticleEffect& effect, ControllerLinks& links) {
  Object& vehicle = stage.model.object();
  for (int i = 0; i < kPopEmitters; ++i) {
    Object& emitter = vehicle.AddChild("flame");
    emitter.Add<ParticleSystem>(effect);
    Object& flash = AddLight(emitter, {0, 0, 0.3F}, {kFlameColor, 0.6F, 3});
    flash.Hide();
    links.pops.push_back({&emitter, &flash});
  }
  // Half the length reaches the tail of a model centred on its origin, and 0.5 more clears it: a
  // length of 2 puts the light at z = -1.5.
  const Vec3 behind{0, 0.35F, -stage.model.model().bounds.size().z / 2 - 0.5F};
  links.pop_light = &AddLight(vehicle, behind, {kFlameColor, 1, 4}).Add<LighExhaustPop>();

  const auto shows = [](const Object* tip) { return tip->visible(); };
  // The pops are copied here, so this must follow the loop that fills them. The list of pipes in
  // use lasts from frame to frame, hence mutable.
  vehicle.Add<EveryFrame>([=, pops = links.pops, tips = stage.Nodes("exhaust-tip-"),
                           in_use = std::vector<Object*>()]() mutable {
    // Pipes are chosen again only when one of those in use goes out of view. While none shows, the
    // list stays empty, the emitters are left where they are, and the search is repeated each
    // frame.
    if (!in_use.empty() && std::ranges::all_of(in_use, shows)) return;
    in_use.clear();
    std::ranges::copy_if(tips, std::back_inserter(in_use), shows);
    for (std::size_t i = 0; i < pops.size() && !in_use.empty(); ++i) {
      // With four emitters and two pipes, emitters 0 and 2 take the first pipe, 1 and 3 the
      // second. One placement lasts until the next choice, since the emitters are children of the
      // vehicle and turn with it.
      const Transform& tip = in_use[i % in_use.size()]->transform();
      pops[i].emitter->transform().SetWorldPosition(tip.WorldPosition());
      pops[i].emitter->transform().SetWorldRotation(tip.WorldRotation());
    }
  });
}

}  // namespace

std::vector<Object*> Stage::Nodes(std::string_view prefix) const {
  std::vector<Object*> found;
  Collect(model.object(), prefix, found);
  return found;
}

Stage BuildStage(SceneContext& context, const Vehicle& vehicle, ControllerLinks& links,
                 Object* carrier) {
  World& world = context.world;
  if (!carrier) {
    links.locations.RoadView = {&AddPlace(world, "road")};
    links.locations.GarageView = {&AddPlace(world, "garage")};
    links.locations.TunnelView = {&AddPlace(world, "tunnel")};
  }

  VehicleRotate* turntable = nullptr;
  if (!vehicle.cast.turntable.empty()) {
    turntable = &VehicleRotate::Mount(world.root(), vehicle.cast.turntable, context.run);
    turntable->keys = VehicleRotate::Keys::kLevelTurns;
  }
  Object& floor = carrier ? *carrier : world.root();
  // A turntable's deck comes before the carrier, and the world's root serves when there is
  // neither.
  Object& ground = turntable ? turntable->deck() : floor;
  auto& model = ground.AddChild("vehicle").Add<ModelInstance>(vehicle.tag);

  const Stage stage{model, model.MaterialNamed("body"), AddOrbitCamera(context, vehicle, model),
                    AddConsoleCamera(context, vehicle, model), turntable};
  if (carrier) stage.orbit.object().Hide();
  stage.body.color = vehicle.default_color;
  for (Object* second_body : stage.Nodes("body-gt350")) second_body->Hide();
  // Every exhaust gets an entry, in the vehicle's order, even if no node matches; skipping one
  // would shift the indices of those after it.
  for (std::size_t i = 0; i < vehicle.exhausts.size(); ++i) {
    links.exhausts.push_back({.parts = stage.Nodes(fmt::format("silencer-{}", i))});
  }
  AddLamps(stage, links);
  if (!vehicle.is_bike()) AddTailGlow(stage);
  AddFlames(stage, vehicle.features.smokes ? ParticleEffect::Smoke() : ParticleEffect::Flame(),
            links);
  if (!vehicle.cast.needle.empty()) {
    model.object().Add<RPMNeedle>(NeedleRow::Named(vehicle.cast.needle),
                                  context.run.Engine(vehicle.cast.controller),
                                  model.NodeNamed("needle"));
  }
  return stage;
}

}  // namespace motorhum
