#include "assets/shapes/car/hull.h"

#include <algorithm>

namespace motorhum::shapes {
namespace {

constexpr float kNudge = 0.002F;
constexpr float kLongestStep = 0.075F;
constexpr float kDegreesAStep = 22;

Vec3 RoofNormal(const Hull& hull, float x, float station) {
  return glm::normalize(Vec3{hull.roof(x - kNudge, station) - hull.roof(x + kNudge, station),
                             2 * kNudge,
                             hull.roof(x, station + kNudge) - hull.roof(x, station - kNudge)});
}

// The edge is put on the roof's tangent plane, so that its rounding runs into the roof unbroken.
RoundedPath SectionAt(const Hull& hull, float place) {
  constexpr float kLeastRise = 0.008F;
  std::vector<Corner> corners = hull.wall(place);
  Vec3& rim = corners.back().at;
  Vec3& edge = corners[corners.size() - 2].at;
  const Vec3 normal = RoofNormal(hull, rim.x, -rim.z);
  rim.y = hull.roof(rim.x, -rim.z);
  edge.y = rim.y - (normal.x * (edge.x - rim.x) + normal.z * (edge.z - rim.z)) / normal.y;
  for (size_t i = corners.size() - 2; i-- > 0;) {
    corners[i].at.y = std::min(corners[i].at.y, corners[i + 1].at.y - kLeastRise);
  }
  return RoundedPath(corners);
}

// Every section divides a piece alike, so that creases fall on lines of the grid.
std::vector<int> StepsOfPieces(const Hull& hull, std::span<const float> places) {
  std::vector<int> steps;
  for (const float place : places) {
    const RoundedPath section = SectionAt(hull, place);
    steps.resize(section.pieces().size());
    for (size_t i = 0; i < steps.size(); ++i) {
      steps[i] = std::max(steps[i], section.pieces()[i].Steps(kLongestStep, kDegreesAStep));
    }
  }
  return steps;
}

ShellPoint Warped(const Hull& hull, Vec3 point, Vec3 aft, Vec3 up) {
  const auto bent = [&](Vec3 heading) {
    const Vec3 step = glm::normalize(heading) * kNudge;
    return hull.warp(point + step) - hull.warp(point - step);
  };
  return {hull.warp(point), glm::normalize(glm::cross(bent(aft), bent(up)))};
}

}  // namespace

Shell LoftHull(const Hull& hull, std::span<const float> places) {
  const std::vector<int> steps = StepsOfPieces(hull, places);
  std::vector<std::vector<ShellPoint>> rows;
  for (const float place : places) {
    const RoundedPath section = SectionAt(hull, place);
    const RoundedPath before = SectionAt(hull, std::max(place - kNudge, places.front()));
    const RoundedPath after = SectionAt(hull, std::min(place + kNudge, places.back()));
    size_t row = 0;
    const auto add = [&](Vec3 point, Vec3 aft, Vec3 up) {
      if (row == rows.size()) rows.emplace_back();
      rows[row++].push_back(Warped(hull, point, aft, up));
    };
    for (size_t i = 0; i < steps.size(); ++i) {
      for (int step = 0; step < steps[i]; ++step) {
        const float t = static_cast<float>(step) / steps[i];
        add(section.pieces()[i].At(t), after.pieces()[i].At(t) - before.pieces()[i].At(t),
            section.pieces()[i].Heading(t));
      }
    }
    const Vec3 rim = section.pieces().back().to;
    for (int step = hull.roof_steps; step >= 0; --step) {
      const float x = rim.x * step / hull.roof_steps;
      const Vec3 normal = RoofNormal(hull, x, -rim.z);
      add({x, hull.roof(x, -rim.z), rim.z}, {0, normal.z, -normal.y}, {-normal.y, normal.x, 0});
    }
  }
  Shell shell;
  shell.AddGrid(rows, "body");
  return shell;
}

}  // namespace motorhum::shapes
