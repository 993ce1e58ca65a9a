// A road on which the models that move by keys, or by themselves, take turns.
#include <string_view>

#include "platform/graphics/light.h"
#include "presentation/model_motion.h"
#include "presentation/ride_view.h"
#include "presentation/vehicle_rotate.h"
#include "scenes/derived/derived_scenes.h"
#include "scenes/kit/kit.h"
#include "scenes/vehicle/cockpit.h"
#include "scenes/vehicle/every_frame.h"
#include "scenes/vehicle/layout.h"
#include "scenes/vehicle/vehicles.h"

namespace motorhum {
namespace {

// Metres to a unit of the movers' lengths.
constexpr float kKeyedUnit = 0.15F;
// A mover's 1000 units are 20 metres at this scale.
constexpr float kScriptedUnit = 0.02F;

// What an act is built in. All of it but the accelerator goes when the act does.
struct Set {
  // Every object of an act must hang under this one, since destroying it is how the act is cleared
  // away.
  Object& root;
  RunState& run;
  const Slider& accelerator;
};

Object& AddScaled(Object& parent, float scale) {
  Object& child = parent.AddChild("scaled");
  child.transform().scale = Vec3{scale};
  return child;
}

// At its true size, under a parent that counts in that unit.
Object& AddVehicle(Object& parent, std::string_view tag, float unit) {
  const Vehicle& vehicle = VehicleTagged(tag);
  // Cancels the parent's scale: under 0.15 this is about 6.67, and the product is 1. The mover's
  // steps stay scaled while the vehicle keeps its size.
  Object& object = AddScaled(parent, 1 / unit);
  auto& model = object.Add<ModelInstance>(tag);
  model.MaterialNamed("body").color = vehicle.default_color;
  for (const std::string_view spare : Model::kAlternatives) model.NodeNamed(spare).Hide();
  if (vehicle.is_bike()) object.Add<RollingWheels>(model);
  return object;
}

Transform& AddEye(Object& parent, Vec3 position, Vec3 target) {
  Object& eye = parent.AddChild("eye");
  eye.Add<Camera>();
  // Set before the turn, since the direction to the target depends on where the eye stands.
  eye.transform().position = position;
  eye.transform().LookAt(target);
  return eye.transform();
}

// It goes along with the vehicle, but does not turn with it.
void Follow(Object& root, const Object& vehicle, float distance) {
  // For a distance of 5 this is (2.75, 1.75, -4): to the side, above and behind a point half a
  // metre over the ground.
  const Vec3 offset = Vec3{0.55F, 0.25F, -0.8F} * distance + kAxisY / 2.F;
  root.Add<EveryFrame>([&eye = AddEye(root, offset, kAxisY / 2.F), &vehicle, offset] {
    // A world position is written into a local one, which agrees because the act's root is neither
    // moved, turned nor scaled. The eye keeps the turn it got at the start, and the constant
    // offset keeps the vehicle in view.
    eye.position = vehicle.transform().WorldPosition() + offset;
  });
}

void KeyedAct(const Set& set, std::string_view member, std::string_view tag) {
  Object& mover = AddScaled(set.root, kKeyedUnit).AddChild("mover");
  mover.Add<KeyboardMover>(KeyboardMoverRow::Named(member));
  // The distance follows the vehicle's kind and not the mover's, so a car is seen from 8 and a
  // bike from 5.
  Follow(set.root, AddVehicle(mover, tag, kKeyedUnit), VehicleTagged(tag).is_bike() ? 5 : 8);
}

void DrivePast(const Set& set) {
  Object& frame = AddScaled(set.root, kScriptedUnit);
  frame.transform().Rotate(kAxisY, 90);
  frame.transform().Rotate(kAxisZ, -0.22F);  // uphill, by as much as the ride sinks
  // The start, 20 metres out along the tilted frame, lies about 0.077 lower because of the 0.22
  // degrees; this lift brings it back to the ground.
  frame.transform().position.y = 0.08F;
  Object& mover = frame.AddChild("mover");
  mover.transform().position = {1000, 0, 0};
  // Undoes the frame's quarter turn for the vehicle, while the mover's place is still counted
  // along the frame's x.
  mover.transform().Rotate(kAxisY, -90);
  mover.Add<BikeTranslate>();
  AddVehicle(mover, "CB400", kScriptedUnit);
  AddEye(set.root, {4.6F, 1.1F, 5}, {0, 0.6F, -2.5F});
}

void DriveAway(const Set& set) {
  Object& mover = AddScaled(set.root, kScriptedUnit).AddChild("mover");
  mover.transform().position.z = -200;
  // Tips the mover's own y to point along the root's -z. The vehicle below is turned back by the
  // same 90 degrees, so it stands upright; change one only with the other.
  mover.transform().Rotate(kAxisX, -90);
  mover.Add<ZX10RBikeTranslate>();
  AddVehicle(mover, "ZX10", kScriptedUnit).transform().Rotate(kAxisX, 90);
  AddEye(set.root, {6, 1.2F, -1}, {0, 0.6F, -0.5F});
}

// Driven by a body in plain metres, so it has no scaled parent and passes a unit of 1. The
// throttle belongs to the canvas and outlives the act.
void PhysicsBike(const Set& set) {
  Object& mover = set.root.AddChild("mover");
  auto& body = mover.Add<Body>(Vec3{1});
  mover.Add<BikeConrollerZX10>(body, set.accelerator);
  Object& frame = mover.AddChild("frame");
  frame.Add<SmoothRide>(body);
  AddVehicle(frame, "ZX10", 1);
  frame.AddChild("chase-camera").Add<ChaseCamera>(body);
}

void Turntable(const Set& set) {
  auto& turntable =
      VehicleRotate::Mount(AddScaled(set.root, kScriptedUnit), "Ninja250Rotate", set.run);
  turntable.RotatefromTouch();
  Follow(set.root, AddVehicle(turntable.deck(), "Ninja250", kScriptedUnit), 5);
}

struct Act {
  std::string_view widget;
  std::string_view icon;
  std::string_view label;
  std::string_view caption;
  // A plain function pointer, so the lambdas in the table may not capture anything. Show::Begin
  // compares it with PhysicsBike to decide on the throttle; wrapping that function in a lambda
  // would leave the throttle hidden.
  void (*build)(const Set&);
  // 0 means that the act is built once and runs on until another is chosen.
  double seconds = 0;  // after which a ride that has left the picture begins again
};

// The order is that of the buttons from the top down, and the first act is the one the scene opens
// with. The buttons and the show keep pointers or references to these entries, which works because
// the table lasts for the whole run.
constexpr Act kActs[] = {
    {"car", icon::kCar, "Car", "The arrow keys drive and turn it",
     [](const Set& set) { KeyedAct(set, "CarScript", "Aventador"); }},
    {"spinning-car", icon::kCar, "Spinning car", "Hold space to stop the spin; the arrows drive",
     [](const Set& set) { KeyedAct(set, "CarScriptHuracan", "S1000RR"); }},
    {"naked-bike", icon::kBike, "Naked bike", "The arrow keys drive it, and space spins it",
     [](const Set& set) { KeyedAct(set, "NakedI4Bike", "CB400"); }},
    {"drive-past", icon::kForward, "Drive past", "It rides by itself", DrivePast, 4},
    {"drive-away", icon::kForward, "Drive away", "It rides by itself", DriveAway, 1.8},
    {"physics-bike", icon::kGauge, "Physics bike", "Open the throttle; left and right steer",
     PhysicsBike},
    {"turntable", icon::kTurn, "Turntable", "The arrow keys turn and lift it", Turntable},
};

class Show : public Behaviour {
 public:
  Show(Object& object, RunState& run, Slider& accelerator, Text& caption)
      : Behaviour(object), run_(run), accelerator_(accelerator), caption_(caption) {}

