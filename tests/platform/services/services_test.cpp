#include "platform/services/services.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/log_lines.h"

namespace motorhum {
namespace {

using testing::ElementsAre;

TEST(Services, OpenWebAddressesAndNothingElse) {
  LogLines log;
  Services services;
  std::vector<std::string> opened;
  services.on_open_url.Bind([&](const std::string& address) { opened.push_back(address); });

  const std::vector<std::string> refused = {
      "",         "file:///etc/passwd", "javascript:alert(1)//http://a", "--help",
      "https://", "http:///etc",        "https://a.example/ --flag",     "https://a.example\nb"};
  for (const std::string& address : refused) services.OpenUrl(address);
  services.OpenUrl("https://store.example/app?id=1&hl=en");
  // The scheme counts in capitals too, and the address is passed on as it was written.
  services.OpenUrl("HTTP://store.example");

  EXPECT_THAT(opened, ElementsAre("https://store.example/app?id=1&hl=en", "HTTP://store.example"));
  EXPECT_EQ(log.warnings.size(), refused.size());
}

TEST(LocalAdverts, ShowABannerWhileItIsLoadedAndHeld) {
  LocalAdverts network;
  int failures = 0;
  const auto nameless = network.CreateBanner("");
  nameless->on_failed_to_load.Bind([&] { ++failures; });
  nameless->Load();
  network.Step();
  // A second step shows that the failure is reported once.
  network.Step();
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(network.banner_showing());

  auto banner = network.CreateBanner("unit");
  banner->Load();
  network.Step();
  EXPECT_TRUE(network.banner_showing());
  // Letting go of the banner takes it off at once, without a step.
  banner.reset();
  EXPECT_FALSE(network.banner_showing());
}

TEST(LocalAdverts, LetTheCloseOfAnInterstitialReplaceIt) {
  LocalAdverts network;
  std::string events;
  auto advert = network.CreateInterstitial("unit");
  advert->on_loaded.Bind([&] { events += "loaded "; });
  advert->on_opening.Bind([&] { events += "opening "; });
  // Replaces the pointer to the advert while that advert's own event is running; the handler bound
  // after this one must still be called.
  advert->on_closed.Bind([&] { advert = network.CreateInterstitial("unit"); });
  advert->on_closed.Bind([&] { events += "closed"; });

  advert->Load();
  advert->Show();  // too early
  network.Step();
  network.Step();
  // The early Show was dropped, not kept until the advert had loaded.
  EXPECT_FALSE(network.interstitial_showing());
  advert->Show();
  network.Step();
  EXPECT_TRUE(network.interstitial_showing());
  network.Close();
  network.Step();
  EXPECT_FALSE(network.interstitial_showing());
  EXPECT_EQ(events, "loaded opening closed");
}

}  // namespace
}  // namespace motorhum
