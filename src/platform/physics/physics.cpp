#include "platform/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/base/guard.h"
#include "platform/physics/body.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"

namespace motorhum {
namespace {

// Boxes this near are touching, and must overlap by this much to block each other. It lets a body
// slide over the joints of a track.
constexpr float kSkin = 0.01F;

struct Entry {
  float share;  // of the move; negative when the boxes overlap from the start
  int axis;
};

// Where `body`, moving by `move`, first comes within `margin` of `other`.
std::optional<Entry> Sweep(const Collider& body, Vec3 move, const Collider& other, float margin) {
  if (&other.object() == &body.object() || !other.visible()) return std::nullopt;
  const Vec3 gap = other.transform().WorldPosition() - body.transform().WorldPosition();
  const Vec3 reach = (body.size + other.size) / 2.F + margin;
  Entry entry{-std::numeric_limits<float>::infinity(), 0};
  float exit = 1;
  for (int axis = 0; axis < 3; ++axis) {
    if (move[axis] == 0) {
      if (std::abs(gap[axis]) > reach[axis]) return std::nullopt;
      continue;
    }
    const float lead = std::copysign(reach[axis], move[axis]);
    const float share = (gap[axis] - lead) / move[axis];
    if (share > entry.share) entry = {share, axis};
    exit = std::min(exit, (gap[axis] + lead) / move[axis]);
  }
  return entry.share <= exit && exit >= 0 ? std::optional(entry) : std::nullopt;
}

void Tell(Object& object, const Object& other) {
  object.ForEach<Behaviour>([&](Behaviour& behaviour) {
    if (&behaviour.object() != &object || !behaviour.visible()) return;
    Guarded(object.name(), [&] { behaviour.OnContact(other.name()); });
  });
}

}  // namespace

// The loops go by index: a contact may add bodies. None is deleted before the end of the frame.
void Physics::Step(float seconds) {
  for (std::size_t i = 0; i < bodies_.size(); ++i) {
    Body& body = *bodies_[i];
    if (!body.visible()) continue;
    Move(body, seconds);
    body.velocity /= 1 + body.drag * seconds;
  }
}

void Physics::Move(Body& body, float seconds) {
  // Each impact takes the speed out of one axis.
  for (int impacts = 0; impacts < 3 && seconds > 0; ++impacts) {
    seconds -= MoveUntilImpact(body, seconds);
  }
  std::erase_if(body.touching_, [&](std::uint64_t id) {
    const auto other = std::ranges::find(colliders_, id, &Collider::id_);
    return other == colliders_.end() || !Sweep(body, Vec3(0), **other, kSkin);
  });
}

// Returns the time it took.
float Physics::MoveUntilImpact(Body& body, float seconds) {
  Vec3 move = body.velocity * seconds;
  std::optional<Entry> impact;
  for (const Collider* other : colliders_) {
    const auto entry = Sweep(body, move, *other, -kSkin);
    if (entry && entry->share >= 0 && (!impact || entry->share < impact->share)) impact = entry;
  }
  if (impact) {
    const float outwards = -std::copysign(kSkin, move[impact->axis]);
    move *= impact->share;
    move[impact->axis] += outwards;
  }

  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    if (Sweep(body, move, *colliders_[i], kSkin)) Touch(body, *colliders_[i]);
  }
  body.transform().SetWorldPosition(body.transform().WorldPosition() + move);
  if (!impact) return seconds;
  body.velocity[impact->axis] = 0;
  return seconds * impact->share;
}

void Physics::Touch(Body& body, Collider& other) {
  if (std::ranges::count(body.touching_, other.id_) > 0) return;
  body.touching_.push_back(other.id_);
  if (auto* other_body = dynamic_cast<Body*>(&other)) other_body->touching_.push_back(body.id_);
  Tell(body.object(), other.object());
  Tell(other.object(), body.object());
}

}  // namespace motorhum
