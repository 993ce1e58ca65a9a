// A surface of loose convex facets, which stencils cut exactly along their outlines. Normals are
// carried through every cut, so a reflection runs on undisturbed past a lamp or an intake.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "assets/shapes/car/stencil.h"
#include "platform/base/math.h"

namespace motorhum::shapes {

struct ShellPoint {
  Vec3 position{0};
  Vec3 normal{0};
  float light = 1;  // Less in a hollow.
};

struct Facet {
  std::vector<ShellPoint> points;  // Anticlockwise, seen from outside.
  std::string material;
};

class Shell {
 public:
  using Move = std::function<ShellPoint(const ShellPoint&)>;

  // Facets without area are dropped.
  void Add(Facet facet);
  void Add(const Shell& other);
  // A facet shaded flat.
  void AddFlat(const std::vector<Vec3>& corners, const std::string& material);
  // Joins each row of points to the next. Seen from outside, with a row running to the right, the
  // next lies above it.
  void AddGrid(const std::vector<std::vector<ShellPoint>>& rows, const std::string& material);

  // Removes what lies under the stencil, and returns it.
  Shell Cut(const Stencil& stencil);
  // Returns what lies under the stencil.
  Shell Copy(const Stencil& stencil) const;
  // The walls that join the rim of a piece, cut out by `stencil`, to where `move` takes that rim.
  Shell Walls(const Stencil& stencil, const Move& move, const std::string& material) const;

  Shell& Apply(const Move& move);
  Shell& Lift(float distance);  // Along the normals.
  Shell& Paint(const std::string& material);
  Shell& TurnInsideOut();
  Shell& AddMirrorImage();

  const std::vector<Facet>& facets() const { return facets_; }

 private:
  std::vector<Facet> facets_;
};

}  // namespace motorhum::shapes
