/*
 * Turns knots into a list of points, either as a smooth spline through them or as straight legs
 * with rounded corners. Both ways read the knots through Knots, which wraps indices round and
 * treats the ends of an open curve as sharp. Each point also carries its place among the knots,
 * such as 2.5 for the middle of the span after knot 2, and Simplified uses this to keep the points
 * that lie on knots.
 */
#include "assets/shapes/curve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace motorhum::shapes {
namespace {

constexpr float kRadiansPerFilletStep = 0.4F;

// The knots of a curve, indexed round and round.
class Knots {
 public:
  // Keeps a reference, so the list must outlive this object.
  Knots(const std::vector<Knot>& knots, bool closed) : knots_(knots), closed_(closed) {
    if (knots.size() < 2) throw std::runtime_error("a curve needs two points");
  }

  int size() const { return static_cast<int>(knots_.size()); }
  int spans() const { return closed_ ? size() : size() - 1; }
  const Vec3& operator[](int i) const { return At(i).position; }
  bool IsEnd(int i) const { return !closed_ && (i == 0 || i == size() - 1); }
  bool IsSharp(int i) const { return IsEnd(i) || At(i).corner; }

  // The slope of the parabola through a knot and its neighbours, by distance along the curve.
  Vec3 Slope(int i) const {
    const Vec3 in = (*this)[i] - (*this)[i - 1];
    const Vec3 out = (*this)[i + 1] - (*this)[i];
    const float sum = glm::length(in) + glm::length(out);
    // The shorter side weighs more: with lengths of 1 in and 3 out, the incoming direction counts
    // for three quarters. Knots that coincide with both neighbours get no slope.
    return sum > 0 ? (Unit(in) * glm::length(out) + Unit(out) * glm::length(in)) / sum : Vec3{0};
  }

 private:
  // Adding the size first lets -1 mean the last knot, while an index equal to the size comes back
  // to the first.
  const Knot& At(int i) const { return knots_[(i + size()) % size()]; }

  const std::vector<Knot>& knots_;
  bool closed_;
};

Vec3 Hermite(const Vec3& from, const Vec3& to, const Vec3& leave, const Vec3& arrive, float t) {
  const float u = 1 - t;
  return from + (to - from) * (t * t * (3 - 2 * t)) + leave * (t * u * u) - arrive * (t * t * u);
}

void AddFillet(const Knots& knots, int i, float radius, int most_steps, Curve& curve) {
  const Vec3 in = knots[i] - knots[i - 1];
  const Vec3 out = knots[i + 1] - knots[i];
  // Less than half a leg, so that the fillets at its two ends cannot meet.
  const float back = std::min(radius / glm::length(in), 0.48F);
  const float ahead = std::min(radius / glm::length(out), 0.48F);
  const float bend = std::acos(std::clamp(glm::dot(Unit(in), Unit(out)), -1.F, 1.F));
  // A right angle is 1.57 radians, which makes 1 + 3 = 4 steps, if the limit allows. The limit
  // must be at least 1, as the steps divide below.
  const int steps = std::min(1 + static_cast<int>(bend / kRadiansPerFilletStep), most_steps);
  for (int step = 0; step <= steps; ++step) {
    const float t = float(step) / float(steps);
    const float before = back * (1 - t) * (1 - t);
    const float after = ahead * t * t;
    curve.push_back({knots[i] - in * before + out * after, float(i) - before + after});
  }
}

}  // namespace

Curve Spline(const std::vector<Knot>& points, int steps, bool closed) {
  const Knots knots{points, closed};
  Curve curve;
  for (int i = 0; i < knots.spans(); ++i) {
    const Vec3 chord = knots[i + 1] - knots[i];
    // Hermite wants the movement over a whole span, so the slope, which is per unit of distance,
    // is scaled by the chord.
    Vec3 leave = knots.IsSharp(i) ? chord : knots.Slope(i) * glm::length(chord);
    Vec3 arrive = knots.IsSharp(i + 1) ? chord : knots.Slope(i + 1) * glm::length(chord);
    // A span with one free end is a parabola.
    if (knots.IsSharp(i)) {
      // This cancels the cubic term. If both ends are sharp, arrive is the chord, so leave becomes
      // the chord too and the span is straight and evenly paced.
      leave = 2.F * chord - arrive;
    } else if (knots.IsSharp(i + 1)) {
      arrive = 2.F * chord - leave;
    }
    for (int step = 0; step < steps; ++step) {
      const float t = float(step) / float(steps);
      curve.push_back({Hermite(knots[i], knots[i + 1], leave, arrive, t), float(i) + t});
    }
    // A sharp knot inside the curve thus appears twice, ending one span and starting the next. A
    // smooth closed curve does not repeat its first point.
    if (knots.IsSharp(i + 1)) curve.push_back({knots[i + 1], float(i + 1)});
  }
  return curve;
}

Curve Polyline(const std::vector<Knot>& points, float radius, int steps, bool closed) {
  const Knots knots{points, closed};
  Curve curve;
  for (int i = 0; i < knots.size(); ++i) {
    if (knots.IsSharp(i) || radius <= 0) {
      // Corners are doubled as in Spline, while the ends of an open curve appear once.
      curve.insert(curve.end(), knots.IsEnd(i) ? 1 : 2, {knots[i], float(i)});
    } else {
      AddFillet(knots, i, radius, steps, curve);
    }
  }
  return curve;
}

Curve Simplified(const Curve& curve) {
  Curve kept;
  for (std::size_t i = 0; i < curve.size(); ++i) {
    const bool inner = i > 0 && i + 1 < curve.size();
    if (inner &&
        glm::dot(Unit(curve[i].position - kept.back().position),
                 Unit(curve[i + 1].position - curve[i].position)) > 0.999999F &&
        curve[i].knot != std::floor(curve[i].knot)) {
      continue;
    }
    kept.push_back(curve[i]);
  }
  return kept;
}

std::vector<Vec3> Positions(const Curve& curve) {
  std::vector<Vec3> positions;
  positions.reserve(curve.size());
  for (const CurvePoint& point : curve) positions.push_back(point.position);
  return positions;
}

Vec3 Unit(const Vec3& vector) {
  const float length = glm::length(vector);
  // A zero vector comes back as it is instead of turning into NaN; Slope, Simplified and the walls
  // of a shell rely on that.
  return length > 0 ? vector / length : vector;
}

}  // namespace motorhum::shapes
