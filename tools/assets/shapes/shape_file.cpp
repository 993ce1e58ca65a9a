/*
 * Turns a shape file into a Design: a tree of nodes with their surfaces, materials and images.
 * ReadShapeFile loads the JSON with its includes merged, reads the materials and images, and hands
 * the part list to Builder. Builder recurses through BuildList, BuildCopies and BuildPart, copying
 * the Scope as it descends, so variables and material pass inwards and never back out. Finalize
 * then changes the units, and the optional light and occlusion are baked last. Errors gather
 * context on their way out.
 */
#include "assets/shapes/shape_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>
#include <glm/gtc/color_space.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "assets/shapes/expression.h"
#include "assets/shapes/fields.h"
#include "assets/shapes/lamplight.h"
#include "assets/shapes/occlusion.h"
#include "assets/shapes/shape_table.h"

namespace motorhum::shapes {
namespace {

using Json = nlohmann::json;

constexpr int kDeepestNesting = 64;  // beyond this, something includes or uses itself

// What a part inherits from those round it.
struct Scope {
  Json variables = Json::object();
  std::string material;
  int depth = 0;

  const Json& Variable(const std::string& name) const {
    if (!variables.contains(name)) throw std::runtime_error("\"" + name + "\" has no value");
    return variables.at(name);
  }

