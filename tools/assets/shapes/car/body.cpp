/*
 * Shapes a car's bodywork from a design of plan, character lines and deck curves. Build hands
 * WallAt, DeckHeight and Flared to LoftHull, with the list from Places, then cuts the wheel arches
 * and lays the floor and the shelves along the Sill. The panels are returned, while wells, floor
 * and shelves go into the caller's chassis. Stations run from 0 at the nose to the tail and equal
 * -z; x is the distance from the centre line and y the height.
 */
#include "assets/shapes/car/body.h"

#include <algorithm>
#include <cmath>

#include "assets/shapes/car/hull.h"

namespace motorhum::shapes {
namespace {

constexpr float kLongestStep = 0.06F;
constexpr float kDegreesAStep = 8;
constexpr float kOverhang = 1.1F;  // A line's setback at the nose or tail dies out over this.
constexpr float kArchLip = 0.022F;
constexpr float kFloorThickness = 0.001F;
constexpr float kWellClearance = 0.04F;

float Square(float value) { return value * value; }
float ArchRadius(const Axle& axle) { return axle.radius + axle.gap; }
float WellBack(const Axle& axle) { return axle.face - axle.width - kWellClearance; }

// An arch is round above the hub and drops straight from there.
Stencil ArchStencil(const Axle& axle, float radius) {
  // Points below the hub have their depth under it doubled, which carries the opening further
  // down: with the hub at 0.3, a point at 0.2 moves to 0.1.
  Contour arch = Ellipse({axle.station, axle.radius}, Vec2{radius});
  for (Vec2& point : arch) {
    if (point.y < axle.radius) point.y -= axle.radius - point.y;
  }
  return {View::kSide, Outline(arch), WellBack(axle)};
}

void CutArch(const Axle& axle, Shell& panels, Shell& chassis) {
  const Stencil arch = ArchStencil(axle, ArchRadius(axle));
  Shell opening = panels.Cut(arch);
  const auto to_back = [&](const ShellPoint& point) {
    return ShellPoint{{WellBack(axle), point.position.y, point.position.z}, {1, 0, 0}};
  };
  chassis.Add(opening.Walls(arch, to_back, "void"));
  float sill = axle.radius;
  // The stencil can reach lower than the panels do, so the well's back is cut off at the lowest
  // facet corner read here.
  for (const Facet& facet : opening.facets()) sill = std::min(sill, facet.points[0].position.y);
  std::vector<Vec3> back;
  for (const Outline::Edge& edge : arch.outline.edges()) {
    back.emplace_back(WellBack(axle), std::max(edge.from.y, sill), -edge.from.x);
  }
  chassis.AddFlat(back, "void");

  // The flat lip round an arch is too narrow to need more than its own normals.
  panels.Add(panels.Cut(ArchStencil(axle, ArchRadius(axle) + kArchLip)).Apply([](ShellPoint point) {
    // The opening is already cut, so the wider stencil takes just the ring of kArchLip round it,
    // which is put back with its normals turned mostly sideways.
    point.normal = glm::normalize(glm::mix(point.normal, Vec3{1, 0, 0}, 0.8F));
    return point;
  }));
}

Shell Floor(const std::vector<ShellPoint>& sill, const std::array<Axle, 2>& axles) {
  std::vector<std::vector<ShellPoint>> rows(2);
  for (const ShellPoint& point : sill) {
    Vec3 rim = point.position;
    for (const Axle& axle : axles) {
      // Beside a wheel the floor stops at the well's back, or it would run across the well.
      if (std::abs(axle.station + rim.z) < ArchRadius(axle)) rim.x = WellBack(axle);
    }
    rows[0].push_back({{0, rim.y, rim.z}, {0, -1, 0}});
    rows[1].push_back({rim, {0, -1, 0}});
  }
  Shell floor;
  floor.AddGrid(rows, "void");
  floor.Add(Shell(floor).TurnInsideOut().Lift(
      kFloorThickness));  // A recess in a bumper lays its upper side bare.
  return floor;
}

Shell Shelf(const std::vector<ShellPoint>& sill, const Skirt& skirt) {
  constexpr Vec3 kUp{0, 1, 0};
  constexpr float kThickness = 0.018F, kTuck = 0.03F;
  std::vector<std::vector<ShellPoint>> rows(6);
  for (const auto& [position, outward, light] : sill) {
    if (-position.z < skirt.from || -position.z > skirt.to) continue;
    const Vec3 tip = position + outward * skirt.reach;
    const Vec3 root = position - outward * kTuck;
    // The section has four corners but six rows: the two at the tip appear twice, with a normal
    // for each face that meets there, which keeps those edges sharp.
    rows[0].push_back({root - kUp * kThickness, -kUp});
    rows[1].push_back({tip - kUp * kThickness, -kUp});
    rows[2].push_back({tip - kUp * kThickness, outward});
    rows[3].push_back({tip, outward});
    rows[4].push_back({tip, kUp});
    rows[5].push_back({root + kUp * kThickness, kUp});
  }
  Shell shelf;
  shelf.AddGrid(rows, "carbon");
  const auto cap = [&](size_t i, int first, int second, int third, int fourth) {
    shelf.AddFlat({rows[first].at(i).position, rows[second][i].position, rows[third][i].position,
                   rows[fourth][i].position},
                  "carbon");
  };
  // The ends list the same corners in opposite order, so that they face opposite ways. If no sill
  // point lay within the skirt, at() throws here.
  cap(0, 0, 1, 3, 5);
  cap(rows[0].size() - 1, 5, 3, 1, 0);
  return shelf;
}

}  // namespace

Body::Body(const BodyDesign& design) : design_(design), plan_(design.plan) {
  for (const Vec3 point : plan_.Points(kLongestStep, kDegreesAStep)) {
    half_width_ = std::max(half_width_, point.y);
  }
  deck_width_ = half_width_ - design.edge.inset.side(design.axles[0].station);
}

float Body::DeckHeight(float x, float station) const {
  const float across = std::abs(x) / deck_width_;
  const float spine = design_.spine(station);
  // How far the shoulder stands above the height at which the crown alone would leave the deck's
  // edge: spine 0.8, crown 0.05 and shoulder 0.82 give 0.82 - 0.75 = 0.07. It is blended in from
  // wings_from outwards, in full at 1.05.
  const float wing = design_.shoulder(station) - (spine - design_.crown);
  return spine - design_.crown * Square(across) +
         wing * glm::smoothstep(design_.wings_from, 1.05F, across);
}

std::vector<float> Body::Places() const {
  std::vector<float> places;
  const auto& pieces = plan_.pieces();
  for (size_t i = 0; i < pieces.size(); ++i) {
    const int steps = pieces[i].Steps(kLongestStep, kDegreesAStep);
    // A place is a piece's index plus the fraction along it: four steps on piece 2 give 2, 2.25,
    // 2.5 and 2.75.
    for (int step = 0; step < steps; ++step) places.push_back(i + static_cast<float>(step) / steps);
  }
  // Of 5 pieces the last place is 5, which WallAt reads as the end of piece 4; if that piece has
  // no steps, it is 4, its start.
  const bool ends_on_bend = pieces.back().Steps(kLongestStep, kDegreesAStep) == 0;
  places.push_back(pieces.size() - (ends_on_bend ? 1 : 0));
  return places;
}

std::vector<Corner> Body::WallAt(float place) const {
  const size_t index = std::min(static_cast<size_t>(place), plan_.pieces().size() - 1);
  const Vec3 on_plan = plan_.pieces()[index].At(place - index);
  const float from_nose = Square(std::max(1 - on_plan.x / kOverhang, 0.F));
  const float from_tail = Square(std::max(1 - (length() - on_plan.x) / kOverhang, 0.F));
  const auto set_in = [&](Vec3 point, const Around& inset) {
    const float station = -point.z + inset.nose * from_nose - inset.tail * from_tail;
    // Scaling x keeps the centre line in place and moves only the widest point by the full inset:
    // at a half width of 0.9, an inset of 0.09 takes 0.9 to 0.81 but 0.45 to 0.405.
    return Vec3{point.x * (1 - inset.side(station) / half_width_), 0, -station};
  };
  const auto corner_of = [&](const CharacterLine& line) {
    Vec3 at = set_in(Unproject(View::kTop, on_plan), line.inset);
    const float height = line.height(-at.z);
    at.y = line.hangs_from_shoulder ? DeckHeight(at.x, -at.z) - height : height;
    const float round = glm::mix(line.round.side(-at.z), line.round.nose, from_nose);
    return Corner{at, glm::mix(round, line.round.tail, from_tail)};
  };

  std::vector<Corner> wall;
  // Taken in reverse, the lines run from the lowest up; Sill relies on the lowest being first.
  std::transform(design_.lines.rbegin(), design_.lines.rend(), std::back_inserter(wall), corner_of);
  wall.push_back({corner_of(design_.edge).at});
  wall.push_back({set_in(wall.back().at, design_.edge.round)});
  return wall;
}

// Draws the side out towards the plane of each tyre's wall, so that the wheels fill their arches.
Vec3 Body::Flared(Vec3 point) const {
  constexpr float kPull = 0.92F, kFullest = 1.25F, kCover = 0.008F;
  for (const Axle& axle : design_.axles) {
    const Vec2 from_hub{-point.z - axle.station, std::max(point.y - axle.radius, 0.F)};
    const float beyond_arch = (glm::length(from_hub) - ArchRadius(axle)) / design_.flare;
    // At the arch's edge this is 1, and a point far enough outboard goes 92% of the way to the
    // tyre's plane; half of `flare` further off it is 0.125, and at `flare` 0.
    const float near = std::pow(std::clamp(1 - beyond_arch, 0.F, kFullest), 3.F);
    const float outboard = glm::smoothstep(0.65F, 0.95F, point.x / axle.face);
    point.x += near * kPull * outboard * (axle.face + kCover - point.x);
  }
  return point;
}

// The lowest line, with level normals that point out of the plan.
std::vector<ShellPoint> Body::Sill() const {
  std::vector<ShellPoint> sill;
  for (const float place : Places()) sill.push_back({Flared(WallAt(place).front().at)});
  // An end point has just one neighbour, so the nose and the tail get their normals outright
  // below.
  for (size_t i = 1; i + 1 < sill.size(); ++i) {
    const Vec3 aft = sill[i + 1].position - sill[i - 1].position;
    sill[i].normal = glm::normalize(Vec3{-aft.z, 0, aft.x});
  }
  sill.front().normal = {0, 0, 1};
  sill.back().normal = {0, 0, -1};
  return sill;
}

Shell Body::Build(Shell& chassis) const {
  Shell panels =
      LoftHull({.wall = [this](float place) { return WallAt(place); },
                .roof = [this](float x, float station) { return DeckHeight(x, station); },
                .warp = [this](Vec3 point) { return Flared(point); },
                .roof_steps = 11},
               Places());
  for (const Axle& axle : design_.axles) CutArch(axle, panels, chassis);
  const std::vector<ShellPoint> sill = Sill();
  chassis.Add(Floor(sill, design_.axles));
  for (const Skirt& skirt : design_.skirts) chassis.Add(Shelf(sill, skirt));
  return panels;
}

}  // namespace motorhum::shapes
