#include "platform/scene/world.h"

#include "platform/base/guard.h"

namespace motorhum {

World::World(const WorldOptions& options)
    : random_(options.seed),
      models_(options.assets),
      audio_(options.assets),
      root_(std::make_unique<Object>(*this, nullptr, "root")) {}

World::~World() {
  for (const auto& object : root_->children()) object->doomed_ = true;
  DeleteDoomedObjects();
}

void World::Step() {
  ++time_.frame;
  time_.now = static_cast<double>(time_.frame) * kFrameSeconds;

  scenes_.Step();
  StartNewBehaviours();
  input_.Latch(time_.delta);
  ui_.Step(input_, time_.delta);
  Guarded("services", [this] { services_.Step(); });
  RunFixedSteps();
  // A scene that is being left takes no further step: what its handlers asked of it is carried
  // out by the scene that comes next, or by the next visit of this one.
  if (!scenes_.leaving()) {
    Call(&Behaviour::Update);
    routines_.Step();
    tweens_.Step(time_.delta);
  }
  if (has_doomed_objects_) DeleteDoomedObjects();
  audio_.EndFrame(kFrameSeconds);
  preferences_.Commit();
}

void World::Skip(double seconds) {
  audio_.Skip(seconds);
  routines_.Skip(seconds);
}

void World::Enlist(Behaviour& behaviour) {
  behaviours_[static_cast<std::size_t>(behaviour.phase_)].push_back(&behaviour);
}

void World::Delist(Behaviour& behaviour) {
  std::erase(behaviours_[static_cast<std::size_t>(behaviour.phase_)], &behaviour);
}

// By index: a step may add behaviours. None is deleted before the end of the frame.
void World::Call(void (Behaviour::*step)()) {
  for (const std::vector<Behaviour*>& phase : behaviours_) {
    for (std::size_t i = 0; i < phase.size(); ++i) {
      Behaviour& behaviour = *phase[i];
      if (!behaviour.visible()) continue;
      Guarded(behaviour.object().name(), [&] {
        if (!std::exchange(behaviour.started_, true)) behaviour.Start();
        if (step && behaviour.visible()) (behaviour.*step)();
      });
    }
  }
}

void World::StartNewBehaviours() { Call(nullptr); }

void World::RunFixedSteps() {
  time_.delta = kFixedStepSeconds;
  while (static_cast<double>(fixed_steps_ + 1) * kFixedStepSeconds <= time_.now + kTimeTolerance) {
    ++fixed_steps_;
    Call(&Behaviour::FixedUpdate);
    physics_.Step(time_.delta);
  }
  time_.delta = kFrameSeconds;
}

void World::DeleteDoomedObjects() {
  // A destroy callback may doom further objects.
  while (root_->AnnounceDoomedDescendants()) {
  }
  has_doomed_objects_ = false;
  root_->DeleteDoomedDescendants();
}

void World::ClearScene() {
  for (const auto& object : root_->children()) {
    if (!object->survives_scene_changes()) object->doomed_ = true;
  }
  DeleteDoomedObjects();
}

}  // namespace motorhum
