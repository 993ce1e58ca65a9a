// What makes a moving bike good to watch: even motion, turning wheels, a camera that follows, and
// scenery that keeps up.
#pragma once

#include "platform/graphics/camera.h"
#include "platform/graphics/model_instance.h"
#include "platform/physics/body.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/transform.h"

namespace motorhum {

// One frame in six has no physics step, which at speed is a jolt of more than a metre. This keeps
// a child of the body's object between the body's last two places instead.
class SmoothRide : public Behaviour {
 public:
  SmoothRide(Object& object, const Body& body);

  void FixedUpdate() override { before_ = body_.transform().WorldPosition(); }
  void Update() override;

 private:
  const Body& body_;
  Vec3 seat_;  // where the scene put it, from the body
  Vec3 before_;
};

// Turns a bike's wheels by the way that it has come.
class RollingWheels : public Behaviour {
 public:
  RollingWheels(Object& object, ModelInstance& model);

  void Update() override;

 private:
  Transform& front_;
  Transform& rear_;
  Vec3 before_;
};

// Sits in a frame that goes along with the bike, nose to +z. It looks at a standing bike from its
// rear quarter, and falls in behind with a wider view as the speed rises.
class ChaseCamera : public Behaviour {
 public:
  ChaseCamera(Object& object, const Body& body);

  void Update() override;

 private:
  const Body& body_;
  Camera& camera_;
  float speed_ = 0;  // lags behind the body's
};

// Keeps scenery level with `leader` along the world's z. Scenery that repeats every `period` metres
// jumps by that much, and so seems to stand still and to have no end.
class KeepsUp : public Behaviour {
 public:
  KeepsUp(Object& object, const Transform& leader, float period = 0)
      : Behaviour(object), leader_(leader), period_(period) {}

  void Update() override;

 private:
  const Transform& leader_;
  float period_;
};

}  // namespace motorhum
