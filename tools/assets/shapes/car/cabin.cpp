#include "assets/shapes/car/cabin.h"

#include <algorithm>
#include <cmath>

#include "assets/shapes/car/hull.h"

namespace motorhum::shapes {
namespace {

constexpr float kStep = 0.09F;
constexpr float kSunk = 0.04F;  // How far the sides reach down into the deck.
constexpr float kBow = 0.3F;    // The sides lean in further as they rise.
constexpr float kSeal = 0.022F;

// Closer together where the roof or the rail bends.
std::vector<float> Stations(const CabinDesign& design) {
  constexpr float kFinest = 0.01F, kMostTurn = glm::radians(3.F);
  const auto turns = [](const Profile& line, float from, float to) {
    const auto pitch = [&](float at) { return std::atan2(line(at + kFinest) - line(at), kFinest); };
    return std::abs(pitch(to) - pitch(from)) > kMostTurn;
  };
  std::vector<float> stations{design.from};
  while (stations.back() < design.to) {
    const float from = stations.back();
    float to = from + kStep;
    while (to > from + 2 * kFinest &&
           (turns(design.roof, from, to) || turns(design.rail, from, to))) {
      to -= kFinest;
    }
    stations.push_back(to + kFinest < design.to ? to : design.to);
  }
  return stations;
}

// Glass, inside a black seal.
void Glaze(Shell& shell, const Stencil& opening) {
  Contour rim;
  for (const Outline::Edge& edge : opening.outline.edges()) rim.push_back(edge.from);
  Shell glass = shell.Cut(opening);
  shell.Add(glass.Cut({opening.view, Outline::Stroke(rim, 2 * kSeal, true)}).Paint("gloss-black"));
  shell.Add(glass.Paint("window"));
}

}  // namespace

float Cabin::SideAt(float height, float station) const {
  const float rise = height - design_.belt;
  return design_.width(station) - rise * (design_.lean + kBow * rise);
}

float Cabin::RoofHeight(float x, float station) const {
  const float across = x * x / std::pow(RailWidth(station), 2.F);
  return glm::mix(design_.roof(station), design_.rail(station), across * (0.7F + 0.3F * across));
}

std::vector<Corner> Cabin::WallAt(float station) const {
  const float rail = design_.rail(station);
  const float foot = std::min(body_.DeckHeight(design_.width(station), station), rail) - kSunk;
  const float middle = (foot + rail) / 2;
  const float bulge = kBow * std::pow((rail - foot) / 2, 2.F);
  return {{{SideAt(foot, station), foot, -station}},
          {{SideAt(middle, station) + bulge, middle, -station}},
          {{RailWidth(station), rail, -station}, design_.round},
          {{RailWidth(station) - design_.round, rail, -station}}};
}

Stencil Cabin::ScreenStencil(const Screen& screen) const {
  constexpr float kCornerRound = 0.05F;
  const auto at_rail = [&](float station, float reach) {
    return Corner{{station, RailWidth(station) - screen.pillar, 0}, reach};
  };
  const Corner front = at_rail(screen.front.y, kCornerRound);
  const Corner rear = at_rail(screen.rear.y, kCornerRound);
  std::vector<Corner> corners{{{screen.front.x, front.at.y / 2, 0}}, front};
  for (const float share : {0.25F, 0.5F, 0.75F}) {
    corners.push_back(at_rail(glm::mix(front.at.x, rear.at.x, share), Corner::kFullyRound));
  }
  corners.push_back(rear);
  corners.push_back({{screen.rear.x, rear.at.y / 2, 0}});
  return {View::kTop, Outline(ClosedCurve(WithMirrorImage(View::kTop, corners)))};
}

Stencil Cabin::WindowStencil() const {
  constexpr float kSpacing = 0.12F;
  const auto under_rail = [&](float station) {
    const float slope =
        (design_.rail(station + kStep) - design_.rail(station - kStep)) / (2 * kStep);
    return Corner{{station, design_.rail(station) - design_.pillar * std::hypot(1.F, slope), 0}};
  };
  std::vector<Corner> corners = design_.window;
  const float front = corners.back().at.x, rear = corners.front().at.x;
  const int steps = static_cast<int>((rear - front) / kSpacing);
  for (int step = 1; step < steps; ++step) {
    corners.push_back(under_rail(front + (rear - front) * step / steps));
  }
  corners.front().at = under_rail(rear).at;
  return {View::kSide, Outline(ClosedCurve(corners))};
}

Shell Cabin::Build() const {
  Shell shell = LoftHull({.wall = [this](float station) { return WallAt(station); },
                          .roof = [this](float x, float station) { return RoofHeight(x, station); },
                          .roof_steps = 8},
                         Stations(design_));
  Glaze(shell, WindowStencil());
  for (const Screen& screen : design_.screens) Glaze(shell, ScreenStencil(screen));
  return shell;
}

Shell Cabin::Tub(Shell deck) const {
  constexpr float kFloor = 0.3F, kDoorTrim = 0.1F;
  const float front = design_.tub.x, rear = design_.tub.y;
  const float x = std::min(design_.width(front), design_.width(rear)) - kDoorTrim;
  const Stencil hollow{View::kTop, Outline({{front, -x}, {front, x}, {rear, x}, {rear, -x}})};
  const auto to_floor = [](const ShellPoint& point) {
    return ShellPoint{{point.position.x, kFloor, point.position.z}, {0, 1, 0}};
  };
  deck.Add(deck.Cut(hollow).Walls(hollow, to_floor, {}));
  deck.AddFlat({{0, kFloor, -front}, {x, kFloor, -front}, {x, kFloor, -rear}, {0, kFloor, -rear}},
               {});
  return deck.Paint("cabin");
}

Stencil Cabin::Footprint() const {
  constexpr float kMargin = 0.012F;
  std::vector<Corner> corners;
  for (const float station : Stations(design_)) {
    const auto covered = [&](float x) {
      const float deck = body_.DeckHeight(x, station) + kMargin;
      return RoofHeight(x, station) > deck && x + kMargin < SideAt(deck, station);
    };
    float x = 0;
    while (covered(x)) x += kMargin / 4;
    if (x > 0) corners.push_back({{station, x, 0}, 0});
  }
  return {View::kTop, Outline(ClosedCurve(WithMirrorImage(View::kTop, corners)))};
}

}  // namespace motorhum::shapes
