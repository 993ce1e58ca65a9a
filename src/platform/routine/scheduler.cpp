/*
 * Runs coroutines from a list kept in the order they were started. Start and Step both go through
 * Resume, which runs one to its next wait and notes when it is due again. Stop and StopAll only
 * mark instances; Step erases them after its loop, so a routine can stop itself or others while it
 * runs.
 */
#include "platform/routine/scheduler.h"

#include <algorithm>

#include "platform/base/guard.h"

namespace motorhum {

void RoutineScheduler::Start(Owner owner, std::string_view name, Routine routine) {
  instances_.push_back({owner, name, std::move(routine)});
  Resume(instances_.size() - 1);
}

void RoutineScheduler::Stop(Owner owner, std::string_view name) {
  for (Instance& instance : instances_) {
    if (instance.owner == owner && instance.name == name) instance.ended = true;
  }
}

void RoutineScheduler::StopAll(Owner owner) {
  for (Instance& instance : instances_) {
    if (instance.owner == owner) instance.ended = true;
  }
}

bool RoutineScheduler::IsRunning(Owner owner, std::string_view name) const {
  return std::any_of(instances_.begin(), instances_.end(), [&](const Instance& instance) {
    return !instance.ended && instance.owner == owner && instance.name == name;
  });
}

void RoutineScheduler::Step() {
  // The size is read at every turn because a resumed routine may start others. Those have already
  // run in Start, and last_frame keeps them from running again in this frame.
  for (std::size_t i = 0; i < instances_.size(); ++i) {
    const Instance& instance = instances_[i];
    const bool due = instance.wake_time <= time_.now + kTimeTolerance;
    if (!instance.ended && due && instance.last_frame < time_.frame) Resume(i);
  }
  std::erase_if(instances_, [](const Instance& instance) { return instance.ended; });
}

void RoutineScheduler::Skip(double seconds) {
  for (Instance& instance : instances_) instance.wake_time -= seconds;
}

void RoutineScheduler::Resume(std::size_t index) {
  const Routine::Handle handle = instances_[index].routine.handle();
  handle.resume();  // may start other routines, and so move the instances

  // Looked up only after the resume, which may have moved the instances.
  Instance& instance = instances_[index];
  instance.last_frame = time_.frame;
  instance.wake_time = time_.now + handle.promise().wait;
  // The |= keeps a stop that the routine made on itself while it ran.
  instance.ended |= handle.done();
  if (const std::exception_ptr& failure = handle.promise().failure) {
    Guarded(instance.name, [&] { std::rethrow_exception(failure); });
  }
}

}  // namespace motorhum
