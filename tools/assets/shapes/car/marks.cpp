/*
 * Cuts marks out of a car's panels or lays them on top. The cuts run first: each takes its piece
 * out of the panels, walls in the rim, sinks the piece and puts it back repainted, where the next
 * cut can find it. Drawn marks then copy from a snapshot of the finished panels and are lifted
 * thin layers above them.
 */
#include "assets/shapes/car/marks.h"

#include <algorithm>
#include <cmath>

namespace motorhum::shapes {
namespace {

constexpr float kLayer = 0.0008F;  // Thin, yet enough for a depth buffer at the camera's farthest.
constexpr float kDomeCurvature = 1.6F;
constexpr float kDimmingDepth = 0.11F;

// Where a point of the cut-out goes.
ShellPoint Sunk(const Mark& mark, ShellPoint point) {
  const View view = mark.stencil.view;
  const Vec3 towards = TowardsViewer(view);
  const Vec2 drawn = Project(view, point.position);
  const Box2& box = mark.stencil.outline.bounds();
  float share = 1;
  if (mark.ramp) {
    const Vec2 run = mark.ramp->to - mark.ramp->from;
    // Scaled so that the share is 0 at the ramp's start and 1 at its end: a ramp from 0 to 0.5 has
    // a gradient of 2, so a point at 0.25 sinks by half the depth.
    const Vec2 gradient = run / glm::dot(run, run);
    share = std::max(glm::dot(drawn - mark.ramp->from, gradient), 0.F);
    const Vec3 tilt = Unproject(view, gradient) * mark.depth * glm::dot(point.normal, towards);
    point.normal = glm::normalize(point.normal + tilt);
  }
  // The whole bevel at the box's edge, nothing at its centre: 0.2 off the centre of a box 0.4
  // wide, a bevel of 0.01 gives 0.2 * 2 * 0.01 / 0.4 = 0.01.
  const Vec3 inwards = Unproject(view, (box.centre() - drawn) * 2.F * mark.bevel / box.size());
  Vec3 shift = inwards - point.normal * glm::dot(inwards, point.normal) - towards * mark.depth;
  // Points on the centre line stay on it, or the halves of the body would part there.
  if (point.position.x == 0) shift.x = 0;
  point.position += shift * share;
  point.light *= std::exp(-std::max(mark.depth * share, 0.F) / kDimmingDepth);
  return point;
}

void Dome(const Mark& mark, Shell& piece) {
  if (!mark.domed) return;
  const View view = mark.stencil.view;
  const Box2& box = mark.stencil.outline.bounds();
  piece.Apply([&](ShellPoint point) {
    const Vec2 off_centre = (Project(view, point.position) - box.centre()) / box.size();
    point.normal += Unproject(view, off_centre) * kDomeCurvature;
    return point;
  });
}

bool IsMouth(const Mark& mark, const Facet& wall) {
  if (!mark.mouth || !mark.ramp) return false;
  const View view = mark.stencil.view;
  const ShellPoint& corner = wall.points.front();
  const Vec3 deeper = Unproject(view, glm::normalize(mark.ramp->to - mark.ramp->from));
  const bool at_deep_end =
      mark.ramp->Locate(Project(view, corner.position)).x > mark.ramp->length() / 2;
  return at_deep_end && std::abs(glm::dot(corner.normal, deeper)) > 0.55F;
}

void Cut(const Mark& mark, Shell& panels) {
  Shell piece = panels.Cut(mark.stencil);
  if (mark.depth != 0) {
    const auto sink = [&](const ShellPoint& point) { return Sunk(mark, point); };
    // Walls start from the rim where it was cut, so they are made before the piece sinks.
    const Shell walls = piece.Walls(mark.stencil, sink, mark.wall_material);
    for (Facet wall : walls.facets()) {
      if (IsMouth(mark, wall)) wall.material = "void";
      panels.Add(std::move(wall));
    }
    piece.Apply(sink);
  }
  if (mark.bars) {
    // Bars float above the sunk floor, and each further angle lies a layer higher, so that
    // crossing bars never share a plane.
    float lift = std::max(mark.depth / 3, kLayer);
    for (const float degrees : mark.bars->degrees) {
      const Outline bars =
          Outline::Bars(mark.stencil.outline.bounds(), mark.bars->pitch, mark.bars->width, degrees);
      panels.Add(piece.Copy({mark.stencil.view, bars}).Paint("mesh").Apply([&](ShellPoint point) {
        point.position += TowardsViewer(mark.stencil.view) * lift;
        return point;
      }));
      lift += kLayer;
    }
  }
  Dome(mark, piece);
  panels.Add(piece.Paint(mark.material));
}

void Draw(const Mark& mark, const Shell& panels, Coachwork& coachwork) {
  Shell transfer = panels.Copy(mark.stencil);
  if (mark.material == "stripes") {
    coachwork.stripes.Add(transfer.Lift(kLayer).Paint(mark.material));
    return;
  }
  // Lift moves the transfer itself, so the unlit copy stays two layers up while the glow below,
  // lifted once more, ends at three, in front of it.
  Shell unlit = transfer.Lift(2 * kLayer);
  Dome(mark, unlit);
  coachwork.panels.Add(unlit.Paint(mark.material));
  if (!mark.glows) return;
  const bool is_red = mark.material == "red-lens";
  (is_red ? coachwork.taillamps : coachwork.headlamps)
      .Add(transfer.Lift(kLayer).Paint(is_red ? "taillamp" : "headlamp"));
}

}  // namespace

void ApplyMarks(std::span<const Mark> marks, Coachwork& coachwork) {
  for (const Mark& mark : marks) {
    if (!mark.drawn) Cut(mark, coachwork.panels);
  }
  // A copy, since Draw adds to the panels, and a later mark must not pick up an earlier transfer.
  const Shell panels = coachwork.panels;
  for (const Mark& mark : marks) {
    if (mark.drawn) Draw(mark, panels, coachwork);
  }
}

}  // namespace motorhum::shapes
