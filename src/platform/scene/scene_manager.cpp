/*
 * Keeps the known scenes and switches between them. A direct Load and a background load that has
 * used up its preloads both end in `requested_`, and Step alone acts on it: it clears the old
 * scene, then builds the new one. Definitions sit behind pointers, so registering more scenes
 * leaves the addresses in `current_`, `requested_` and the loads valid.
 */
#include "platform/scene/scene_manager.h"

#include <algorithm>
#include <utility>

#include "platform/base/guard.h"
#include "platform/scene/world.h"

namespace motorhum {

float BackgroundLoad::progress() const {
  if (done_) return 1;
  const std::size_t steps = scene_.preloads.size();
  // With 1 of 3 preloads taken this gives 0.9 * 1 / 3 = 0.3. The equality also catches a scene
  // without preloads, which would divide zero by zero.
  return steps_taken_ == steps ? kReady : kReady * steps_taken_ / steps;
}

void SceneManager::Register(SceneDefinition scene) {
  scenes_.push_back(std::make_unique<SceneDefinition>(std::move(scene)));
}

bool SceneManager::Load(std::string_view name) {
  const SceneDefinition* scene = FindOrReport(name);
  // The last request before the change wins, and an unknown name leaves an earlier request
  // standing.
  if (scene) requested_ = scene;
  return scene != nullptr;
}

bool SceneManager::Load(int build_index) {
  if (build_index >= 0 && build_index < std::ssize(build_list_)) {
    return Load(build_list_[build_index]);
  }
  log::Error("no scene has the build index {}", build_index);
  return false;
}

std::shared_ptr<BackgroundLoad> SceneManager::LoadInBackground(std::string_view name) {
  const SceneDefinition* scene = FindOrReport(name);
  return scene ? loads_.emplace_back(std::make_shared<BackgroundLoad>(*scene)) : nullptr;
}

bool SceneManager::leaving() const {
  return requested_ != nullptr ||
         std::ranges::any_of(loads_, [](const auto& load) { return load->allow_activation; });
}

std::vector<std::string> SceneManager::Names() const {
  std::vector<std::string> names;
  names.reserve(scenes_.size());
  for (const auto& scene : scenes_) names.push_back(scene->name);
  return names;
}

void SceneManager::Step() {
  // Loads go first, so one that becomes a request here is carried out in the same step. With two
  // preloads, steps 1 and 2 run them and step 3 changes the scene.
  for (const auto& load : loads_) Advance(*load);
  if (!requested_) return;

  // Loads that the old scene still held back go with it.
  loads_.clear();
  world_.ClearScene();
  // Emptied before `build` runs, so that a Load made inside `build` is kept for the next frame.
  current_ = std::exchange(requested_, nullptr);
  ++visit_;
  Guarded(current_->name, current_->build);
}

void SceneManager::Advance(BackgroundLoad& load) {
  const SceneDefinition& scene = load.scene_;
  if (load.steps_taken_ < scene.preloads.size()) {
    // The count moves on before the preload runs, so each is tried once, whatever comes of it.
    Guarded(scene.name, scene.preloads[load.steps_taken_++]);
  } else if (load.allow_activation && !requested_) {
    // Points at the definition, not the load, and so outlasts the clearing of `loads_`.
    requested_ = &scene;
    load.done_ = true;
  }
}

const SceneDefinition* SceneManager::Find(std::string_view name) const {
  for (const auto& scene : scenes_) {
    if (scene->name == name) return scene.get();
  }
  return nullptr;
}

const SceneDefinition* SceneManager::FindOrReport(std::string_view name) const {
  const SceneDefinition* scene = Find(name);
  if (!scene) log::Error("no scene is named \"{}\"", name);
  return scene;
}

}  // namespace motorhum
