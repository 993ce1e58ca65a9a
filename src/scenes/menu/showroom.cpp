/*
 * Sets up the main menu's 3D stage and swaps the vehicle that stands on it. The constructor adds
 * the camera, the turning deck and the garage, then hands the first vehicle to Present, which also
 * serves every later change. The exhibit is a child of the deck, so it turns with it, while the
 * camera stays outside the deck and moves only when the vehicle changes.
 */
#include "scenes/menu/showroom.h"

#include <string>

#include "platform/graphics/camera.h"
#include "platform/graphics/light.h"
#include "platform/graphics/model_instance.h"
#include "platform/scene/world.h"
#include "presentation/vehicle_rotate.h"

namespace motorhum {
namespace {

struct View {
  Vec3 eye;
  Vec3 aim;  // left of the vehicle and below it, which clears the words and the list
};

constexpr View kCarView{{0, 1.55F, 7.8F}, {-2.35F, 0.05F, 0}};
constexpr View kBikeView{{0, 1.05F, 4}, {-1.25F, 0.2F, 0}};
constexpr float kFieldOfView = 48;
// Every vehicle comes on at this heading, and turns its nose through the view.
constexpr float kFirstHeading = 85;

Object& MountDeck(Object& showroom, RunState& run) {
  VehicleRotate& turntable = VehicleRotate::Mount(showroom, "ZX10RotateMenu", run);
  turntable.keys = VehicleRotate::Keys::kNone;
  return turntable.deck();
}

}  // namespace

Showroom::Showroom(Object& object, RunState& run, const Vehicle& first)
    : Component(object), camera_(object.AddChild("camera")), deck_(MountDeck(object, run)) {
  camera_.Add<Camera>().field_of_view = kFieldOfView;
  Object& place = object.AddChild(std::string(kPlace));
  place.Add<ModelInstance>(kPlace);
  place.Add<Environment>(kPlace);
  Present(first);
}

void Showroom::Present(const Vehicle& vehicle) {
  // The test compares addresses, so a call in each frame costs nothing while the choice stands.
  // Only the pointer is kept, so the vehicle must outlive its turn here.
  if (vehicle_ == &vehicle) return;
  vehicle_ = &vehicle;
  if (exhibit_) exhibit_->Destroy();

  exhibit_ = &deck_.AddChild(std::string(vehicle.tag));
  // Set in world space because the deck may have turned to any angle by now; a local rotation
  // would add that angle to the heading.
  exhibit_->transform().SetWorldRotation(glm::angleAxis(glm::radians(kFirstHeading), kAxisY));
  auto& model = exhibit_->Add<ModelInstance>(vehicle.tag);
  for (const std::string_view node : Model::kAlternatives) model.NodeNamed(node).Hide();

  const View& view = vehicle.is_bike() ? kBikeView : kCarView;
  camera_.transform().position = view.eye;
  camera_.transform().LookAt(view.aim);
}

}  // namespace motorhum
