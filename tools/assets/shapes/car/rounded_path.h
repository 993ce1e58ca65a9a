// The curves of a car's drawings: straight legs joined by parabolic bends. Such a curve never
// wiggles more than the polygon it rounds, so hand-written numbers still give calm reflections.
#pragma once

#include <limits>
#include <span>
#include <vector>

#include "platform/base/math.h"

namespace motorhum::shapes {

struct Corner {
  static constexpr float kFullyRound = std::numeric_limits<float>::max();

  Vec3 at{0};
  float reach = kFullyRound;  // How far along each leg the bend may spread; 0 is a crease.
};

// An open path that starts and ends on its first and last corners. Its pieces alternate between
// straights and bends, some of no length, so paths with equally many corners match piece by piece.
class RoundedPath {
 public:
  struct Piece {
    Vec3 from, control, to;
    Vec3 first_heading, last_heading;

    Vec3 At(float t) const;
    Vec3 Heading(float t) const;
    float Length() const;
    float Turn() const;  // In degrees.
    // How many steps it takes for none to be longer, or to turn further, than this.
    int Steps(float longest, float degrees) const;
  };

  explicit RoundedPath(std::span<const Corner> corners);

  const std::vector<Piece>& pieces() const { return pieces_; }
  // A straight is a single step, however long.
  std::vector<Vec3> Points(float longest, float degrees) const;

 private:
  std::vector<Piece> pieces_;
};

// A measure that varies along the car: a path whose x always grows, read as y of x. It runs on
// straight beyond its ends.
class Profile {
 public:
  explicit Profile(float constant = 0);
  explicit Profile(std::span<const Corner> corners) : path_(corners) {}

  float operator()(float x) const;

 private:
  RoundedPath path_;
};

}  // namespace motorhum::shapes
