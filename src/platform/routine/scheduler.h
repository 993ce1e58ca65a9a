// Keeps the running routines and resumes each at most once a frame, oldest first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/base/time.h"
#include "platform/routine/routine.h"

namespace motorhum {

class RoutineScheduler {
 public:
  using Owner = const void*;

  explicit RoutineScheduler(const Time& time) : time_(time) {}

  void Start(Owner owner, std::string_view name, Routine routine);

  // A routine that stops itself runs on to its next wait.
  void Stop(Owner owner, std::string_view name);
  void StopAll(Owner owner);
  bool IsRunning(Owner owner, std::string_view name) const;

  void Step();
  // Shortens every wait.
  void Skip(double seconds);

 private:
  struct Instance {
    Owner owner;
    std::string_view name;
    Routine routine;
    double wake_time = 0;
    std::int64_t last_frame = 0;
    bool ended = false;
  };

  void Resume(std::size_t index);

  const Time& time_;
  std::vector<Instance> instances_;
};

}  // namespace motorhum
