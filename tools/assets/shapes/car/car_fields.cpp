#include "assets/shapes/car/car_fields.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "assets/shapes/fields.h"

namespace motorhum::shapes {
namespace {

using Json = nlohmann::json;

constexpr std::array<std::pair<const char*, View>, 4> kViews{
    {{"side", View::kSide}, {"top", View::kTop}, {"front", View::kFront}, {"rear", View::kRear}}};

float Metres(const Json& centimetres) { return centimetres.get<float>() * kCentimetre; }
Vec2 ReadPair(const Json& pair) { return {Metres(pair.at(0)), Metres(pair.at(1))}; }

// Builds something from an object's fields, and sees to it that none is left over.
template <typename Read>
auto ReadObject(const Json& object, const Read& read) {
  const Fields fields{object};
  auto result = read(fields);
  fields.RejectUnread();
  return result;
}

template <typename Read>
auto ReadObjects(const Json& list, const Read& read) {
  std::vector<decltype(ReadObject(list, read))> results;
  for (const Json& object : list) results.push_back(ReadObject(object, read));
  return results;
}

// A third number is the corner's own reach.
std::vector<Corner> ReadCorners(const Json& points, float reach = Corner::kFullyRound) {
  std::vector<Corner> corners;
  for (const Json& point : points) {
    corners.push_back({{ReadPair(point), 0}, point.size() > 2 ? Metres(point[2]) : reach});
  }
  return corners;
}

Profile ReadProfile(const Json& value) {
  if (value.is_number()) return Profile(Metres(value));
  const std::vector<Corner> corners = ReadCorners(value);
  if (!std::ranges::is_sorted(corners, {}, [](const Corner& corner) { return corner.at.x; })) {
    throw std::runtime_error(value.dump() + " must run from nose to tail");
  }
  return Profile(corners);
}

// [side, nose, tail], or one number for all three.
Around ReadAround(const Json& value) {
  if (value.is_number()) return {Profile(Metres(value)), Metres(value), Metres(value)};
  return {ReadProfile(value.at(0)), Metres(value.at(1)), Metres(value.at(2))};
}

CharacterLine ReadLine(const Fields& fields) {
  constexpr float kSmooth = 1;
  CharacterLine line{.height = Profile(),
                     .hangs_from_shoulder = fields.Has("drop"),
                     .inset = ReadAround(fields.Raw("inset")),
                     .round = {Profile(kSmooth), kSmooth, kSmooth}};
  if (fields.Has("drop")) line.height = ReadProfile(fields.Raw("drop"));
  if (fields.Has("y")) line.height = ReadProfile(fields.Raw("y"));
  if (fields.Has("round")) line.round = ReadAround(fields.Raw("round"));
  return line;
}

Axle ReadAxle(const Fields& fields) {
  return {.station = Metres(fields.Raw("station")),
          .radius = Metres(fields.Raw("radius")),
          .width = Metres(fields.Raw("width")),
          .face = Metres(fields.Raw("face")),
          .gap = Metres(fields.Raw("gap"))};
}

Screen ReadScreen(const Fields& fields) {
  return {ReadPair(fields.Raw("front")), ReadPair(fields.Raw("rear")),
          Metres(fields.Raw("pillar"))};
}

bool IsCircle(const Json& shape) { return shape.at(0).is_number(); }

// A loop that starts and ends on the centre line is half of one.
Contour ReadContour(const Json& shape, View view, float reach, bool closed) {
  if (IsCircle(shape)) {
    return Ellipse(ReadPair(shape), {Metres(shape.at(2)), Metres(shape.back())});
  }
  const std::vector<Corner> corners = ReadCorners(shape, reach);
  if (!closed) return OpenCurve(corners);
  const auto on_centre_line = [view](const Corner& corner) {
    return view != View::kSide && Unproject(view, corner.at).x == 0;
  };
  const bool half = on_centre_line(corners.front()) && on_centre_line(corners.back());
  return ClosedCurve(half ? WithMirrorImage(view, corners) : corners);
}

float HorizonOf(View view, const BodyDesign& body) {
  constexpr float kInnerFlank = 0.45F;
  if (view == View::kFront) return -body.axles[0].station;
  if (view == View::kRear) return body.axles[1].station;
  return view == View::kSide ? kInnerFlank : body.axles[0].radius;
}

Stencil ReadStencil(const Fields& fields, const BodyDesign& body) {
  const auto named =
      std::ranges::find_if(kViews, [&](auto view) { return fields.Has(view.first); });
  if (named == kViews.end()) throw std::runtime_error("a mark needs a view");
  const auto [key, view] = *named;
  const bool open = fields.Has("line");
  const Contour contour =
      ReadContour(fields.Raw(key), view, fields.Number("round", 0) * kCentimetre, !open);
  Stencil stencil{view, Outline(contour), HorizonOf(view, body)};
  if (open || fields.Has("ring")) {
    stencil.outline = Outline::Stroke(contour, Metres(fields.Raw(open ? "line" : "ring")), !open);
  }
  if (fields.Has("horizon")) {
    stencil.horizon = Metres(fields.Raw("horizon")) * (view == View::kFront ? -1 : 1);
  }
  return stencil;
}

Mark ReadMark(const Fields& fields, const BodyDesign& body) {
  Mark mark;
  mark.stencil = ReadStencil(fields, body);
  mark.material =
      fields.Text("material", fields.Has("line") || fields.Has("ring") ? "seam" : "body");
  mark.glows = fields.Flag("glows");
  const bool on_paint = mark.material == "seam" || mark.material == "stripes";
  mark.drawn = mark.glows || on_paint;
  mark.stencil.only_on = fields.Text("on", on_paint ? "body" : "");
  mark.depth = fields.Number("depth", 0) * kCentimetre;
  mark.bevel = fields.Number("bevel", 0) * kCentimetre;
  mark.wall_material = fields.Text("walls", mark.material == "body" ? "body" : "plastic");
  mark.domed = !fields.Has("ring") && std::ranges::any_of(kViews, [&](const auto& view) {
    return fields.Has(view.first) && IsCircle(fields.Raw(view.first));
  });
  mark.mouth = fields.Flag("mouth");
  if (fields.Has("ramp")) {
    mark.ramp = {ReadPair(fields.Raw("ramp").at(0)), ReadPair(fields.Raw("ramp").at(1))};
  }
  if (fields.Has("bars")) {
    const Vec2 sizes = ReadPair(fields.Raw("bars"));
    const std::vector<float> numbers = fields.Numbers("bars");
    if (sizes.x <= sizes.y || sizes.y <= 0) throw std::runtime_error("bars need gaps between them");
    mark.bars = {sizes.x, sizes.y, {numbers.begin() + 2, numbers.end()}};
  }
  return mark;
}

}  // namespace

BodyDesign ReadBody(const Json& body, const Json& axles) {
  return ReadObject(body, [&](const Fields& fields) {
    BodyDesign design{
        .plan = ReadCorners(fields.Raw("plan")),
        .spine = ReadProfile(fields.Raw("spine")),
        .shoulder = ReadProfile(fields.Raw("shoulder")),
        .crown = Metres(fields.Raw("crown")),
        .wings_from = fields.Number("wings_from"),
        .edge = ReadObject(fields.Raw("edge"), ReadLine),
        .lines = ReadObjects(fields.Raw("lines"), ReadLine),
        .axles = {ReadObject(axles.at(0), ReadAxle), ReadObject(axles.at(1), ReadAxle)},
        .flare = Metres(fields.Raw("flare")),
        .skirts = {}};
    for (const Json& skirt : fields.Raw("skirts")) {
      design.skirts.push_back({Metres(skirt.at(0)), Metres(skirt.at(1)), Metres(skirt.at(2))});
    }
    return design;
  });
}

CabinDesign ReadCabin(const Json& cabin) {
  return ReadObject(cabin, [](const Fields& fields) {
    const Json& roof = fields.Raw("roof");
    return CabinDesign{.from = ReadPair(roof.front()).x,
                       .to = ReadPair(roof.back()).x,
                       .roof = ReadProfile(roof),
                       .rail = ReadProfile(fields.Raw("rail")),
                       .width = ReadProfile(fields.Raw("width")),
                       .belt = Metres(fields.Raw("belt")),
                       .lean = fields.Number("lean"),
                       .round = Metres(fields.Raw("round")),
                       .screens = ReadObjects(fields.Raw("screens"), ReadScreen),
                       .pillar = Metres(fields.Raw("pillar")),
                       .window = ReadCorners(fields.Raw("window"), 0),
                       .tub = ReadPair(fields.Raw("tub"))};
  });
}

std::vector<Mark> ReadMarks(const Json& marks, const BodyDesign& body) {
  if (marks.is_object()) {
    return {ReadObject(marks, [&](const Fields& fields) { return ReadMark(fields, body); })};
  }
  std::vector<Mark> all;
  for (const Json& item : marks) std::ranges::move(ReadMarks(item, body), std::back_inserter(all));
  return all;
}

}  // namespace motorhum::shapes
