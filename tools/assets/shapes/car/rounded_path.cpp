/*
 * Builds a path from corners by trimming each leg at both ends and bridging the gaps with
 * quadratic Bezier bends, whose control points are the corners themselves. The constructor lays
 * down straight, bend, straight and so on, so that the first and last pieces are straights. Points
 * walks these pieces to give a polyline, and Profile solves them for x to read off y.
 */
#include "assets/shapes/car/rounded_path.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace motorhum::shapes {
namespace {

constexpr float kNoLength = 1e-4F;
constexpr float kStraight = 1;  // Degrees.

// Two bends that would overlap on a leg meet instead: in its middle, unless one needs less.
float ShareOfLeg(float length, float reach, float other_reach) {
  return std::min(reach, std::max(length / 2, length - other_reach));
}

}  // namespace

Vec3 RoundedPath::Piece::At(float t) const {
  return glm::mix(glm::mix(from, control, t), glm::mix(control, to, t), t);
}

Vec3 RoundedPath::Piece::Heading(float t) const {
  // The small extra length keeps a crease, whose three points coincide, turning from one heading
  // to the other instead of dividing nothing by nothing.
  const float in = glm::distance(from, control) + kNoLength;
  const float out = glm::distance(control, to) + kNoLength;
  return glm::normalize(glm::mix(first_heading * in, last_heading * out, t));
}

float RoundedPath::Piece::Length() const {
  return glm::distance(from, At(0.5F)) + glm::distance(At(0.5F), to);
}

float RoundedPath::Piece::Turn() const {
  // Rounding can take the product of two equal headings just above 1, where acos has no value.
  return glm::degrees(std::acos(std::min(glm::dot(first_heading, last_heading), 1.F)));
}

int RoundedPath::Piece::Steps(float longest, float degrees) const {
  if (Length() < kNoLength) return 0;
  return static_cast<int>(std::ceil(std::max(Length() / longest, Turn() / degrees)));
}

RoundedPath::RoundedPath(std::span<const Corner> corners) {
  if (corners.size() < 2) throw std::invalid_argument("a curve needs two points");
  // The ends have no bend, so the path begins and ends exactly on its outer corners.
  const auto reach = [&](size_t i) {
    return i == 0 || i + 1 == corners.size() ? 0 : corners[i].reach;
  };
  for (size_t i = 0; i + 1 < corners.size(); ++i) {
    const Vec3 leg = corners[i + 1].at - corners[i].at;
    const float length = glm::length(leg);
    if (length == 0) throw std::invalid_argument("a curve repeats a point");
    const Vec3 heading = leg / length;
    const Vec3 from = corners[i].at + heading * ShareOfLeg(length, reach(i), reach(i + 1));
    const Vec3 to = corners[i + 1].at - heading * ShareOfLeg(length, reach(i + 1), reach(i));
    if (i > 0) {
      const Piece before = pieces_.back();
      pieces_.push_back({before.to, corners[i].at, from, before.last_heading, heading});
    }
    pieces_.push_back({from, (from + to) / 2.F, to, heading, heading});
  }
}

std::vector<Vec3> RoundedPath::Points(float longest, float degrees) const {
  std::vector<Vec3> points{pieces_.front().from};
  for (const Piece& piece : pieces_) {
    // Measuring a straight against its own length makes it one step. Pieces of no length take no
    // steps, so a crease adds no repeated point.
    const int steps = piece.Steps(piece.Turn() < kStraight ? piece.Length() : longest, degrees);
    for (int step = 1; step <= steps; ++step) {
      points.push_back(piece.At(static_cast<float>(step) / steps));
    }
  }
  return points;
}

Profile::Profile(float constant)
    : path_(std::array{Corner{{0, constant, 0}}, Corner{{1, constant, 0}}}) {}

float Profile::operator()(float x) const {
  const auto& pieces = path_.pieces();
  // The search stops short of the last piece, which therefore also serves any x beyond the end; an
  // x before the start falls to the first.
  const auto piece = std::find_if(pieces.begin(), pieces.end() - 1,
                                  [x](const RoundedPath::Piece& each) { return x < each.to.x; });
  const float run = x - piece->from.x;
  if (piece->first_heading == piece->last_heading) {
    return piece->from.y + run * piece->first_heading.y / piece->first_heading.x;
  }
  // The root of the bend's quadratic, in the form that stays exact when it is nearly linear.
  const float a = piece->from.x - 2 * piece->control.x + piece->to.x;
  // Solves a * t * t + 2 * b * t = run for t. With x at 0, 1 and 3, a and b are both 1, and a run
  // of 3 gives 3 / (1 + 2) = 1, the bend's end.
  const float b = piece->control.x - piece->from.x;
  return piece->At(run / (b + std::sqrt(std::max(b * b + a * run, 0.F)))).y;
}

}  // namespace motorhum::shapes
