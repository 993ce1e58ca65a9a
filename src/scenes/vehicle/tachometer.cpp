#include "scenes/vehicle/tachometer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "scenes/kit/kit.h"

namespace motorhum {
namespace {

constexpr Vec2 kPivot{0, -560};  // of the arc
constexpr float kBarRadius = 622;
constexpr float kNumberRadius = 584;
constexpr float kHalfSweep = 29.5F;
constexpr int kLeastBars = 48;
constexpr int kRpmPerSegment = 1000;
constexpr float kAfterglow = 0.42F;  // of the bars up to the highest speed reached
constexpr TextStyle kDigits{
    .font = Font::kDigits, .size = 54, .color = theme::kInk, .align = Align::kRight};

// A fill gauge moves in fortieths, which are finer at low speeds than at high ones. This is the
// speed that each stands for; the first is where the gauge rests.
constexpr int kFillSteps = 40;
constexpr int kRpmByFillStep[] = {0,    0,    1000, 1250, 2000, 2000, 2200, 2400, 2700, 2900,
                                  3100, 3400, 3700, 3900, 4100, 4400, 4700, 4900, 5100, 5400,
                                  5750, 6250, 6750, 7250, 7750, 8250, 8750, 9250};

// Of a point on the arc, anticlockwise from its top.
float DegreesAt(float share) { return kHalfSweep * (1 - 2 * share); }

Vec2 OnArc(float share, float radius) {
  const float angle = glm::radians(DegreesAt(share));
  return kPivot + radius * Vec2{-std::sin(angle), std::cos(angle)};
}

// The speed that a gauge stands for, whether it is a bar of segments, a band or a fill.
int IndicatedRpm(const Gauge& gauge) {
  const long step =
      std::clamp<long>(std::lround(gauge.fill * kFillSteps), 0, std::ssize(kRpmByFillStep) - 1);
  return std::max({kRpmByFillStep[step], gauge.segments * kRpmPerSegment, gauge.band_rpm});
}

}  // namespace

// It looks before the controller's step, and so sees the gauge as the last frame's routines left
// it: the dial sweep draws over what the step drew.
Tachometer::Tachometer(Object& object, const TachometerScale& scale, const Gauge& gauge, Face face)
    : Behaviour(object, Phase::kPlayers), scale_(scale), gauge_(gauge) {
  if (face == Face::kWhole) AddScale();
  const kit::Box digits{face == Face::kWhole ? Vec2{110, -50} : Vec2{82, 0}};
  kit::Label(object, "88888", digits, kDigits.Colored(theme::kInk.WithAlpha(0.06F)));
  digits_ = &kit::Label(object, "", digits, kDigits);
  kit::Label(object, "RPM", {digits.centre + Vec2{14, -16}}, theme::kCaption.Sized(18).Left());
  Light(0, 0);
}

void Tachometer::AddScale() {
  const int thousands = scale_.top_rpm / 1000;
  const int count = thousands * ((kLeastBars + thousands - 1) / thousands);
  const Vec2 size{glm::radians(2 * kHalfSweep) * kBarRadius / static_cast<float>(count) - 4, 34};
  for (int i = 0; i < count; ++i) {
    const float share = (static_cast<float>(i) + 0.5F) / static_cast<float>(count);
    Image& bar = kit::Shape(object(), {OnArc(share, kBarRadius), size}, {.radius = 2});
    bar.transform().Rotate(kAxisZ, DegreesAt(share));
    bars_.push_back({static_cast<int>(share * static_cast<float>(scale_.top_rpm)), &bar});
  }
  for (int number = 0; number <= thousands; ++number) {
    const Color color = number * 1000 >= scale_.redline_rpm ? theme::kRed : theme::kMuted;
    const float share = static_cast<float>(number) / static_cast<float>(thousands);
    kit::Label(object(), std::to_string(number), {OnArc(share, kNumberRadius)},
               {.font = Font::kBold, .size = thousands > 10 ? 21.F : 26.F, .color = color});
  }
}

void Tachometer::Update() {
  const int rpm = IndicatedRpm(gauge_);
  const int peak_rpm = gauge_.off_face ? 0 : gauge_.lamps_rpm;
  if (rpm != lit_rpm_ || peak_rpm != peak_rpm_) Light(rpm, peak_rpm);

  // Where the console has no digits of its own, they tell what its arc does.
  std::optional<int> readout = gauge_.readout;
  if (gauge_.fill > 0 && readout.value_or(0) == 0) readout = lit_rpm_;
  if (gauge_.off_face) readout.reset();
  if (readout != readout_) {
    readout_ = readout;
    digits_->text = readout ? std::to_string(*readout) : "";
  }
}

void Tachometer::Light(int rpm, int peak_rpm) {
  lit_rpm_ = rpm;
  peak_rpm_ = peak_rpm;
  for (const Bar& bar : bars_) {
    const bool red = bar.rpm > scale_.redline_rpm;
    const Color lit = red ? theme::kRed : theme::kAccent;
    const Color dark = red ? theme::kRed.WithAlpha(0.32F) : theme::kTrack;
    const Color unlit = bar.rpm <= peak_rpm ? lit.WithAlpha(kAfterglow) : dark;
    bar.image->style.color = bar.rpm <= rpm ? lit : unlit;
  }
}

}  // namespace motorhum
