// A car's body below the windows. Character lines run round it like a ship's waterlines, each set
// in from one plan, and a deck closes the topmost.
#pragma once

#include <array>
#include <vector>

#include "assets/shapes/car/rounded_path.h"
#include "assets/shapes/car/shell.h"

namespace motorhum::shapes {

// A measure with one value along the side, and others across the nose and the tail.
struct Around {
  Profile side;
  float nose = 0;
  float tail = 0;
};

struct CharacterLine {
  Profile height;  // Above the ground, or below the shoulder.
  bool hangs_from_shoulder = false;
  Around inset;  // From the plan.
  Around round;  // Small for a crease.
};

struct Axle {
  float station = 0;
  float radius = 0;  // Of the tyre.
  float width = 0;   // Of the tyre.
  float face = 0;    // From the centre line to the tyre's outer wall.
  float gap = 0;     // Between tyre and arch.
};

// A splitter, a side skirt or a diffuser's lip: a shelf along the body's lowest line.
struct Skirt {
  float from = 0, to = 0;  // Stations.
  float reach = 0;
};

struct BodyDesign {
  std::vector<Corner> plan;  // In the top view, from the nose's middle round to the tail's.
  Profile spine;             // The deck's height on the centre line...
  Profile shoulder;          // ...and along its edge.
  float crown = 0;           // How far the deck would fall to its edge if it had no wings.
  float wings_from = 0;      // The share of the deck's width at which the wings begin to rise.
  CharacterLine edge;        // The deck's edge, which takes its height from the deck.
  std::vector<CharacterLine> lines;  // From the top down.
  std::array<Axle, 2> axles;
  float flare = 0;  // How far from an arch the side begins to swell out to it.
  std::vector<Skirt> skirts;
};

class Body {
 public:
  explicit Body(const BodyDesign& design);

  float length() const { return design_.plan.back().at.x; }
  float DeckHeight(float x, float station) const;

  // The left half of the panels, with the arches cut out. Wells, floor and skirts go to `chassis`.
  Shell Build(Shell& chassis) const;

 private:
  // A place on the plan is the index of one of its pieces plus the way along that piece.
  std::vector<float> Places() const;
  std::vector<Corner> WallAt(float place) const;
  Vec3 Flared(Vec3 point) const;
  std::vector<ShellPoint> Sill() const;

  const BodyDesign& design_;
  RoundedPath plan_;
  float half_width_ = 0;
  float deck_width_ = 0;
};

}  // namespace motorhum::shapes