  // Works out every string that starts with '='. A lone variable may hold anything.
  Json Resolve(Json value) const {
    if (value.is_structured()) {
      for (Json& item : value) item = Resolve(std::move(item));
    } else if (value.is_string() && value.get_ref<std::string&>().starts_with('=')) {
      const std::string text = value.get<std::string>().substr(1);
      // The value is handed over as it stands, so with size = [1, 2, 3] the string "=size" becomes
      // that array. Variables inside a longer expression have to be numbers.
      if (variables.contains(text)) return variables.at(text);
      return Evaluate(text,
                      [this](const std::string& name) { return Variable(name).get<double>(); });
    }
    return value;
  }
};

// Removes the field as it reads it, so that later steps on the same object, such as Resolve or a
// merge, no longer meet it.
Json Take(Json& object, const std::string& key, Json otherwise = {}) {
  if (!object.contains(key)) return otherwise;
  Json value = std::move(object[key]);
  object.erase(key);
  return value;
}

bool IsTrue(const Json& value) { return value.is_boolean() ? value.get<bool>() : value != 0; }

// A file laid over those that it includes; their parts come before its own.
Json Load(const std::filesystem::path& file, int depth = 0) {
  std::ifstream stream{file};
  if (!stream || depth > kDeepestNesting) throw std::runtime_error("cannot read " + file.string());
  Json own = Json::parse(stream, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  std::vector<Json> layers;
  for (const Json& name : Take(own, "include")) {
    layers.push_back(Load(file.parent_path() / name.get<std::string>(), depth + 1));
  }
  layers.push_back(std::move(own));

  Json merged = Json::object();
  Json parts = Json::array();
  for (Json& layer : layers) {
    // Parts are taken out first because merge_patch replaces arrays whole, and a later layer's
    // list would wipe out the earlier ones. Other fields follow the last layer that sets them, and
    // a null there removes the field.
    for (Json& part : Take(layer, "parts")) parts.push_back(std::move(part));
    merged.merge_patch(layer);
  }
  merged["parts"] = std::move(parts);
  return merged;
}

Finish ReadFinish(const Json& object) {
  const Fields fields{object};
  Finish finish{.color = fields.Rgb("color", Vec3{1}),
                .alpha = fields.Number("alpha", 1),
                .metallic = fields.Number("metallic", 0),
                .roughness = fields.Number("roughness", 0.5F),
                .clearcoat = fields.Number("clearcoat", 0),
                .glow = fields.Rgb("glow", Vec3{0}),
                .glow_strength = fields.Number("glow_strength", 1),
                .double_sided = fields.Flag("double_sided"),
                .image = fields.Text("image")};
  fields.RejectUnread();
  return finish;
}

// One row of pixels: a ground colour, with a stripe between each two shares of its width.
Picture ReadPicture(const Json& object) {
  constexpr int kWidth = 1024;
  const Fields fields{object};
  const std::vector<std::vector<float>> stripes = fields.Rows("stripes");
  Picture picture{.width = kWidth, .height = 1, .rgba = {}};
  for (int x = 0; x < kWidth; ++x) {
    // Sampled at the pixel's centre, so a stripe from 0.25 to 0.5 covers pixels 256 to 511.
    const float u = (float(x) + 0.5F) / kWidth;
    const bool striped = std::ranges::any_of(
        stripes, [u](const auto& stripe) { return stripe.at(0) < u && u < stripe.at(1); });
    const Vec3 color =
        glm::convertLinearToSRGB(fields.Rgb(striped ? "stripe_color" : "color", Vec3{1}));
    for (int channel = 0; channel < 4; ++channel) {
      picture.rgba.push_back(std::uint8_t(std::lround(Vec4{color, 1}[channel] * 255)));
    }
  }
  fields.RejectUnread();
  return picture;
}

Lamplight ReadLamplight(const Fields& fields) {
  Lamplight light{.ambient = fields.Rgb("ambient", Vec3{0})};
  for (const auto& [material, object] : fields.Raw("lamps").items()) {
    const Fields beam{object};
    light.beams[material] = {beam.Rgb("color", Vec3{1}) * beam.Number("strength"),
                             beam.Number("focus", 1)};
    beam.RejectUnread();
  }
  return light;
}

// Scales, turns about x, y and z in that order, points +z at "aim", and moves to "at".
Mat4 ReadPlacement(const Fields& fields) {
  const Vec3 at = fields.Point("at");
  Mat4 matrix = glm::translate(Mat4{1}, at);
  if (fields.Has("aim")) {
    const Vec3 ahead = Unit(fields.Point("aim") - at);
    // When looking almost straight up or down, the y axis would be parallel to the view and give
    // no sideways direction, so z stands in.
    const Vec3 up = std::abs(ahead.y) < 0.999F ? Vec3{0, 1, 0} : Vec3{0, 0, -ahead.y};
    matrix *= glm::mat4_cast(glm::quatLookAtLH(ahead, up));
  }
  matrix *= glm::mat4_cast(Quat{glm::radians(fields.Point("turn"))});
  return glm::scale(matrix, fields.Point("scale", Vec3{1}));
}

template <typename Visit>
void ForEachNode(Node& node, const Visit& visit) {
  visit(node);
  for (Node& child : node.children) ForEachNode(child, visit);
}

void Tint(Node& root, const Vec3& tint) {
  ForEachNode(root, [&](Node& node) {
    for (auto& [material, mesh] : node.surfaces) {
      for (Vertex& vertex : mesh.vertices) vertex.tint *= tint;
    }
  });
}

// Turns the file's unit into metres, leaving no scale on the nodes, and checks the materials.
void Finalize(Design& design, float unit) {
  ForEachNode(design.root, [&](Node& node) {
    // Scaling the translation here and the vertices below equals scaling the whole model, yet
    // leaves the rotation untouched. With a unit of 0.01, a node at 50 moves to 0.5.
    node.transform[3] *= Vec4{Vec3{unit}, 1};
    for (auto& [material, mesh] : node.surfaces) {
      if (!design.materials.contains(material)) {
        throw std::runtime_error("there is no material \"" + material + "\"");
      }
      mesh.DropUnusedVertices();
      for (Vertex& vertex : mesh.vertices) vertex.position *= unit;
    }
  });
}

class Builder {
 public:
  explicit Builder(Json definitions) : definitions_(std::move(definitions)) {}

  // `earlier` is what a decal at the head of the list lies on.
  Node BuildList(const Json& parts, const Scope& scope, const Node& earlier) const {
    // BuildCopies adds one to the depth for each nested list or use, so a definition that keeps
    // using itself ends up here.
    if (scope.depth > kDeepestNesting) throw std::runtime_error("a part uses itself");
    Node list;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      try {
        list.Merge(BuildCopies(parts.at(i), scope, i == 0 ? earlier : list));
      } catch (const std::exception& error) {
        // Each level puts its own number in front, so a message reads from the outside in, such
        // as: part 2: "wheel" part 1: "width" has no value.
        throw std::runtime_error(fmt::format("part {}: {}", i + 1, error.what()));
      }
    }
    return list;
  }

 private:
  Node BuildCopies(Json part, Scope scope, const Node& earlier) const {
    ++scope.depth;
    // Both are worked out in the enclosing scope, before this part's own "i" or "it" exist. If a
    // part has both, "each" sets the number of copies.
    const Json each = scope.Resolve(Take(part, "each"));
    const Json repeat = scope.Resolve(Take(part, "repeat"));
    if (each.is_null() && repeat.is_null()) return BuildPart(part, scope, earlier);

    Node copies;
    for (int i = 0; i < (each.is_null() ? repeat.get<int>() : int(each.size())); ++i) {
      Scope own = scope;
      own.variables["i"] = i;
      if (!each.is_null()) {
        // An object spreads its fields as variables, and anything else becomes "it". For [{"x":
        // 3}, 7] the first copy sees i = 0 and x = 3, the second i = 1 and it = 7.
        own.variables.update(each.at(i).is_object() ? each.at(i) : Json{{"it", each.at(i)}});
      }
      // Every copy gets the same `earlier`, so a decal among them does not lie on the copies made
      // before it.
      copies.Merge(BuildPart(part, own, earlier));
    }
    return copies;
  }

  Node BuildPart(Json part, Scope scope, const Node& earlier) const {
    const Json condition = scope.Resolve(Take(part, "if", true));
    // Tested before the fields below are worked out, so a part that is switched off may hold
    // expressions without a value, and a definition that uses itself can stop.
    if (!IsTrue(condition)) return {};
    // These values see only the outer variables, not each other.
    scope.variables.update(scope.Resolve(Take(part, "with", Json::object())));
    const Json parts = scope.Resolve(Take(part, "insert"));
    // The nested list has to come out before the rest is resolved, since its strings may need
    // variables that only the inner parts set, such as "i". If both are given, "parts" wins over
    // "insert".
    const Json own_parts = Take(part, "parts", parts);
    const Json resolved = scope.Resolve(std::move(part));
    const Fields fields{resolved};
    scope.material = fields.Text("material", scope.material);

    Node node = fields.Has("use") ? BuildUse(fields.Text("use"), scope, earlier)
                                  : BuildList(own_parts, scope, earlier);
    for (const ShapeKind& kind : ShapeKinds()) {
      if (fields.Has(kind.key)) node.Merge(kind.make({fields, scope.material, earlier}));
    }
    Node placed = Place(std::move(node), fields);
    fields.RejectUnread();
    return placed;
  }

  Node BuildUse(const std::string& name, Scope scope, const Node& earlier) const {
    try {
      if (!definitions_.contains(name)) throw std::runtime_error("is not defined");
      const Json& definition = definitions_.at(name);
      // Defaults go in first and every variable in scope goes over them, not just those of the
      // part's own "with". A default of 8 gives way to a 12 set further out.
      Json variables = definition.value("defaults", Json::object());
      variables.update(scope.variables);
      scope.variables = std::move(variables);
      return BuildList(definition.at("parts"), scope, earlier);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("\"{}\" {}", name, error.what()));
    }
  }

