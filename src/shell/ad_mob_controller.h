// The app's one link to the advertising network. It keeps a banner up and an interstitial loaded,
// and mutes the sound while the interstitial shows. The first one lasts the whole run.
#pragma once

#include <memory>
#include <string>

#include "core/run_state.h"
#include "core/singleton.h"
#include "platform/scene/behaviour.h"
#include "platform/services/adverts.h"
#include "shell/app_settings.h"

namespace motorhum {

class AdMobController : public Behaviour, public Singleton<AdMobController> {
 public:
  // `object` is a top-level object of its own. It is destroyed if the run has a controller already.
  AdMobController(Object& object, RunState& run, AdNetwork& network, AdvertSettings settings);

  void Start() override;
  void Initialize();

  // The id of the first entry that matches, or an empty one.
  std::string GetID(TypeOfPlatform platform, TypeOfID idType) const;
  bool Requests(TypeOfID type) const;

  // The first two request only what the settings ask for.
  void RequestBannerAd();
  void RequestInterstitialAd();
  void RequestBanner();
  void RequestInterstitial();

  // Does nothing while the interstitial is not loaded, and throws if none was ever requested.
  void ShowInterstitial();
  void RemoveBannerView() { banner_view_.reset(); }

  bool isInitialized() const { return is_initialized_; }

 private:
  void HandleInterstitialOnAdClosed();
  void HandleInterstitialOnAdFailedToLoad();
  Routine RestartSounds();

  AdNetwork& network_;
  AdvertSettings settings_;
  std::shared_ptr<Advert> banner_view_;
  std::shared_ptr<Advert> interstitial_;
  bool is_initialized_ = false;
};

}  // namespace motorhum
