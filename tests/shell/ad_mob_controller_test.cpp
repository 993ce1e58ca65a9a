/*
 * Steps a world with an advert controller in it and checks which adverts show and when the sound
 * is muted. Loading an advert and ending the mute take frames, so the tests run some between a
 * call and its check.
 */
#include "shell/ad_mob_controller.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/scene/world.h"

namespace motorhum {
namespace {

using enum TypeOfID;
using TypeOfPlatform::kAndroid;
using TypeOfPlatform::kIos;

struct Adverts : testing::Test {
  AdMobController& Add(const AdvertSettings& settings) {
    return world.AddObject("adverts").Add<AdMobController>(run, network, settings);
  }
  void Run(int frames) {
    while (frames-- > 0) world.Step();
  }
  float volume() { return world.audio().listener_volume(); }

  RunState run;
  World world;
  // Refers into world, so it must be declared after it.
  LocalAdverts& network = world.services().local_adverts();
  AdvertSettings both{.typeOfAds = {kBanner, kInterstitial},
                      .ids = {{kIos, kBanner, "other platform"},
                              {kAndroid, kBanner, "first"},
                              {kAndroid, kBanner, "second"},
                              {kAndroid, kInterstitial, "page"}}};
};

TEST_F(Adverts, TakesTheFirstIdThatMatches) {
  const AdMobController& controller = Add(both);
  EXPECT_EQ(controller.GetID(kAndroid, kBanner), "first");
  EXPECT_EQ(controller.GetID(kAndroid, kApp), "");
}

TEST_F(Adverts, AnInterstitialMutesUntilHalfASecondAfterItClosesAndAnotherFollows) {
  AdMobController& controller = Add(both);
  for (int showing = 0; showing < 2; ++showing) {
    Run(3);
    controller.ShowInterstitial();
    Run(60);
    EXPECT_TRUE(network.interstitial_showing());
    network.Close();
    // At 60 frames a second, half a second is 30 frames: after 29 the sound is still off, after 32
    // it is back. The second round passes only if another advert has loaded since.
    Run(29);
    EXPECT_EQ(volume(), 0);
    Run(3);
    EXPECT_EQ(volume(), 1);
  }
}

TEST_F(Adverts, AnInterstitialThatFailedToLoadNeitherShowsNorMutes) {
  AdMobController& controller = Add({.typeOfAds = {kInterstitial}});
  Run(3);
  controller.ShowInterstitial();
  EXPECT_EQ(volume(), 1);
  Run(3);
  EXPECT_FALSE(network.interstitial_showing());
}

TEST_F(Adverts, RequestsOnlyTheKindsThatTheSettingsList) {
  AdMobController& controller = Add({.ids = both.ids});
  Run(3);
  EXPECT_FALSE(network.banner_showing());
  controller.RemoveBannerView();
  // With the sound off beforehand, the last check proves that ShowInterstitial turns it on again
  // even though it throws.
  world.audio().set_listener_volume(0);
  EXPECT_THROW(controller.ShowInterstitial(), std::logic_error);
  EXPECT_EQ(volume(), 1);
}

TEST_F(Adverts, TheFirstControllerKeepsItsBannerAndALaterOneGoes) {
  AdMobController& first = Add(both);
  Run(3);
  // Held weakly, as the later controller is gone within three frames and a plain reference would
  // then dangle.
  const Weak<AdMobController> second(Add(both));
  Run(3);
  EXPECT_EQ(second.get(), nullptr);
  EXPECT_TRUE(network.banner_showing());
  first.RemoveBannerView();
  EXPECT_FALSE(network.banner_showing());
}

}  // namespace
}  // namespace motorhum
