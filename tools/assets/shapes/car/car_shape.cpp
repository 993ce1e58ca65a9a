#include "assets/shapes/car/car_shape.h"

#include <array>
#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "assets/shapes/car/car_fields.h"

namespace motorhum::shapes {
namespace {

constexpr float kLiningDepth = 0.016F;
constexpr float kLiveryWidth = 2.2F;  // A livery is wrapped over the car from side to side.

// What lies low or looks down sees less of the sky. Baking that in brings out a flank's form.
float SkyShare(Vec3 position, Vec3 normal) {
  return glm::mix(0.62F, 1.F, glm::smoothstep(0.05F, 0.65F, position.y)) *
         glm::mix(0.5F, 1.F, glm::smoothstep(-0.35F, 0.3F, normal.y));
}

// Makes a half whole, in centimetres, with a vertex for all the facets that agree on it.
Node ToNode(Shell half, const std::string& name = {}) {
  Node node;
  node.name = name;
  std::map<std::string, std::map<std::array<long, 6>, std::uint32_t>> known;
  for (const Facet& facet : half.AddMirrorImage().facets()) {
    Mesh& mesh = node.surfaces[facet.material];
    std::vector<std::uint32_t> corners;
    for (const auto& [position, normal, light] : facet.points) {
      std::array<long, 6> key{};
      for (int axis = 0; axis < 3; ++axis) {
        key[axis] = std::lround(position[axis] * 5e4F);
        key[axis + 3] = std::lround(normal[axis] * 200);
      }
      const auto [entry, is_new] = known[facet.material].try_emplace(key, mesh.vertices.size());
      if (is_new) {
        mesh.Add({position / kCentimetre,
                  Unit(normal),
                  {position.x / kLiveryWidth + 0.5F, 0.5F},
                  Vec3{facet.material == "body" || facet.material == "stripes"
                           ? light * SkyShare(position, normal)
                           : 1}});
      }
      corners.push_back(entry->second);
    }
    for (size_t i = 2; i < corners.size(); ++i) {
      mesh.AddTriangle(corners[0], corners[i - 1], corners[i]);
    }
  }
  return node;
}

void AddSwitchable(Node& parent, const std::string& name, const Shell& half) {
  if (half.facets().empty()) return;
  Node child = ToNode(half, name);
  child.optional = true;
  parent.AddChild(std::move(child));
}

// The pillars and the roof, as they are seen through the glass.
Shell LiningOf(const Shell& cabin) {
  Shell lining;
  for (const Facet& facet : cabin.facets()) {
    if (facet.material == "body") lining.Add(facet);
  }
  return lining.Lift(-kLiningDepth).TurnInsideOut().Paint("cabin");
}

}  // namespace

Node MakeCoachwork(const ShapeContext& context) {
  const Fields& fields = context.fields;
  const BodyDesign body_design = ReadBody(fields.Raw("coachwork"), fields.Raw("axles"));
  const CabinDesign cabin_design = ReadCabin(fields.Raw("cabin"));
  const Body body(body_design);
  const Cabin cabin(cabin_design, body);

  Shell chassis;
  Coachwork coachwork;
  coachwork.panels = body.Build(chassis);
  chassis.Add(cabin.Tub(coachwork.panels.Cut(cabin.Footprint())));
  const Shell greenhouse = cabin.Build();
  chassis.Add(LiningOf(greenhouse));
  coachwork.panels.Add(greenhouse);

  Node car = ToNode(chassis);
  const std::vector<Mark> shared = ReadMarks(fields.Raw("marks"), body_design);
  nlohmann::json variants = fields.Raw("variants");
  if (variants.empty()) variants["body"] = nlohmann::json::array();
  for (const auto& [name, own_marks] : variants.items()) {
    std::vector<Mark> marks = ReadMarks(own_marks, body_design);
    marks.insert(marks.end(), shared.begin(), shared.end());
    Coachwork variant = coachwork;
    ApplyMarks(marks, variant);
    Node panels = ToNode(variant.panels, name);
    AddSwitchable(panels, "stripes-" + name, variant.stripes);
    if (car.children.empty()) {  // Variants share their lamps.
      AddSwitchable(car, "headlamps", variant.headlamps);
      AddSwitchable(car, "taillamps", variant.taillamps);
    }
    car.AddChild(std::move(panels));
  }
  return car;
}

}  // namespace motorhum::shapes
