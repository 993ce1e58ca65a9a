/*
 * Checks how the rate prompt and the adverts share the screen and the touches with the scene
 * beneath them. The fixture registers a scene that holds one throttle slider, so the tests can
 * tell whether the scene is still shown and still gets its finger. Callbacks bound to the services
 * and adverts record what a tap set off.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "scenes/kit/kit.h"
#include "support/drive.h"

namespace motorhum {
namespace {

class Overlays : public testing::Test {
 protected:
  Overlays() {
    world_.scenes().Register({.name = "Throttle", .build = [this] {
                                // Runs at each build of the scene, so throttle_ points at the
                                // newest slider after a test opens Throttle again.
                                throttle_ = &kit::TrackSlider(kit::Screen(world_), "throttle",
                                                              {{1800, 540}, {200, 1000}}, {});
                              }});
    drive_.Open("Throttle");
  }

  // Stays first among the members: world_ and services_ are references taken from it, and members
  // are initialised in this order.
  Drive drive_{AppOptions{.settings = {.store_address = "https://store.example/motorhum"}}};
  World& world_ = drive_.world();
  Services& services_ = world_.services();
  Slider* throttle_ = nullptr;
};

TEST_F(Overlays, TheRatePromptLeavesTheThrottleItsFingerAndOpensTheStore) {
  std::vector<std::string> opened;
  services_.on_open_url.Bind([&](const std::string& address) { opened.push_back(address); });
  drive_.Slide("throttle", 0.5F);
  services_.ShowRatePrompt();
  drive_.Step();
  // The finger went down before the prompt came up, so its lift still has to reach the slider, or
  // the throttle would stay held.
  drive_.Lift();
  EXPECT_FALSE(throttle_->held());
  drive_.Slide("throttle", 1);
  EXPECT_EQ(throttle_->value(), 1);

  drive_.Tap("rate");
  EXPECT_THAT(opened, testing::ElementsAre("https://store.example/motorhum"));
  EXPECT_FALSE(drive_.Shows("rate-close"));
}

TEST_F(Overlays, TheBannerOutlivesTheSceneAndAnInterstitialCoversAllUntilItIsClosed) {
  const auto banner = services_.adverts().CreateBanner("unit");
  const auto interstitial = services_.adverts().CreateInterstitial("unit");
  banner->Load();
  interstitial->Load();
  drive_.Open("Throttle");
  EXPECT_TRUE(drive_.Shows("banner"));

  interstitial->Show();
  drive_.Step();
  EXPECT_FALSE(drive_.Shows("throttle"));
  EXPECT_FALSE(drive_.Shows("banner"));
  drive_.Tap("advert-close");
  EXPECT_TRUE(drive_.Shows("throttle"));
}

// The stand-in has no other application to hand over to: a tap opens its page, nothing more.
TEST_F(Overlays, ATappedAdvertNeverLeavesTheApplication) {
  const auto banner = services_.adverts().CreateBanner("unit");
  const auto interstitial = services_.adverts().CreateInterstitial("unit");
  int opened = 0;
  int left = 0;
  for (Advert* advert : {banner.get(), interstitial.get()}) {
    advert->on_opening.Bind([&opened] { ++opened; });
    advert->on_leaving_application.Bind([&left] { ++left; });
    advert->Load();
  }
  drive_.Step();
  drive_.Tap("banner");
  drive_.world().input().PostTouch(0, kCanvasCentre);
  drive_.Step();
  drive_.Lift();
  drive_.Tap("advert-close");
  interstitial->Show();
  drive_.Step();
  drive_.Tap("advert-close");
  drive_.Wait(1);
  // One opening is the banner's page and one the interstitial being shown; the touch in the middle
  // of the open page must add none.
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(left, 0);
  EXPECT_FALSE(services_.quit_requested());
}

}  // namespace
}  // namespace motorhum
