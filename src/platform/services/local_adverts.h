// An advertising network that uses no network: every unit with an id loads in one frame. It keeps
// the state alone; the app's overlay draws it and reports the taps.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/services/adverts.h"

namespace motorhum {

class LocalAdverts : public AdNetwork {
 public:
  void Initialize(const std::string& app_id) override;
  std::shared_ptr<Advert> CreateBanner(const std::string& unit_id) override;
  std::shared_ptr<Advert> CreateInterstitial(const std::string& unit_id) override;

  // Raises the events that are due.
  void Step();

  bool banner_showing() const;
  bool interstitial_showing() const;

  // A tap on the banner opens its advert over the whole screen, until Close().
  void OpenBanner();
  bool banner_open() const;
  // Closes whatever covers the screen.
  void Close();

 private:
  enum class Kind { kBanner, kInterstitial };
  enum class State { kIdle, kLoading, kLoaded, kOpening, kOpen, kClosing };
  class Unit;

  std::shared_ptr<Advert> Create(Kind kind, const std::string& unit_id);
  std::shared_ptr<Unit> Find(Kind kind, State state) const;

  std::vector<std::weak_ptr<Unit>> units_;
};

}  // namespace motorhum
