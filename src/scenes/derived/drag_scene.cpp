// The drag race: the ZX10 and its cockpit, riding down a track.
#include <cmath>
#include <string>

#include "controllers/derived/audio_engine_drag.h"
#include "controllers/derived/bike_controller.h"
#include "platform/graphics/particle_system.h"
#include "presentation/gear_up_sound_play.h"
#include "presentation/ride_view.h"
#include "presentation/rpm_needle.h"
#include "scenes/derived/derived_scenes.h"
#include "scenes/derived/drag_track.h"
#include "scenes/vehicle/layout.h"
#include "scenes/vehicle/options_fan.h"
#include "scenes/vehicle/tiles.h"
#include "scenes/vehicle/vehicle_scene.h"

namespace motorhum {
namespace {

constexpr Vec3 kBikeSize{0.8F, 1.2F, 2.1F};  // the box stays with the world's axes
constexpr float kRollingDrag = 0.5F;
constexpr float kFullStick = 0.95F;  // at 1 the bike would stop steering

// Works on a copy, so the vehicle that others look up by the same tag keeps its own cast and
// features. The new cast is built in full before it replaces the old one, which is why the camera
// and the painter can still be read from it; any member not named here falls back to its default.
Vehicle DragBike() {
  Vehicle bike = VehicleTagged(kDragBike);
  bike.name = "Drag race";
  bike.engine_line = "First gear, launch, throttle, clutch";
  bike.features.console_view = false;
  // That fan has no choice of views.
  bike.cast = {.controller = "AudioEngineDrag",
               .camera = bike.cast.camera,
               .ui = "UICb400Controller",
               .simple_painter = bike.cast.simple_painter};
  return bike;
}

// The card's left edge lies at kLeft, since its centre is half its width further right. The slider
// reports each value to the rider, and letting go sets it back to 0.
void AddStick(Object& canvas, BikeController& rider) {
  const Vec2 size{layout::kColumnWidth, layout::kCell};
  Object& card = kit::Panel(canvas, "steer", {{layout::kLeft + size.x / 2, 256}, size}).object();
  kit::Icon(card, icon::kLeft, {28 - size.x / 2, 0}, 44);
  kit::Icon(card, icon::kRight, {size.x / 2 - 28, 0}, 44);
  auto& stick = card.Add<Slider>(SliderRange{-kFullStick, kFullStick});
  stick.target = &kit::Shape(card, {{}, {120, size.y - 12}}, {.radius = 22});
  stick.colors = {.normal = Mix(theme::kInk, theme::kMuted, 0.2F), .pressed = theme::kAccent};
  kit::Label(stick.target->object(), "STEER", {},
             theme::kCaption.Sized(18).Colored(theme::kBackground));
  // 66 is half of the 120 wide knob and 6 more.
  stick.SetParts(&stick.target->object(), nullptr, 66);
  stick.on_value_changed.Bind(rider, &BikeController::Steer);
  stick.on_release.Bind([&stick] { stick.SetValue(0); });
}

// The needle moves a degree for every hundred rpm.
void AddDial(VehicleScene& scene) {
  constexpr float kRadius = 116;
  // The scale is symmetric about 7500 rpm, which stands at the top: 0 rpm gives 75 degrees to the
  // left, and 15000 rpm gives 75 - 150 = -75, as far to the right.
  constexpr float kZeroDegrees = 75;  // anticlockwise from the top
  Object& dial = kit::Shape(scene.canvas, {{layout::kRightColumn, 700}, Vec2{2 * kRadius}},
                            {.color = theme::kPanel,
                             .radius = kFullyRound,
                             .border = theme::kHairlineWidth,
                             .border_color = theme::kHairline})
                     .object();
  const TachometerScale& scale = scene.vehicle.tachometer;
  for (int rpm = 0; rpm <= scale.top_rpm; rpm += 1000) {
    const float degrees = kZeroDegrees - static_cast<float>(rpm) / 100;
    // A unit vector from the dial's centre for an angle counted anticlockwise from the top: 0 rpm
    // gives about (-0.97, 0.26), and 7500 rpm gives (0, 1). Turning the tick by the same angle
    // lays its long side along this vector.
    const Vec2 out{-std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
    const Color color = rpm >= scale.redline_rpm ? theme::kRed : theme::kMuted;
    kit::Shape(dial, {out * (kRadius - 16), {3, 14}}, {.color = color, .radius = 1})
        .transform()
        .Rotate(kAxisZ, degrees);
    // Each thousand gets a tick, but only 0, 5000, 10000 and so on get a number.
    if (rpm % 5000 != 0) continue;
    kit::Label(dial, std::to_string(rpm / 1000), {out * (kRadius - 42)},
               {.font = Font::kBold, .size = 20, .color = color});
  }
  kit::Label(dial, "RPM × 1000", {{0, -52}}, theme::kCaption.Sized(16));

  // Seen in a mirror, the needle's positive turn is clockwise.
  Object& mirror = kit::Group(dial, "mirror");
  mirror.transform().scale.x = -1;
  Object& needle = kit::Group(mirror, "needle");
  // Inside the mirror a turn of -75 is seen as 75 anticlockwise, which is where the scale has its
  // 0.
  needle.transform().Rotate(kAxisZ, -kZeroDegrees);
  // Reaches from 42 - 58 = -16 to 42 + 58 = 100, so a short tail passes the pivot, and the disc
  // added next covers the middle.
  kit::Shape(needle, {{0, 42}, {5, 116}}, {.color = theme::kAccent, .radius = 2.5F});
  kit::Disc(dial, {}, 22, theme::kInk);
  dial.Add<RPMNeedle>(NeedleRow::Named("TransparentRPMConsoleScript"), scene.engine_state, needle);
}

// Only a new visit brings a crashed bike back.
void AddRestart(VehicleScene& scene, BikeController& rider) {
  // Holds the world's scenes and not `scene`, which is a local of BuildDrag and is gone by the
  // time a button is pressed.
  const auto restart = [&scenes = scene.world.scenes()] { scenes.Load(scenes.current()); };
  const Vec2 beside_dial_button{1736, layout::kTopRow};
  AddTile(scene.canvas, "restart", icon::kTurn, "Restart",
          {beside_dial_button, Vec2{layout::kCell}}, kit::Tone::kPlain)
      .button.on_click.Bind(restart);

  Object& card = kit::Panel(scene.canvas, "crashed", {{960, 820}, {460, 240}}).object();
  kit::Label(card, "Crashed", {{0, 62}}, theme::kTitle);
  kit::Pill(card, "ride-again", "Ride again", {{0, -44}, {380, layout::kCell}}, kit::Tone::kAccent)
      .on_click.Bind(restart);
  // Built with the scene but hidden; the crash only has to show it, and the reload that follows
  // makes a new, hidden one.
  card.Hide();
  rider.on_crash.Bind([&card] { card.Show(); });
}

void AddDust(Object& frame, BikeController& rider) {
  ParticleEffect cloud = ParticleEffect::Smoke();
  cloud.speed = 4;
  cloud.spread = 0.9F;
  cloud.lifetime = 3;
  cloud.first_radius = 0.5F;
  cloud.last_radius = 1.5F;
  Object& dust = frame.AddChild("dust");
  dust.transform().position = {0, 0.3F, 0.4F};
  // A quarter turn about x that points the cloud's own +z upwards.
  dust.transform().Rotate(kAxisX, -90);
  rider.on_crash.Bind(dust.Add<ParticleSystem>(cloud), &ParticleSystem::Play);
}

}  // namespace

void BuildDrag(SceneContext& context) {
  // The rider drives the bike along its -x, which is turned to point down the track.
  Object& bike = context.world.AddObject("bike");
  // The box is placed by its middle, so it is raised by 1.2 / 2 = 0.6 to rest on the ground at
  // height 0.
  const Vec3 half_height{0, kBikeSize.y / 2, 0};
  bike.transform().position = kDragStart + half_height;
  bike.transform().Rotate(kAxisY, 90);
  auto& body = bike.Add<Body>(kBikeSize);
  body.drag = kRollingDrag;

  // On the ground under the bike, nose to the bike's -x. The model leans in it; the camera does
  // not.
  Object& frame = bike.AddChild("frame");
  // Takes back both the raise of 0.6 and the quarter turn of the bike, so the frame begins at
  // ground level with its axes along the track's.
  frame.transform().position = -half_height;
  frame.transform().Rotate(kAxisY, -90);
  frame.Add<SmoothRide>(body);

  VehicleScene scene(context, DragBike(), &frame);
  ModelInstance& model = scene.stage.model;
  model.object().Add<RollingWheels>(model);
  frame.AddChild("chase-camera").Add<ChaseCamera>(body);
  BuildDragTrack(context.world, frame.transform(), scene.links.locations);

  // Has to exist before the dust, the stick and the restart card, which all bind to it. It is
  // given the model's object rather than the frame, so a lean does not tilt the camera.
  auto& rider = bike.Add<BikeController>(scene.engine_state, body, model.object());
  AddDust(frame, rider);
  AddStick(scene.canvas, rider);
  AddDial(scene);
  AddRestart(scene, rider);
  BuildFanMenus(scene);

  auto& engine = scene.AddController<AudioEngineDrag>();
  scene.BindBikeExhausts(engine);
  scene.BindGears(engine);
  scene.On("gear-up").Bind(
      engine.object().AddChild("clunk").Add<GearUpSoundPlay>(scene.engine_state),
      &GearUpSoundPlay::GearupSound);
  engine.RoadAppear();
}

}  // namespace motorhum
