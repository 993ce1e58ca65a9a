/*
 * Requests the adverts at the start and from then on follows the network's events. When the
 * interstitial closes, the sound comes back after a short wait and the next interstitial is
 * requested; a failed load only brings the sound back. Each new request replaces the advert held
 * from the one before.
 */
#include "shell/ad_mob_controller.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/base/log.h"
#include "platform/scene/world.h"

namespace motorhum {
namespace {

constexpr double kSilenceAfterAdvert = 0.5;

void LogOn(Event<>& event, std::string_view line) {
  // The handler keeps a view and not a copy of the text, so `line` has to outlive the event. The
  // callers here pass string literals, which do.
  event.Bind([line] { log::Debug("{}", line); });
}

}  // namespace

AdMobController::AdMobController(Object& object, RunState& run, AdNetwork& network,
                                 AdvertSettings settings)
    : Behaviour(object), network_(network), settings_(std::move(settings)) {
  object.SurviveSceneChanges();
  // The first controller outlives its scene, so a scene that makes another one meets it here, and
  // the newcomer's object goes.
  if (Instance(world(), run)) object.Destroy();
}

void AdMobController::Start() {
  network_.Initialize(settings_.appId);
  Initialize();
}

void AdMobController::Initialize() {
  settings_.appId = GetID(TypeOfPlatform::kAndroid, TypeOfID::kApp);
  RequestBannerAd();
  RequestInterstitialAd();
  is_initialized_ = true;
}

std::string AdMobController::GetID(TypeOfPlatform platform, TypeOfID idType) const {
  for (const AdPackage& package : settings_.ids) {
    if (package.platform == platform && package.idType == idType) return package.id;
  }
  return {};
}

bool AdMobController::Requests(TypeOfID type) const {
  // A type listed twice still leads to one request, since only its presence counts.
  return std::ranges::count(settings_.typeOfAds, type) > 0;
}

void AdMobController::RequestBannerAd() {
  if (Requests(TypeOfID::kBanner)) RequestBanner();
}

void AdMobController::RequestInterstitialAd() {
  if (Requests(TypeOfID::kInterstitial)) RequestInterstitial();
}

void AdMobController::RequestBanner() {
  banner_view_ = network_.CreateBanner(GetID(TypeOfPlatform::kAndroid, TypeOfID::kBanner));
  LogOn(banner_view_->on_loaded, "Banner : AdLoaded");
  LogOn(banner_view_->on_failed_to_load, "Banner : AdFailedToLoad");
  LogOn(banner_view_->on_opening, "Banner : AdOpened");
  LogOn(banner_view_->on_closed, "Banner : AdClosed");
  LogOn(banner_view_->on_leaving_application, "Banner : Leaving Application");
  // Loading comes after the handlers are bound, so that no event of the load can be missed.
  banner_view_->Load();
}

void AdMobController::RequestInterstitial() {
  interstitial_ =
      network_.CreateInterstitial(GetID(TypeOfPlatform::kAndroid, TypeOfID::kInterstitial));
  LogOn(interstitial_->on_loaded, "Interstital : OnAdLoaded");
  LogOn(interstitial_->on_opening, "Interstital : OnAdOpened");
  LogOn(interstitial_->on_leaving_application, "Interstital : OnAdLeavingApplicaton");
  interstitial_->on_closed.Bind(*this, &AdMobController::HandleInterstitialOnAdClosed);
  interstitial_->on_failed_to_load.Bind(*this,
                                        &AdMobController::HandleInterstitialOnAdFailedToLoad);
  interstitial_->Load();
}

void AdMobController::ShowInterstitial() {
  try {
    log::Debug("Interstitial Loading");
    // Thrown inside the try on purpose of the flow: the catch below logs it, sets the volume to 1
    // and passes it on to the caller.
    if (!interstitial_) throw std::logic_error("no interstitial was requested");
    if (!interstitial_->IsLoaded()) return;
    log::Debug("INTERSTITIAL LOADED");
    interstitial_->Show();
    // Muting comes after Show, so a Show that throws never reaches it. The sound returns through
    // RestartSounds once the advert is closed.
    world().audio().set_listener_volume(0);
  } catch (const std::exception& error) {
    log::Debug("INTERSTITIAL NOT LOADED{}", error.what());
    world().audio().set_listener_volume(1);
    throw;
  }
}

void AdMobController::HandleInterstitialOnAdClosed() {
  StartRoutine("RestartSounds", RestartSounds());
  log::Debug("Interstital : OnAdClosed");
  RequestInterstitial();
}

// Unlike closing, a failure requests nothing new, so a network that keeps failing is not asked
// again from here.
void AdMobController::HandleInterstitialOnAdFailedToLoad() {
  StartRoutine("RestartSounds", RestartSounds());
  log::Debug("Interstital : OnAdFailedToLoad");
}

Routine AdMobController::RestartSounds() {
  co_await Seconds{kSilenceAfterAdvert};
  // Sets full volume, whatever the volume was before the advert.
  world().audio().set_listener_volume(1);
}

}  // namespace motorhum
