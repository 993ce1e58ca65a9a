/*
 * Compares a model with a table of the parts that scenes ask for by name, and words what is
 * missing as one sentence. LackingParts picks the table by the model's name, Has tests each entry
 * that applies, and Listed groups the missing ones by noun. Entries that spoil the same thing
 * share the same `without` text, so the sentence gives that effect once.
 */
#include "scenes/vehicle/model_parts.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "scenes/vehicle/vehicles.h"

namespace motorhum {
namespace {

enum class Kind {
  kMaterial,
  kNode,      // found by its exact name
  kNodeLike,  // by the start of its name, as the stage collects lamps, silencers and pipes
  kImage,
};

// One thing to look for. `kind` decides where `name` is looked up and whether it must match in
// full, and `needed_by` leaves out vehicles that do without the part.
struct Part {
  Kind kind;
  std::string_view name;
  bool (*needed_by)(const Vehicle&);
  std::string_view without;  // what will not work
};

bool Every(const Vehicle& /*vehicle*/) { return true; }
bool Bike(const Vehicle& vehicle) { return vehicle.is_bike(); }
bool DragBike(const Vehicle& vehicle) { return vehicle.tag == kDragBike; }
bool ConsoleView(const Vehicle& vehicle) { return vehicle.features.console_view; }
bool Needle(const Vehicle& vehicle) { return !vehicle.cast.needle.empty(); }
bool Stripes(const Vehicle& vehicle) { return vehicle.features.stripes; }
bool TwoBodies(const Vehicle& vehicle) { return vehicle.tag == "Mustang"; }
bool Liveries(const Vehicle& vehicle) { return vehicle.features.liveries; }

// The order here is the order of names and effects in the message. Entries with one effect must
// spell `without` alike, since it is compared as text: with both lamp entries missing, "lamps
// always lit" is said once.
constexpr Part kVehicleParts[] = {
    {Kind::kMaterial, "body", Every, "no paint"},
    {Kind::kMaterial, "stripes", Stripes, "stripes unpainted"},
    {Kind::kNodeLike, "headlamps", Every, "lamps always lit"},
    {Kind::kNodeLike, "taillamps", Every, "lamps always lit"},
    {Kind::kNodeLike, "exhaust-tip-", Every, "pops at the middle of the vehicle"},
    {Kind::kNodeLike, "silencer-0", Bike, "one look for every exhaust"},
    {Kind::kNodeLike, "silencer-1", Bike, "one look for every exhaust"},
    {Kind::kNodeLike, "silencer-2", Bike, "one look for every exhaust"},
    {Kind::kNode, "wheel-front", DragBike, "wheels still in the drag race"},
    {Kind::kNode, "wheel-rear", DragBike, "wheels still in the drag race"},
    {Kind::kNode, "console-camera", ConsoleView, "console view from the middle of the vehicle"},
    {Kind::kNode, "console-screen", ConsoleView, "console display out of place"},
    {Kind::kNode, "needle", Needle, "needle still"},
    {Kind::kNodeLike, "body-gt500", TwoBodies, "one look for both bodies"},
    {Kind::kNodeLike, "body-gt350", TwoBodies, "one look for both bodies"},
    {Kind::kNodeLike, "stripes", Stripes, "stripes always shown"},
    {Kind::kImage, "livery-0", Liveries, "liveries plain white"},
    {Kind::kImage, "livery-1", Liveries, "liveries plain white"},
    {Kind::kImage, "livery-2", Liveries, "liveries plain white"},
};

// Those that are drawn as places; what they lack, the vehicles need not have.
constexpr std::string_view kPlaces[] = {"garage",     "road",        "tunnel",       "drag-strip",
                                        "drag-hall",  "drag-tunnel", "drag-horizon", "drag-stands",
                                        "drag-start", "drag-finish"};
// `needed_by` is filled in but not called for places, as LackingParts has no vehicle to pass it.
constexpr Part kPlaceParts[] = {
    {Kind::kMaterial, Model::kFloor, Every, "no mirrored floor, and lit as a vehicle"},
};

// True as soon as one match is found. A kNodeLike name is a prefix, so "headlamps" is met by a
// node called "headlamps-left", while a kNode name such as "needle" must match in full.
bool Has(const Model& model, const Part& part) {
  switch (part.kind) {
    case Kind::kMaterial:
      return std::ranges::count(model.materials, part.name, &Material::name) > 0;
    case Kind::kNode:
      return model.FindNode(part.name) != nullptr;
    case Kind::kNodeLike:
      return std::ranges::any_of(
          model.nodes, [&](const Model::Node& node) { return node.name.starts_with(part.name); });
    case Kind::kImage:
      return model.FindImage(part.name) != nullptr;
  }
  // The switch covers every Kind, so this is reached only by a value outside the enum.
  return false;
}

// "exhaust-tip-" is asked for as its first one.
std::string Shown(std::string_view name) {
  return name.ends_with('-') ? fmt::format("{}0", name) : std::string(name);
}

// The noun that a part is listed under.
std::string_view Noun(Kind kind) {
  switch (kind) {
    case Kind::kMaterial:
      return "material";
    case Kind::kNode:
    case Kind::kNodeLike:
      return "node";
    case Kind::kImage:
      return "image";
  }
  return "";
}

// "the material body and the nodes headlamps, taillamps"
std::string Listed(const std::vector<const Part*>& parts) {
  // One phrase for each noun that has something missing, in the order material, node, image,
  // whatever the order of `parts`. The nouns must be spelt as Noun returns them, or their parts
  // would drop out of the sentence.
  std::vector<std::string> groups;
  for (const std::string_view noun : {"material", "node", "image"}) {
    std::vector<std::string> names;
    for (const Part* part : parts) {
      if (Noun(part->kind) == noun) names.push_back(Shown(part->name));
    }
    if (names.empty()) continue;
    groups.push_back(
        fmt::format("the {}{} {}", noun, names.size() > 1 ? "s" : "", fmt::join(names, ", ")));
  }
  return fmt::format("{}", fmt::join(groups, " and "));
}

}  // namespace

// A name that is neither a place nor a vehicle's tag has nothing looked for, so it gives an empty
// string, just as a complete model does.
std::string LackingParts(std::string_view name, const Model& model) {
  // These point into the constant tables above, so they outlive the lambda that collects them.
  std::vector<const Part*> lacking;
  const auto look_for = [&](std::span<const Part> parts, const Vehicle* vehicle) {
    for (const Part& part : parts) {
      if ((!vehicle || part.needed_by(*vehicle)) && !Has(model, part)) lacking.push_back(&part);
    }
  };
  if (std::ranges::count(kPlaces, name) > 0) {
    look_for(kPlaceParts, nullptr);
  } else {
    // Kept in a local so that the vehicle found in it can be pointed to while its parts are
    // checked.
    const auto vehicles = AllVehicles();
    const auto vehicle = std::ranges::find(vehicles, name, &Vehicle::tag);
    if (vehicle != vehicles.end()) look_for(kVehicleParts, &*vehicle);
  }
  if (lacking.empty()) return {};

  std::vector<std::string_view> effects;
  for (const Part* part : lacking) {
    if (std::ranges::count(effects, part->without) == 0) effects.push_back(part->without);
  }
  // Without "body", "headlamps" and "taillamps" this reads "it lacks the material body and the
  // nodes headlamps, taillamps; without them: no paint, lamps always lit". The choice of "them" or
  // "it" counts parts, not effects.
  return fmt::format("it lacks {}; without {}: {}", Listed(lacking),
                     lacking.size() > 1 ? "them" : "it", fmt::join(effects, ", "));
}

}  // namespace motorhum
