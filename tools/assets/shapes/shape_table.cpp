/*
 * Links the name of a part's field to the function that builds that shape. Builder in
 * shape_file.cpp walks ShapeKinds and calls each maker whose key the part has, passing the part's
 * fields, its material and the geometry that came before it. The makers read curves and numbers
 * from the fields, call the mesh functions and return a Node; several draw in a flat view first
 * and go through Viewed to reach model space.
 */
#include "assets/shapes/shape_table.h"

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>

#include "assets/shapes/car/car_shape.h"
#include "assets/shapes/operations.h"
#include "assets/shapes/panel.h"

namespace motorhum::shapes {
namespace {

Node Single(const ShapeContext& context, Mesh mesh) {
  if (context.fields.Flag("flip")) mesh.Flip();
  Node node;
  node.Add(context.material, mesh);
  return node;
}

// Straight lines with rounded bends if the part has "round", else a spline.
Curve ReadCurve(const Fields& fields, const std::string& key, bool closed) {
  const std::vector<Knot> knots = fields.Knots(key);
  const int steps = fields.Count("steps", 4);
  return fields.Has("round") ? Polyline(knots, fields.Number("round"), steps, closed)
                             : Simplified(Spline(knots, steps, closed));
}

// From a drawing's space, where z points at the viewer, to the model's.
Mat4 ReadView(const Fields& fields) {
  // Each column says where a drawing axis goes: in "side", x runs along the model's z and z along
  // its x, so (2, 1, 0) becomes (0, 1, 2). All but "front" have a determinant of -1, so they also
  // reverse the winding of triangles.
  const std::string view = fields.Text("view", "front");
  if (view == "front") return Mat4{1};
  if (view == "back") return Mat4{glm::mat3{{1, 0, 0}, {0, 1, 0}, {0, 0, -1}}};
  if (view == "side") return Mat4{glm::mat3{{0, 0, 1}, {0, 1, 0}, {1, 0, 0}}};
  if (view == "top") return Mat4{glm::mat3{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}};
  throw std::runtime_error("there is no view \"" + view + "\"");
}

Mesh Viewed(const Fields& fields, Mesh mesh) {
  mesh.Transform(ReadView(fields));
  return mesh;
}

PanelStyle ReadStyle(const Fields& fields) {
  return {fields.Number("depth", 0), fields.Number("bevel", 0), fields.Number("cell", 0)};
}

Node MakeBox(const ShapeContext& context) {
  const Fields& fields = context.fields;
  return Single(context, RoundedBox(fields.Point("box"), fields.Number("round", 0)));
}

Node MakeLathe(const ShapeContext& context) {
  const Fields& fields = context.fields;
  const Vec3 arc = fields.Point("arc", {0, 360, 0});
  const Curve profile = ReadCurve(fields, "lathe", false);
  return Single(context, Viewed(fields, Lathe(profile, fields.Count("sides", 16), arc.x, arc.y)));
}

Node MakeSweep(const ShapeContext& context) {
  const Fields& fields = context.fields;
  SweepShape shape{.side = fields.Point("side", {1, 0, 0}), .closed = fields.Flag("closed")};
  shape.path = ReadCurve(fields, "sweep", shape.closed);
  shape.section = fields.Has("section")
                      ? Polyline(fields.Knots("section"), fields.Number("bevel", 0), 2, true)
                      : Superellipse(fields.Count("sides", 8), fields.Number("squareness", 2));
  // A radius after a point's coordinates holds until the next one.
  Vec2 size = fields.Point("radius", Vec3{1});
  for (const std::vector<float>& point : fields.Rows("sweep")) {
    // A fourth number sets both radii, and a fifth sets the second one apart: [0, 0, 0, 0.1] gives
    // 0.1 by 0.1, and [1, 0, 0, 0.1, 0.2] gives 0.1 by 0.2. One size is kept per written point,
    // not per step of the curve.
    if (point.size() > 3) size = {point[3], point.back()};
    shape.sizes.push_back(size);
  }
  return Single(context, Sweep(shape));
}

Node MakeLoft(const ShapeContext& context) {
  const Fields& fields = context.fields;
  const Vec3 steps = glm::max(fields.Point("steps", Vec3{4}), 1.F);
  const LoftShape shape{.sections = fields.Sections("loft"),
                        .creases = fields.Indices("creases"),
                        .breaks = fields.Indices("breaks"),
                        .steps_along = static_cast<int>(steps.x),
                        .steps_across = static_cast<int>(steps.y),
                        .closed = fields.Flag("closed"),
                        .symmetric = fields.Flag("symmetric"),
                        .caps = fields.Flag("caps")};
  // A letter a cell: '-' is the part's own material and '.' a hole.
  const std::vector<std::string> cells = fields.Texts("cells");
  const auto letter_at = [&](std::size_t section, std::size_t point) {
    // Cells that the text does not reach count as '-', so rows may be short and "cells" may be
    // left out.
    return section < cells.size() && point < cells[section].size() ? cells[section][point] : '-';
  };
  std::set<char> letters{'-'};
  for (const std::string& row : cells) letters.insert(row.begin(), row.end());
  // Each pass below keeps only the cells of its own letter, so without a pass for '.' those cells
  // stay empty.
  letters.erase('.');

  Node node;
  for (const char letter : letters) {
    Mesh mesh =
        Loft(shape, [&](int section, int point) { return letter_at(section, point) == letter; });
    if (fields.Flag("flip")) mesh.Flip();
    node.Add(letter == '-' ? context.material : Fields{fields.Raw("legend")}.Text({letter}), mesh);
  }
  if (fields.Has("thickness")) {
    // Built from the surfaces of all letters joined together, so it has to follow the loop.
    node.Add(fields.Text("lining", context.material),
             Lining(node.Flatten(), fields.Number("thickness")));
  }
  return node;
}

Node MakeExtrusion(const ShapeContext& context) {
  const Fields& fields = context.fields;
  const Curve outline = ReadCurve(fields, "extrude", true);
  return Single(context, Viewed(fields, Extrude(outline, ReadStyle(fields))));
}

Node MakePanel(const ShapeContext& context) {
  const Fields& fields = context.fields;
  return Single(context, Panel(ReadCurve(fields, "panel", true), fields.Point("facing", {1, 0, 0}),
                               fields.Number("crown", 0), ReadStyle(fields)));
}

Node MakeDecal(const ShapeContext& context) {
  const Fields& fields = context.fields;
  // The outline is drawn in the view's space, so the parts beneath are brought there by the
  // inverse, and Viewed takes the result back. With "side", a model point (1, 2, 3) is met at (3,
  // 2, 1).
  Mesh target = context.earlier.Flatten();
  target.Transform(glm::inverse(ReadView(fields)));
  const Curve outline = ReadCurve(fields, "decal", true);
  return Single(context,
                Viewed(fields, Decal(outline, target, fields.Number("lift"), ReadStyle(fields))));
}

// A part with several of these keys gets all their shapes, merged in this order.
constexpr std::array kShapeKinds{
    ShapeKind{"box", MakeBox},           ShapeKind{"lathe", MakeLathe},
    ShapeKind{"sweep", MakeSweep},       ShapeKind{"loft", MakeLoft},
    ShapeKind{"extrude", MakeExtrusion}, ShapeKind{"panel", MakePanel},
    ShapeKind{"decal", MakeDecal},       ShapeKind{"coachwork", MakeCoachwork},
};

}  // namespace

std::span<const ShapeKind> ShapeKinds() { return kShapeKinds; }

}  // namespace motorhum::shapes
