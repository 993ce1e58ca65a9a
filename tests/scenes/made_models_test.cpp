// The models that the build made, held to docs/models.md.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/base/asset_paths.h"
#include "platform/graphics/model.h"
#include "scenes/vehicle/model_parts.h"
#include "scenes/vehicle/vehicles.h"

namespace motorhum {
namespace {

// Held against what is shown at first, so alternatives that start hidden add nothing.
constexpr std::size_t kMostTriangles = 60'000;

Model Made(std::string_view name) {
  return ReadModel(AssetPaths::MadeFolder() / "models" / fmt::format("{}.glb", name));
}

bool IsShownAtFirst(const Model& model, const Model::Node& node) {
  // A node is hidden along with its parents, so the search climbs towards the root and stops at
  // the first name among the alternatives.
  if (std::ranges::count(Model::kAlternatives, node.name) > 0) return false;
  return !node.parent || IsShownAtFirst(model, model.nodes[*node.parent]);
}

std::size_t ShownTriangles(const Model& model) {
  std::size_t count = 0;
  for (const Model::Node& node : model.nodes) {
    if (!IsShownAtFirst(model, node)) continue;
    // Three indices make one triangle.
    for (const Model::Primitive& primitive : node.primitives) count += primitive.indices.size() / 3;
  }
  return count;
}

// Of the front half when `end` is 1, of the rear half when it is -1.
float LowestPoint(const Model& model, float end) {
  Bounds half;
  for (const Model::Node& node : model.nodes) {
    for (const Model::Primitive& primitive : node.primitives) {
      for (const Model::Vertex& vertex : primitive.vertices) {
        // Positions are relative to their node, so without this step a wheel would be measured
        // from its own origin and not from the ground.
        const Vec3 point = node.to_model * Vec4{vertex.position, 1};
        // The front is towards +z, and an end of -1 turns the same test to the rear. A point at
        // exactly z = 0 belongs to neither half.
        if (point.z * end > 0) half.Include(point);
      }
    }
  }
  return half.min.y;
}

TEST(MadeModels, EachVehicleHasWhatItsSceneTouchesAndStandsOnTheGround) {
  for (const Vehicle& vehicle : AllVehicles()) {
    SCOPED_TRACE(vehicle.tag);
    const Model model = Made(vehicle.tag);
    // The text names what is missing, so an empty one means that the model has it all.
    EXPECT_EQ(LackingParts(vehicle.tag, model), "");
    for (const char* wheel : {"wheel-front", "wheel-rear"}) {
      EXPECT_EQ(model.FindNode(wheel) != nullptr, vehicle.is_bike()) << wheel;
    }
    EXPECT_EQ(std::ranges::count(model.materials, "body", &Material::name), 1);
    // Runs three times for a vehicle with liveries and not at all for the others.
    for (int i = 0; vehicle.features.liveries && i < 3; ++i) {
      EXPECT_NE(model.FindImage(fmt::format("livery-{}", i)), nullptr) << i;
    }
    EXPECT_LE(ShownTriangles(model), kMostTriangles);
    // The halves are measured apart, so a vehicle with one end in the air fails; a single lowest
    // point would let it pass.
    EXPECT_NEAR(LowestPoint(model, 1), 0, 0.004);
    EXPECT_NEAR(LowestPoint(model, -1), 0, 0.004);
  }
}

// What the scenes reach for in each vehicle's model, written out here rather than taken from the
// app's own list of parts, so that a part dropped from that list still fails.
struct Carries {
  std::string_view tag;
  std::vector<std::string_view> nodes;  // besides those that every car, or every bike, carries
  // A row that gives materials replaces this list and does not add to it, so Mustang and Hellcat
  // repeat body.
  std::vector<std::string_view> materials = {"body"};
  std::vector<std::string_view> images = {};
};

// Defined ahead of the rows, which copy it at program start, in the order of definition.
const std::vector<std::string_view> kConsole = {"console-camera", "console-screen"};
const std::vector<std::string_view> kConsoleAndNeedle = {"console-camera", "console-screen",
                                                         "needle"};

const Carries kCars[] = {
    {"S1000RR", kConsole},
    {"Mustang", {"body-gt500", "body-gt350"}, {"body", "stripes"}},
    {"GTRR34", {}},
    {"GTRR35", {}},
    {"CorvetteZR1", kConsole},
    {"Aventador", {}},
    {"Supra", {}},
    {"Ferrari488", {}},
    {"Hellcat", {}, {"body"}, {"livery-0", "livery-1", "livery-2"}},
    {"Alto", {}},
};
const Carries kBikes[] = {
    {"ZX10", kConsole},
    {"ZX25", kConsoleAndNeedle},
    {"H2", kConsoleAndNeedle},
    {"STriple", kConsoleAndNeedle},
    {"CB400", {}},
    {"Ninja250", kConsole},
    {"Jawa", {}},
    {"Vespa", {}},
};

// Takes the first list by value, so appending leaves the caller's own list as it was.
std::vector<std::string_view> Joined(std::vector<std::string_view> first,
                                     const std::vector<std::string_view>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Looks at direct children alone, matching the parent's whole name but just the beginning of the
// child's.
bool HasChildNamedLike(const Model& model, std::string_view parent, std::string_view prefix) {
  return std::ranges::any_of(model.nodes, [&](const Model::Node& node) {
    return node.name.starts_with(prefix) && node.parent && model.nodes[*node.parent].name == parent;
  });
}

TEST(MadeModels, EachVehicleCarriesThePartsThatItsScenesReachFor) {
  const std::vector<std::string_view> every = {"headlamps", "taillamps", "exhaust-tip-0"};
  const std::vector<std::string_view> bike = {"silencer-0", "silencer-1", "silencer-2",
                                              "wheel-front", "wheel-rear"};
  // Gathers the tags of the rows for the comparison at the end, which fails for a vehicle without
  // a row, a row without a vehicle or a tag listed twice.
  std::vector<std::string_view> listed;
  const auto check = [&](const Carries& row, const std::vector<std::string_view>& kind) {
    SCOPED_TRACE(row.tag);
    listed.push_back(row.tag);
    const Model model = Made(row.tag);
    for (const std::string_view node : Joined(Joined(every, kind), row.nodes)) {
      EXPECT_NE(model.FindNode(node), nullptr) << node;
    }
    for (const std::string_view material : row.materials) {
      // A second material of the same name fails just as a missing one does.
      EXPECT_EQ(std::ranges::count(model.materials, material, &Material::name), 1) << material;
    }
    for (const std::string_view image : row.images) {
      EXPECT_NE(model.FindImage(image), nullptr) << image;
    }
  };
  for (const Carries& car : kCars) check(car, {});
  for (const Carries& bike_row : kBikes) check(bike_row, bike);

  // The painter shows and hides the stripes of each body with it.
  const Model mustang = Made("Mustang");
  for (const char* body : {"body-gt500", "body-gt350"}) {
    EXPECT_TRUE(HasChildNamedLike(mustang, body, "stripes")) << body;
  }
  std::vector<std::string_view> tags;
  for (const Vehicle& vehicle : AllVehicles()) tags.push_back(vehicle.tag);
  // Both lists are sorted, so the rows may stand in any order.
  std::ranges::sort(tags);
  std::ranges::sort(listed);
  EXPECT_EQ(listed, tags);
}

TEST(MadeModels, EachSilencerHasATipThatPointsBackwards) {
  for (const Vehicle& bike : Bikes()) {
    const Model model = Made(bike.tag);
    std::vector<std::string> silencers;
    for (const Model::Node& node : model.nodes) {
      if (node.name != "exhaust-tip-0") continue;
      // A tip without a parent is put down to node 0, whose name then appears in the list.
      silencers.push_back(model.nodes[node.parent.value_or(0)].name);
      // Column 2 is the direction of the tip's own z axis in the model. Straight back is -1, and
      // -0.7 allows about 45 degrees to either side if the node is not scaled.
      EXPECT_LT(node.to_model[2].z, -0.7F) << bike.tag;
    }
    std::ranges::sort(silencers);
    // The names must match one for one, so a silencer with no tip fails, and so does one with two.
    EXPECT_EQ(silencers, (std::vector<std::string>{"silencer-0", "silencer-1", "silencer-2"}))
        << bike.tag;
  }
}

TEST(MadeModels, EachPlaceHasAFloor) {
  for (const char* name : {"garage", "road", "tunnel", "drag-strip", "drag-hall", "drag-tunnel",
                           "drag-horizon", "drag-stands", "drag-start", "drag-finish"}) {
    EXPECT_EQ(LackingParts(name, Made(name)), "") << name;
    EXPECT_TRUE(Made(name).IsPlace()) << name;
  }
}

}  // namespace
}  // namespace motorhum
