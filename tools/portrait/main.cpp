// motorhum-portrait: draws a model from one or several sides into a PNG, without a window.
#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "platform/base/asset_paths.h"
#include "platform/base/log.h"
#include "platform/base/whole_file.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/compose_shot.h"
#include "platform/graphics/light.h"
#include "platform/graphics/model_instance.h"
#include "platform/graphics/particle_system.h"
#include "platform/render/gl_context.h"
#include "platform/render/scene_renderer.h"
#include "platform/scene/world.h"
#include "scenes/vehicle/model_parts.h"

namespace motorhum {
namespace {

struct Options {
  std::filesystem::path model;
  std::filesystem::path out;
  std::vector<std::string> views;
  float yaw = 35;
  float pitch = 10;
  std::optional<float> field_of_view;
  float zoom = 1;
  std::vector<float> target;
  std::string place;
  std::vector<int> size{960, 540};
  int columns = 0;
  bool clay = false;
  bool flame = false;
  std::vector<std::string> hidden;
  std::vector<std::string> shown;
};

struct Angle {
  std::string_view name;
  float yaw;
  float pitch;
  float field_of_view;  // narrow for the views that show proportions
};

constexpr float kUsualFieldOfView = 26;
constexpr Angle kAngles[] = {{"front", 0, 2, 8},
                             {"front-quarter", 38, 10, kUsualFieldOfView},
                             {"side", 90, 1.5F, 6},
                             {"rear-quarter", 142, 12, kUsualFieldOfView},
                             {"rear", 180, 2, 8},
                             {"right", -90, 1.5F, 6},
                             {"right-rear-quarter", -142, 12, kUsualFieldOfView},
                             {"top", 90, 89.9F, 6}};

Object& Node(const ModelInstance& vehicle, std::string_view name) {
  Object* node = vehicle.object().Find(name);
  if (!node) throw std::runtime_error(fmt::format("The model has no node \"{}\"", name));
  return *node;
}

// Keeps dark parts dark, so that glass and tyres still outline the shape.
void TurnToClay(std::vector<Material>& materials) {
  for (Material& material : materials) {
    const Color& color = material.color;
    const bool painted = material.name == "body" || material.name == "stripes";
    const float grey = painted ? 0.66F : 0.22F + 0.5F * std::max({color.r, color.g, color.b});
    material = {.color = {grey, grey, grey, color.a},
                .roughness = 0.55F,
                .transparent = material.transparent,
                .double_sided = material.double_sided};
  }
}

void Backfire(const ModelInstance& vehicle) {
  constexpr int kFramesToFullLength = 6;
  for (int i = 0; Object* tip = vehicle.object().Find(fmt::format("exhaust-tip-{}", i)); ++i) {
    tip->Add<ParticleSystem>(ParticleEffect::Flame()).Play();
    Object& flash = tip->AddChild("flash");
    flash.transform().position.z = 0.35F;
    flash.Add<Light>(Light::Beam{.color = {1, 0.55F, 0.2F}, .intensity = 1.5F, .range = 4});
  }
  for (int frame = 0; frame < kFramesToFullLength; ++frame) vehicle.world().Step();
}

Viewpoint ViewpointFor(const std::string& view, const Options& options,
                       const ModelInstance& vehicle) {
  Angle angle{"", options.yaw, options.pitch, kUsualFieldOfView};
  if (const auto* known = std::ranges::find(kAngles, view, &Angle::name);
      known != std::end(kAngles)) {
    angle = *known;
    if (!options.place.empty()) angle.field_of_view = kUsualFieldOfView;  // to stay inside it
  } else if (!view.empty()) {
    return {Node(vehicle, view).transform().WorldMatrix(), options.field_of_view.value_or(40)};
  }
  constexpr float kShare = 0.86F;
  const std::vector<Vec3> points = vehicle.Pose().ShownPoints();
  Viewpoint viewpoint = Viewpoint::Framing(
      points, {angle.yaw, angle.pitch, options.field_of_view.value_or(angle.field_of_view)},
      Size{options.size[0], options.size[1]}.aspect(), kShare);

  // Zooming walks towards the target, which by default is what the middle of the picture shows.
  const Vec3 eye = viewpoint.to_world[3];
  const Vec3 back = viewpoint.to_world[2];
  const float distance = glm::dot(eye - vehicle.model().bounds.center(), back);
  const std::vector<float>& at = options.target;
  const Vec3 target = at.empty() ? eye - back * distance : Vec3{at[0], at[1], at[2]};
  viewpoint.to_world[3] = {target + back * distance / options.zoom, 1};
  return viewpoint;
}

// The app's depths suit a model in metres. A model in other units gets them scaled, in the same
// ratio, until it lies between them: in millimetres its far side would lie past the far plane, and
// in kilometres all of it before the near one. A view from within the model moves them only out.
// The depths are in the viewpoint's own units, which a camera node's scale changes.
void ReachRound(const Bounds& bounds, Viewpoint& viewpoint) {
  const float unit = glm::length(Vec3{viewpoint.to_world[0]});
  const float distance = glm::distance(Vec3{viewpoint.to_world[3]}, bounds.center()) / unit;
  const float radius = glm::length(bounds.size()) / 2 / unit;
  const float near_side = distance - radius;  // 0 or less with the eye inside the model's sphere
  float scale = 1;
  if (distance + radius > viewpoint.farthest) {
    scale = (distance + radius) / viewpoint.farthest;
  } else if (near_side > 0 && near_side < viewpoint.nearest) {
    scale = near_side / viewpoint.nearest;
  }
  viewpoint.nearest *= scale;
  viewpoint.farthest *= scale;
}

void Paste(const Bitmap& tile, int column, int row, Bitmap& sheet) {
  const int line = tile.size.width * Bitmap::kChannels;
  for (int y = 0; y < tile.size.height; ++y) {
    const int start = (row * tile.size.height + y) * sheet.size.width + column * tile.size.width;
    std::copy_n(&tile.pixels[y * line], line, &sheet.pixels[start * Bitmap::kChannels]);
  }
}

// Before anything is drawn: throws std::runtime_error, naming the file, for a model that is no
// file, and for a picture that could not be written as asked.
void CheckFiles(const Options& options) {
  CheckOutputName(options.out, "the picture", "a PNG", ".png");
  std::error_code ignored;
  const std::string& model = options.model.string();
  if (!exists(symlink_status(options.model, ignored))) {
    throw std::runtime_error(fmt::format("{}: there is no such file", model));
  }
  if (is_directory(options.model, ignored)) {
    throw std::runtime_error(fmt::format("{}: it is a folder, not a .glb file", model));
  }
  // What the app would not read whatever its name, such as a fifo, and in the app's words.
  if (const auto why = AssetPaths::NoFile(options.model)) {
    throw std::runtime_error(fmt::format("{}: {}", model, *why));
  }
}

// The model is read as the app reads a user's model of the file's name, and warned of in the same
// words: the picture frames it whole whatever its size, so only a warning tells that the app will
// not.
// Returns the exit code: 1 when the model cannot be read, and nothing is drawn.
int Portray(Options options) {
  CheckFiles(options);
  World world;
  world.models().InspectWith(LackingParts);
  // A file that the app would not read for its name is drawn all the same.
  AssetPaths{}.ReadsAsModel(options.model);
  const auto model = world.models().LoadFile(options.model.stem().string(), options.model);
  if (model->nodes.empty()) return 1;  // and the warning says why
  auto& vehicle = world.AddObject("vehicle").Add<ModelInstance>(model);
  for (const std::string_view name : Model::kAlternatives)
    SetShown(vehicle.object().Find(name), false);
  for (const std::string& name : options.hidden) Node(vehicle, name).Hide();
  for (const std::string& name : options.shown) Node(vehicle, name).Show();
  if (!options.place.empty()) {
    Object& place = world.AddObject("place");
    const std::filesystem::path beside = options.model.parent_path() / (options.place + ".glb");
    place.Add<ModelInstance>(exists(beside) ? world.models().LoadFile(options.place, beside)
                                            : world.models().Load(options.place));
    place.Add<Environment>(options.place);
  }
  world.AddObject("camera").Add<Camera>();
  if (options.flame) Backfire(vehicle);
  Shot shot = ComposeShot(world).value();
  if (options.clay) TurnToClay(shot.models.front().materials);

  if (options.views.empty()) options.views.emplace_back();
  const int count = static_cast<int>(options.views.size());
  const int columns = std::min(options.columns > 0 ? options.columns : 2, count);
  const Size tile{options.size[0], options.size[1]};
  Bitmap sheet{{tile.width * columns, tile.height * ((count + columns - 1) / columns)}};
  sheet.pixels.resize(sheet.size.width * sheet.size.height * Bitmap::kChannels);

  const GlContext context;
  SceneRenderer renderer;
  const RenderTarget target(tile, {});
  for (int i = 0; i < count; ++i) {
    shot.viewpoint = ViewpointFor(options.views[i], options, vehicle);
    ReachRound(vehicle.model().bounds, shot.viewpoint);
    renderer.Draw(shot, target.surface());
    Paste(target.surface().Read(), i % columns, i / columns, sheet);
  }
  WritePng(sheet, options.out);
  return 0;
}

void Describe(CLI::App& app, Options& options) {
  std::string angles;
  for (const Angle& angle : kAngles) angles += fmt::format("{}, ", angle.name);
  app.add_option("model", options.model, "The .glb file")->required();
  app.add_option("out", options.out, "The PNG to write")->required();
  app.add_option("--views", options.views, "Any of " + angles + "or a camera node's name")
      ->delimiter(',');
  app.add_option("--yaw", options.yaw, "Without --views: 0 faces the nose, 90 the left side");
  app.add_option("--pitch", options.pitch, "Without --views: degrees above the ground");
  app.add_option("--fov", options.field_of_view, "Vertical field of view")
      ->check(CLI::Range(1, 120));
  app.add_option("--zoom", options.zoom, "1 shows the whole model")->check(CLI::PositiveNumber);
  app.add_option("--target", options.target, "The point to look at: X,Y,Z")
      ->delimiter(',')
      ->expected(3);
  app.add_option("--place", options.place, "In place of a plain studio")
      ->check(CLI::IsMember({"garage", "road", "tunnel"}));
  app.add_option("--size", options.size, "Of one view: WIDTHxHEIGHT")
      ->delimiter('x')
      ->expected(2)
      ->check(CLI::Range(16, 4096));
  app.add_option("--columns", options.columns, "Views side by side (2)");
  app.add_flag("--clay", options.clay, "Take the paint away");
  app.add_flag("--flame", options.flame, "Catch a backfire at each exhaust tip");
  app.add_option("--hide", options.hidden, "Nodes to hide")->delimiter(',');
  app.add_option("--show", options.shown, "Nodes to show: silencer-1, silencer-2 or body-gt350")
      ->delimiter(',');
}

}  // namespace
}  // namespace motorhum

int main(int argc, char** argv) try {
  CLI::App app{
      "Draws a model into a PNG, and warns of it as the app would; exits 1 if it cannot be read.",
      "motorhum-portrait"};
  app.set_version_flag("--version", "motorhum-portrait " MOTORHUM_VERSION);
  motorhum::Options options;
  motorhum::Describe(app, options);
  CLI11_PARSE(app, argc, argv);
  return motorhum::Portray(options);
} catch (const std::exception& error) {
  motorhum::log::Error("{}", error.what());
  return 1;
}