  static Node Place(Node node, const Fields& fields) {
    if (fields.Has("tint")) Tint(node, fields.Rgb("tint", Vec3{1}));
    node.transform = ReadPlacement(fields);
    Node placed;
    if (fields.Has("node")) {
      node.name = fields.Text("node");
      node.optional = fields.Flag("optional");
      placed.AddChild(std::move(node));
    } else {
      placed.Merge(std::move(node));
    }
    if (fields.Flag("mirror")) {
      // The copy is taken after placing, so the position is mirrored too: a part at x = 0.8 gets a
      // twin at x = -0.8.
      Node reflection = placed;
      reflection.transform = MirrorX();
      placed.Merge(std::move(reflection));
    }
    return placed;
  }

  Json definitions_;
};

}  // namespace

Design ReadShapeFile(const std::filesystem::path& file) {
  try {
    Json document = Load(file);
    Design design;
    const Json materials = Take(document, "materials");
    for (const auto& [name, finish] : materials.items())
      design.materials[name] = ReadFinish(finish);

    const Json images = Take(document, "images");
    for (const auto& [name, image] : images.items()) design.images[name] = ReadPicture(image);

    const Scope scope{.variables = Take(document, "with", Json::object())};
    const Builder builder{Take(document, "define")};
    const Fields fields{document};
    design.root = builder.BuildList(fields.Raw("parts"), scope, {});
    design.root.name = file.stem().string();
    // Has to run before the bakes, which then work in metres and on materials known to exist.
    Finalize(design, fields.Number("unit", 1));
    if (fields.Has("lamps")) BakeLamplight(design, ReadLamplight(fields));
    if (fields.Has("occlusion")) BakeOcclusion(design, fields.Number("occlusion"));
    fields.RejectUnread();
    return design;
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.filename().string(), error.what()));
  }
}

}  // namespace motorhum::shapes
