#include "scenes/vehicle/stage.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "core/lights.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/light.h"
#include "platform/graphics/particle_system.h"
#include "players/events/exhaust_pop.h"
#include "presentation/rpm_needle.h"
#include "presentation/vehicle_camera_zoom.h"
#include "presentation/vehicle_rotate.h"
#include "scenes/vehicle/every_frame.h"

namespace motorhum {
namespace {

// How the orbit camera first sees the vehicle: from the front quarter, clear of the tachometer.
struct Framing {
  float field_of_view;
  float fill;     // the vehicle's length, as a share of the picture's height
  float bearing;  // from the nose
  float pitch;
  float lift;  // of the vehicle above the middle of the picture, in degrees
};

constexpr Framing kCarFraming{42, 1.04F, 40, 10, 3.4F};
constexpr Framing kBikeFraming{38, 0.92F, 52, 10, 3.4F};
constexpr float kLeastLength = 1.9F;  // a scooter is as tall as a longer bike

constexpr int kPopEmitters = 4;
constexpr Color kFlameColor = Color::Bytes(255, 140, 50);
constexpr Color kHeadlampColor = Color::Bytes(225, 236, 255);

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

// The exhaust view lies opposite, so the camera opens on the side that has no silencer.
float SideWithoutPipes(const Model& model) {
  const Model::Node* tip = model.FindNode("exhaust-tip-0");
  return tip && tip->to_model[3].x > 0 ? -1 : 1;
}

VehicleCameraZoom& AddOrbitCamera(SceneContext& context, const Vehicle& vehicle,
                                  const ModelInstance& model) {
  const CameraRow& row = CameraRow::Named(vehicle.cast.camera);
  const Framing& framing = vehicle.is_bike() ? kBikeFraming : kCarFraming;
  Object& eye = context.world.AddObject("main-camera");
  auto& camera = eye.Add<Camera>();
  camera.field_of_view = std::max(framing.field_of_view, row.min_field_of_view);

  const Vec3 size = model.model().bounds.size();
  const float picture_height = std::max(size.z, kLeastLength) / framing.fill;
  const float distance = picture_height / 2 / std::tan(glm::radians(camera.field_of_view / 2));
  Transform& pose = eye.transform();
  pose.position = {0, size.y * 0.45F, 0};
  pose.Rotate(kAxisY, framing.bearing * SideWithoutPipes(model.model()));
  pose.Rotate(kAxisX, -framing.pitch);
  pose.Translate(kAxisZ * distance);
  pose.Rotate(kAxisX, -framing.lift);

  return eye.Add<VehicleCameraZoom>(row, context.run, context.run.Engine(vehicle.cast.controller),
                                    camera, model.object());
}

Object& AddConsoleCamera(SceneContext& context, const Vehicle& vehicle, ModelInstance& model) {
  Object& seat = model.NodeNamed("console-camera");
  Object& eye = seat.AddChild("eye");
  eye.Hide();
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
  beam.transform().LookAt({0, 0, bounds.size().z / 2 + 3});

  std::vector<Object*> headlamps = stage.Nodes("headlamps");
  headlamps.push_back(&beam);
  links.ignition.Hlight = &vehicle.Add<HeadLight>(std::move(headlamps));
  links.ignition.Rlight = &vehicle.Add<RearLight>(stage.Nodes("taillamps"));
  links.locations.HeadlightReflections = {&reflections};
}

// The flames belong to the vehicle and move to whichever pipes show, for a change of silencer or
// of body hides some and shows others.
void AddFlames(const Stage& stage, ControllerLinks& links) {
  Object& vehicle = stage.model.object();
  for (int i = 0; i < kPopEmitters; ++i) {
    Object& emitter = vehicle.AddChild("flame");
    emitter.Add<ParticleSystem>(ParticleEffect::Flame());
    Object& flash = AddLight(emitter, {0, 0, 0.3F}, {kFlameColor, 0.6F, 3});
    flash.Hide();
    links.pops.push_back({&emitter, &flash});
  }
  const Vec3 behind{0, 0.35F, -stage.model.model().bounds.size().z / 2 - 0.5F};
  links.pop_light = &AddLight(vehicle, behind, {kFlameColor, 1, 4}).Add<LighExhaustPop>();

  const auto shows = [](const Object* tip) { return tip->visible(); };
  vehicle.Add<EveryFrame>([=, pops = links.pops, tips = stage.Nodes("exhaust-tip-"),
                           in_use = std::vector<Object*>()]() mutable {
    if (!in_use.empty() && std::ranges::all_of(in_use, shows)) return;
    in_use.clear();
    std::ranges::copy_if(tips, std::back_inserter(in_use), shows);
    for (std::size_t i = 0; i < pops.size() && !in_use.empty(); ++i) {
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

Stage BuildStage(SceneContext& context, const Vehicle& vehicle, ControllerLinks& links) {
  World& world = context.world;
  links.locations.RoadView = {&AddPlace(world, "road")};
  links.locations.GarageView = {&AddPlace(world, "garage")};
  links.locations.TunnelView = {&AddPlace(world, "tunnel")};

  VehicleRotate* turntable = nullptr;
  if (!vehicle.cast.turntable.empty()) {
    turntable = &VehicleRotate::Mount(world.root(), vehicle.cast.turntable, context.run);
    turntable->follows_keys = false;  // the space bar is the starter here, and would tip it over
  }
  Object& ground = turntable ? turntable->deck() : world.root();
  auto& model = ground.AddChild("vehicle").Add<ModelInstance>(vehicle.tag);

  const Stage stage{model, model.MaterialNamed("body"), AddOrbitCamera(context, vehicle, model),
                    AddConsoleCamera(context, vehicle, model), turntable};
  stage.body.color = vehicle.default_color;
  for (Object* second_body : stage.Nodes("body-gt350")) second_body->Hide();
  for (std::size_t i = 0; i < vehicle.exhausts.size(); ++i) {
    links.exhausts.push_back({.parts = stage.Nodes(fmt::format("silencer-{}", i))});
  }
  AddLamps(stage, links);
  AddFlames(stage, links);
  if (!vehicle.cast.needle.empty()) {
    model.object().Add<RPMNeedle>(NeedleRow::Named(vehicle.cast.needle),
                                  context.run.Engine(vehicle.cast.controller),
                                  model.NodeNamed("needle"));
  }
  return stage;
}

}  // namespace motorhum
