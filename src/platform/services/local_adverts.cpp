/*
 * Plays the part of an advertising network with a small state machine for each advert. Calls from
 * outside only put a unit into a waiting state (loading, opening or closing); the next Step
 * settles it and raises the matching event. The callers own the units, and the list here holds
 * weak pointers, so a dropped advert falls out by itself.
 */
#include "platform/services/local_adverts.h"

#include "platform/base/log.h"

namespace motorhum {

class LocalAdverts::Unit : public Advert {
 public:
  Unit(Kind of_kind, bool known) : kind(of_kind), known_(known) {}

  // Counts only for an idle unit; a unit that is loading, loaded or open ignores it.
  void Load() override { Move(State::kIdle, State::kLoading); }
  bool IsLoaded() const override { return state == State::kLoaded; }
  void Show() override {
    if (kind == Kind::kInterstitial) Move(State::kLoaded, State::kOpening);
  }

  // Makes at most one transition a step. The state changes before the event is raised, so a
  // handler sees the new state and can, after a failure, call Load again at once.
  void Step() {
    if (Move(State::kLoading, known_ ? State::kLoaded : State::kIdle)) {
      (known_ ? on_loaded : on_failed_to_load).Raise();
    } else if (Move(State::kOpening, State::kOpen)) {
      on_opening.Raise();
    } else if (Move(State::kClosing, kind == Kind::kBanner ? State::kLoaded : State::kIdle)) {
      // By now a banner is loaded again and so back on show, while an interstitial is idle and
      // needs another Load.
      on_closed.Raise();
    }
  }

  const Kind kind;
  State state = State::kIdle;

 private:
  // Does nothing unless the unit is in `from`; the result lets Step try one transition after
  // another.
  bool Move(State from, State to) {
    if (state != from) return false;
    state = to;
    return true;
  }

  bool known_;
};

void LocalAdverts::Initialize(const std::string& app_id) {
  log::Debug("Local adverts stand in for the network (app id \"{}\")", app_id);
}

std::shared_ptr<Advert> LocalAdverts::CreateBanner(const std::string& unit_id) {
  return Create(Kind::kBanner, unit_id);
}

std::shared_ptr<Advert> LocalAdverts::CreateInterstitial(const std::string& unit_id) {
  return Create(Kind::kInterstitial, unit_id);
}

void LocalAdverts::Step() {
  std::erase_if(units_, [](const auto& unit) { return unit.expired(); });
  // By index, and holding each unit: handlers create adverts and drop them.
  for (std::size_t i = 0, count = units_.size(); i < count; ++i) {
    // The count is taken before the loop, so a unit that a handler creates gets its first step in
    // the next call.
    if (const auto unit = units_[i].lock()) unit->Step();
  }
}

// A loaded banner is on show without a call to Show. It stops counting as showing once a tap
// starts to open it.
bool LocalAdverts::banner_showing() const { return Find(Kind::kBanner, State::kLoaded) != nullptr; }

bool LocalAdverts::interstitial_showing() const {
  return Find(Kind::kInterstitial, State::kOpen) != nullptr;
}

void LocalAdverts::OpenBanner() {
  if (const auto banner = Find(Kind::kBanner, State::kLoaded)) banner->state = State::kOpening;
}

bool LocalAdverts::banner_open() const { return Find(Kind::kBanner, State::kOpen) != nullptr; }

void LocalAdverts::Close() {
  for (const Kind kind : {Kind::kBanner, Kind::kInterstitial}) {
    if (const auto unit = Find(kind, State::kOpen)) unit->state = State::kClosing;
  }
}

std::shared_ptr<Advert> LocalAdverts::Create(Kind kind, const std::string& unit_id) {
  // A unit without an id is still created, but each Load of it ends in `on_failed_to_load`.
  auto unit = std::make_shared<Unit>(kind, !unit_id.empty());
  units_.push_back(unit);
  return unit;
}

// Returns the earliest created match. The shared pointer keeps the unit alive while the caller
// changes its state.
std::shared_ptr<LocalAdverts::Unit> LocalAdverts::Find(Kind kind, State state) const {
  for (const auto& each : units_) {
    auto unit = each.lock();
    if (unit && unit->kind == kind && unit->state == state) return unit;
  }
  return nullptr;
}

}  // namespace motorhum