  void Begin(const Act& act) {
    act_ = &act;
    caption_.text = act.caption;
    accelerator_.SetValue(0);
    accelerator_.object().SetShown(act.build == PhysicsBike);
    // Comes before the rebuild, so that the repeat of a former act cannot go on and rebuild the
    // new one; that routine reads act_ afresh and would follow the change.
    StopAllRoutines();
    Rebuild();
    if (act.seconds > 0) StartRoutine("Repeat", Repeat());
  }

  const Act* act() const { return act_; }

 private:
  void Rebuild() {
    // Null only before the first act; after that, each rebuild discards the whole former act and
    // starts again under a new root.
    if (root_) root_->Destroy();
    root_ = &object().AddChild("act");
    act_->build({*root_, run_, accelerator_});
  }

  Routine Repeat() {
    while (true) {
      co_await Seconds{act_->seconds};
      Rebuild();
    }
  }

  RunState& run_;
  Slider& accelerator_;
  Text& caption_;
  const Act* act_ = nullptr;
  Object* root_ = nullptr;
};

}  // namespace

void BuildModelMotion(SceneContext& context) {
  World& world = context.world;
  Object& road = world.AddObject("road");
  road.Add<ModelInstance>("road");
  road.Add<Environment>("road");

  Object& canvas = kit::Screen(world);
  // Has to come before the search for "back", whose result is used without a check. The caption is
  // left empty here because Begin fills it in.
  Text& caption = BuildTitle(canvas, "Model motion", "");
  canvas.Find("back")->Get<Button>()->on_click.Bind(
      [&world] { world.scenes().Load("MainMenu 1"); });
  auto& show = world.AddObject("show").Add<Show>(context.run, BuildThrottle(canvas, 1), caption);

  kit::Box box{{layout::kLeft + 160, layout::kOptions.y}, {320, layout::kCell}};
  for (const Act& act : kActs) {
    Button& button = kit::Pill(canvas, act.widget, act.label, box, kit::Tone::kPlain, act.icon);
    button.on_click.Bind([&show, &act] { show.Begin(act); });
    // Worked out anew every frame from the show's current act, so choosing one button also clears
    // the former one without the two knowing of each other.
    canvas.Add<EveryFrame>([&button, &show, &act] { button.selected = show.act() == &act; });
    box.centre.y -= layout::kPitch;
  }
  // Comes last, when the caption, the throttle and the buttons are in place.
  show.Begin(kActs[0]);
}

}  // namespace motorhum
