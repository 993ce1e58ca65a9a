// The scenes that the app knows, and the change from one to the next. A change takes place at the
// start of the following frame, so the handler that asked for it can finish.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace motorhum {

class World;

struct SceneDefinition {
  std::string name;
  std::function<void()> build;
  // Warms the caches that `build` draws on. A background load takes one of these a frame, which
  // keeps the loading screen alive and a replay the same on every run.
  std::vector<std::function<void()>> preloads;
};

class BackgroundLoad {
 public:
  static constexpr float kReady = 0.9F;  // the progress of a scene that waits for its activation

  explicit BackgroundLoad(const SceneDefinition& scene) : scene_(scene) {}

  float progress() const;
  bool done() const { return done_; }

  bool allow_activation = true;

 private:
  friend class SceneManager;

  const SceneDefinition& scene_;
  std::size_t steps_taken_ = 0;
  bool done_ = false;
};

class SceneManager {
 public:
  explicit SceneManager(World& world) : world_(world) {}

  void Register(SceneDefinition scene);
  void SetBuildList(std::vector<std::string> names) { build_list_ = std::move(names); }

  // An unknown name or index is logged as an error, and the current scene stays.
  bool Load(std::string_view name);
  bool Load(int build_index);
  std::shared_ptr<BackgroundLoad> LoadInBackground(std::string_view name);

  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  std::vector<std::string> Names() const;
  const std::vector<std::string>& build_list() const { return build_list_; }
  std::string_view current() const { return current_ ? current_->name : std::string_view(); }
  // Counts every change, so that a scene opened again is told from its last visit.
  int visit() const { return visit_; }
  // Whether a change has been asked for: in this frame, or by a background load that takes over
  // as soon as it is ready. A load held back for its activation asks for nothing yet.
  bool leaving() const;

  // Carries out a requested change, if there is one. The world calls it once a frame.
  void Step();

 private:
  const SceneDefinition* Find(std::string_view name) const;
  const SceneDefinition* FindOrReport(std::string_view name) const;
  void Advance(BackgroundLoad& load);

  World& world_;
  std::vector<std::unique_ptr<SceneDefinition>> scenes_;
  std::vector<std::string> build_list_;
  std::vector<std::shared_ptr<BackgroundLoad>> loads_;
  const SceneDefinition* current_ = nullptr;
  const SceneDefinition* requested_ = nullptr;
  int visit_ = 0;
};

}  // namespace motorhum
