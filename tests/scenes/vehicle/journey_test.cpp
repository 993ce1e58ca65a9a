// A user's first minutes with the app, by fingers alone.

#include <initializer_list>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/graphics/model_instance.h"
#include "scenes/vehicle/vehicles.h"
#include "support/drive.h"

namespace motorhum {
namespace {

// One advert of each kind: the banner is looked for in the vehicle's scene, and the interstitial
// on the way back to the menu.
const AppSettings kWithAdverts{
    .adverts = {.typeOfAds = {TypeOfID::kBanner, TypeOfID::kInterstitial},
                .ids = {{TypeOfPlatform::kAndroid, TypeOfID::kBanner, "banner"},
                        {TypeOfPlatform::kAndroid, TypeOfID::kInterstitial, "page"}}}};

// Being a Drive as well as a fixture, it lets a test call Tap, Wait and the rest directly.
class Journey : public testing::Test, public Drive {
 protected:
  Journey() : Drive(kFirstScene, {.settings = kWithAdverts}) {}

  // Waits for each widget to come within reach and to rest, as a user does.
  void Go(std::initializer_list<std::string_view> widgets) {
    for (const std::string_view widget : widgets) {
      // A failure here ends Go but not the test that called it, which carries on with its next
      // line.
      ASSERT_TRUE(WaitUntil([&] { return Shows(widget); }, 3)) << widget;
      Wait(1);
      Tap(widget);
    }
    Wait(0.5);
  }

  Object& Named(std::string_view name) { return *world().root().Find(name); }
  // A hint shows through the first child of its step, so the step's own visibility says nothing.
  bool Hints(std::string_view step) { return Named(step).children().front()->visible(); }
  Color Paint() { return Named("vehicle").Get<ModelInstance>()->MaterialNamed("body").color; }
  bool IsIn(std::string_view place) {
    // Looks only at the root's direct children, where the places are held.
    bool shown = false;
    for (const auto& object : world().root().children())
      shown |= object->name() == place && object->visible();
    return shown;
  }
};

TEST_F(Journey, FromLaunchToARevvingZx10AndBackAndInAgain) {
  Go({"bikes", "vehicle"});
  ASSERT_EQ(world().scenes().current(), "MotorhumScene-ZX10");
  EXPECT_TRUE(Shows("banner"));

  EXPECT_TRUE(Hints("hint-key"));
  Go({"key"});
  EXPECT_TRUE(Hints("hint-start") && !Hints("hint-key"));
  Go({"start"});
  EXPECT_TRUE(Hints("hint-throttle") && !Hints("hint-start"));
  Wait(2);
  // The floor keeps the later comparison from being made against silence; an idle of 0.01 would
  // ask for more than 0.014 at the limiter.
  const double idle = RecentLoudness();
  EXPECT_GT(idle, 0.003);

  Slide("throttle", 100);
  ASSERT_TRUE(WaitFor(SoundState::kLimiter));
  Wait(0.3);
  EXPECT_GT(RecentLoudness(), 1.4 * idle);
  EXPECT_FALSE(Hints("hint-throttle"));
  Lift();
  ASSERT_TRUE(WaitFor(SoundState::kIdle));

  // A running engine refuses the new set: the warning shows and set 0 stays. The same taps work at
  // the end, where they come before the key.
  Go({"options", "option-exhaust", "set-1"});
  EXPECT_TRUE(Named("warning").visible());
  EXPECT_EQ(probe().sound_set(), 0);
  Go({"option-location", "tunnel"});
  EXPECT_TRUE(IsIn("tunnel") && !IsIn("garage"));
  Go({"paint", "swatch-blue"});
  EXPECT_GT(Paint().b, 2 * Paint().g);
  // Opening the paint menu has put away both the warning and the list of places.
  EXPECT_FALSE(Named("warning").visible() || Shows("tunnel"));

  Go({"back"});
  ASSERT_EQ(world().scenes().current(), "MainMenu 1");
  ASSERT_TRUE(Shows("advert-close"));
  EXPECT_EQ(RecentLoudness(), 0);
  Tap("advert-close");
  // The sound stays muted for a while after the advert closes: still at 0 after 0.4 seconds, and
  // back at 1 after 0.6.
  Wait(0.4);
  EXPECT_EQ(world().audio().listener_volume(), 0);
  Wait(0.2);
  EXPECT_EQ(world().audio().listener_volume(), 1);

  Go({"bikes", "vehicle"});
  // The second visit starts with the engine off and the default paint, not the blue chosen before,
  // but the first hint does not come back.
  EXPECT_EQ(engine().itrate, SoundState::kOff);
  EXPECT_FALSE(Hints("hint-key"));
  EXPECT_EQ(Paint(), VehicleTagged("ZX10").default_color);
  Go({"options", "option-exhaust", "set-1", "key", "start"});
  Wait(2);
  EXPECT_TRUE(IsSounding("AudioIdlingAkra1"));
  EXPECT_GT(RecentLoudness(), 0.003);
}

}  // namespace
}  // namespace motorhum
