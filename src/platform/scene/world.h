// Everything that runs: the objects, the services they use, and the order of a frame. One thread,
// the main one, may touch it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_system.h"
#include "platform/base/asset_paths.h"
#include "platform/base/random.h"
#include "platform/base/time.h"
#include "platform/graphics/model_library.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/prefs/preferences.h"
#include "platform/routine/scheduler.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_manager.h"
#include "platform/services/services.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui.h"

namespace motorhum {

struct WorldOptions {
  std::uint64_t seed = 0;
  AssetPaths assets;
};

class World {
 public:
  explicit World(const WorldOptions& options = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // One logic frame.
  void Step();
  // Time that passed without frames. The sound went on through it, so the waits that are timed
  // against the sound, such as a starter's, count it too.
  void Skip(double seconds);

  // The parent of all top-level objects.
  Object& root() const { return *root_; }
  Object& AddObject(std::string name) { return root_->AddChild(std::move(name)); }

  const Time& time() const { return time_; }
  void RequestFrameRate(int frames_per_second) { time_.target_frame_rate = frames_per_second; }

  Random& random() { return random_; }
  RoutineScheduler& routines() { return routines_; }
  Tweens& tweens() { return tweens_; }
  ModelLibrary& models() { return models_; }
  SceneManager& scenes() { return scenes_; }
  Input& input() { return input_; }
  Ui& ui() { return ui_; }
  const Ui& ui() const { return ui_; }
  AudioSystem& audio() { return audio_; }
  Physics& physics() { return physics_; }
  Preferences& preferences() { return preferences_; }
  Services& services() { return services_; }

 private:
  friend class Behaviour;
  friend class Object;
  friend class SceneManager;

  void Enlist(Behaviour& behaviour);
  void Delist(Behaviour& behaviour);
  void Call(void (Behaviour::*step)());
  void StartNewBehaviours();
  void RunFixedSteps();
  void DeleteDoomedObjects();
  void ClearScene();

  Time time_;
  Random random_;
  RoutineScheduler routines_{time_};
  Tweens tweens_;
  ModelLibrary models_;
  SceneManager scenes_{*this};
  Input input_;
  Ui ui_;
  AudioSystem audio_;
  Physics physics_;
  Preferences preferences_;
  Services services_;

  std::array<std::vector<Behaviour*>, 3> behaviours_;  // by phase
  std::int64_t fixed_steps_ = 0;
  bool has_doomed_objects_ = false;

  // Last, so that the objects go while the services are still there.
  std::unique_ptr<Object> root_;
};

}  // namespace motorhum
