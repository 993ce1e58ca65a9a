// Counts revs over all vehicles and all runs of the app, and asks once for a rating.
#pragma once

namespace motorhum {

class World;

class RateUsCounter {
 public:
  explicit RateUsCounter(World& world) : world_(world) {}

  void Step(int rpm);

 private:
  void CountRev();

  World& world_;
  bool counted_ = false;  // until the engine is back below the mark
};

}  // namespace motorhum
