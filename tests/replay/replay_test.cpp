/*
 * Plays timed scripts against a small bench scene and real vehicle scenes, and checks events,
 * sound, trace and error texts. Play works the widgets at the times given and collects trace rows
 * until the script ends or the app quits. Bench notes the clicks and is itself the engine probe
 * behind its rows. A slide or touch that comes in the frame of a lift has to wait for it, and
 * several tests turn on that wait.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/ui/slider.h"
#include "scenes/kit/kit.h"
#include "support/drive.h"
#include "support/temp_folder.h"

namespace motorhum {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

// A scene with a few widgets and one sample player, which notes what is done to it.
class Bench final : public Drive, EngineProbe {
 public:
  Bench() {
    // The clip has one value all through, so a stretch in which it plays measures exactly 0.25.
    world().audio().clips().Register("AudioNSLI", Clip(std::vector(2 * kSampleRate, 0.25F)));
    world().scenes().Register({.name = "Test bench", .build = [this] { Build(); }});
  }

  std::vector<std::string> events;
  // Null until Build has run; the object named player holds the source.
  AudioSource* source = nullptr;

 private:
  void Build() {
    // EngineProbe is a private base, so this conversion works inside the class and not in a test.
    app().run().probe = this;
    source = &world().AddObject("player").Add<AudioSource>("AudioNSLI");
    Object& screen = kit::Screen(world());
    AddButton(screen, "start", {100, 100}).on_click.Bind(*source, &AudioSource::Play);
    AddButton(screen, "quit", {300, 100}).on_click.Bind(world().services(), &Services::Quit);
    AddButton(screen, "hidden", {500, 100}).object().Hide();
    AddButton(screen, "covered", {700, 100});
    // Added after the button and centred on the same point, the panel reaches past it on all sides
    // and takes its touches.
    kit::Panel(screen, "cover", {{700, 100}, {200, 200}});
    throttle_ = &kit::TrackSlider(screen, "throttle", {{1800, 500}, {96, 600}}, {.max = 100});
    AddButton(screen, "hide-throttle", {900, 100}).on_click.Bind([this] {
      throttle_->object().Hide();
    });
    throttle_->on_release.Bind([this] { events.emplace_back("release"); });
    kit::TrackSlider(screen, "clutch", {{1600, 500}, {96, 600}}, {.max = 100});
  }

  Button& AddButton(Object& screen, const std::string& name, Vec2 centre) {
    Button& button = kit::Tile(screen, name, {centre, {96, 96}});
    // Bind adds to what is bound already, so callers can attach their own action too: start is
    // both noted and played.
    button.on_click.Bind([this, name] { events.push_back(name); });
    return button;
  }

  const EngineState& engine() const override { return engine_; }
  int sound_set() const override { return 2; }
  float throttle_position() const override { return throttle_->value(); }

  EngineState engine_;
  Slider* throttle_ = nullptr;
};

TEST(Replay, WorksTheWidgetsAndWritesARowAFrame) {
  Bench bench;
  bench.Play(R"(
    0    scene Test bench  # a name with a blank
    0.1  tap start
    0.2  press hidden
    0.3  slide throttle 100
    0.35 slide clutch 50
    0.4  lift
    0.4  key left down
    0.5  end
    0.6  tap quit)");
  // Press clicks even a hidden button, which tap refuses. The release comes from the lift at 0.4,
  // and the tap on quit is due after the end.
  EXPECT_THAT(bench.events, ElementsAre("start", "hidden", "release"));
  EXPECT_TRUE(bench.world().input().KeyHeld(Key::kLeft));
  EXPECT_EQ(bench.Loudness(0, 0.1), 0);
  EXPECT_EQ(bench.Loudness(0.2, 0.5), 0.25);
  // Half a second at 60 frames a second.
  EXPECT_EQ(bench.trace().size(), 30U);

  const TempFolder folder;
  WriteTrace(bench.trace(), folder / "trace.csv");
  EXPECT_THAT(folder.Read("trace.csv"),
              StartsWith("time,scene,itrate,rpm1,gear,set,throttle,playing\n"
                         "0.0000,Test bench,-1,0,0,2,0,\n"));
  EXPECT_THAT(folder.Read("trace.csv"), HasSubstr("\n0.3000,Test bench,-1,0,0,2,100,AudioNSLI\n"));
  WriteWav(bench.sound(), folder / "sound.wav");
  EXPECT_EQ(Clip::Read(folder / "sound.wav").length(), kSampleRate / 2);
  // This device can be opened but fails the write, while in the absent folder the opening itself
  // fails.
  EXPECT_THROW(WriteTrace(bench.trace(), "/dev/full"), std::runtime_error);
  EXPECT_THROW(WriteWav(bench.sound(), folder / "absent/sound.wav"), std::runtime_error);
}

// A slide or a touch in the frame of a lift, and those after it, land once the lift has raised the
// finger that held the throttle, which then springs back for that one frame.
TEST(Replay, ASlideAfterALiftHoldsItsValue) {
  for (const bool raw : {false, true}) {
    // Eight runs in all: either kind of touch before the lift, either kind after it, beginning in
    // the lift's frame or the next.
    for (const bool raw_after : {false, true}) {
      for (const double after : {2.0, 2 + kFrameSeconds}) {
        SCOPED_TRACE(testing::Message()
                     << (raw ? "a raw touch" : "a slide") << ", then "
                     << (raw_after ? "touches" : "slides") << " at " << after << " s");
        Drive drive("MotorhumScene-ZX10");
        const auto& throttle = *dynamic_cast<Slider*>(drive.world().ui().Find("throttle"));
        const Vec2 half = throttle.PointAt(50);
        const Vec2 top = throttle.PointAt(100);
        std::string script =
            raw ? fmt::format("1 touch 3 {} {}\n", half.x, half.y) : "1 slide throttle 50\n";
        script += "2 lift\n";
        for (int frame = 0; frame < 10; ++frame) {
          const double time = after + frame * kFrameSeconds;
          script += raw_after ? fmt::format("{} touch 3 {} {}\n", time, top.x, top.y)
                              : fmt::format("{} slide throttle 100\n", time);
        }
        drive.Play(script + "3 end");
        for (const TraceRow& row : drive.trace()) {
          // The frames at 2 and 2.0167 are let off, and the one at 2.0333 must read 100. The
          // tolerance keeps rounding from drawing the second one in.
          if (row.time >= 2 + kFrameSeconds + kTimeTolerance) {
            ASSERT_EQ(row.engine->throttle, 100) << row.time;
          }
        }
      }
    }
  }
}

// There is no frame left in which the old scene could take the finger, which would otherwise land
// on whatever the next one has at that point: on its own throttle, if it has one.
TEST(Replay, ASlideOrATouchThatWaitsForALiftNeverLandsInTheNextScene) {
  for (const bool raw : {false, true}) {
    for (const std::string_view leave : {"scene ClassicMenu", "press back",
                                         "scene MotorhumScene-Supra", "scene MotorhumScene-ZX10"}) {
      SCOPED_TRACE(fmt::format("{} and {}", raw ? "a raw touch" : "a slide", leave));
      Drive drive("MotorhumScene-ZX10");
      const Vec2 point = dynamic_cast<Slider*>(drive.world().ui().Find("throttle"))->PointAt(60);
      const std::string after_lift = raw ? fmt::format("2 touch 3 {} {}\n", point.x, point.y)
                                         : std::string("2 slide throttle 60\n");
      // Lift, slide and departure share the time 2, so the scene is left in the very frame in
      // which the slide waits.
      drive.Play(fmt::format("1 slide throttle 50\n2 lift\n{}2 {}\n3 end", after_lift, leave));
      for (const Touch& touch : drive.world().input().touches()) {
        EXPECT_EQ(touch.phase, TouchPhase::kEnded) << "finger " << touch.finger;
      }
    }
  }
}

TEST(Replay, ASlideThatWaitedForALiftAndCannotLandNamesItsOwnLine) {
  Bench bench;
  EXPECT_THAT(
      [&] {
        bench.Play(
            "0 scene Test bench\n1 slide throttle 50\n2 lift\n2 slide throttle 60\n"
            "2 press hide-throttle\n3 end");
      },
      ThrowsMessage<ScriptError>(StartsWith("line 4: \"throttle\" is hidden or covered")));

  // Outside a script there is no line to name.
  Bench verbs;
  verbs.Open("Test bench");
  verbs.Slide("throttle", 50);
  // The qualified names call the verbs of Replay itself, whatever Drive declares under those
  // names.
  verbs.Replay::Lift();
  verbs.Replay::Slide("throttle", 60);
  EXPECT_THAT(
      [&] { verbs.Press("hide-throttle"); },
      ThrowsMessage<std::runtime_error>(testing::StrEq("\"throttle\" is hidden or covered")));
}

TEST(Replay, PlaysOnThroughAHitchAndCatchesUpAQuarterSecondOfIt) {
  Bench bench;
  bench.Play("0 scene Test bench\n0.1 press start\n0.2 hitch 0.5\n1.1 end");
  // 1.1 s make 66 frames. The hitch costs 30, of which 15 are caught up, so 51 rows remain. The
  // sound plays on through it, for 1 s from 0.1 to 1.1.
  EXPECT_EQ(bench.trace().size(), 66U - 15);
  EXPECT_EQ(bench.source->position(), 1);
  EXPECT_EQ(bench.Loudness(0.15, 1.1), 0.25);
}

TEST(Replay, EndsWhenTheAppQuits) {
  Bench bench;
  bench.Play("0 scene Test bench\n1 tap quit\n5 tap start");
  EXPECT_THAT(bench.events, ElementsAre("quit"));
  // The script goes on to 5 s, so this fails unless the quit cuts it short.
  EXPECT_LT(bench.time(), 1.1);
}

TEST(Replay, NamesTheLineAndTheFaultOfABadScript) {
  // Texts are matched from their start, so a list may break off, as that of the scenes does. A
  // widget of the wrong kind counts as missing: start is a button, hence no slider.
  const std::pair<std::string, std::string> cases[] = {
      {"soon tap start", "expected a time in seconds, found \"soon\""},
      {"nan end", "expected a time in seconds, found \"nan\""},
      {"0.5 end", "its time is before that of line 2"},
      {"2 honk", "expected one of scene tap"},
      {"2 tap", "expected a widget, found the end of the line"},
      {"2 lift now", "expected the end of the line, found \"now\""},
      {"2 slide throttle 5x", "expected a value, found \"5x\""},
      {"2 hitch -1", "expected a delay"},
      {"2 key space held", "expected one of down up, found \"held\""},
      {"2 scene Nowhere", "no scene is named \"Nowhere\"; the scenes are Loading, MainMenu 1, "},
      {"2 tap horn",
       "\"Test bench\" has no widget named \"horn\"; it has advert-close, banner, clutch, "
       "covered, hidden, hide-throttle, quit, rate-close, start, throttle"},
      {"2 tap hidden", "\"hidden\" is hidden or covered"},
      {"2 tap covered", "\"covered\" is hidden or covered"},
      {"2 slide start 1", "\"Test bench\" has no slider named \"start\"; it has clutch, throttle"},
      {"2 slide throttle 101", "\"throttle\" runs from 0 to 100"},
  };
  for (const auto& each : cases) {
    EXPECT_THAT([&] { Bench().Play("# a comment\r\n1 scene Test bench\r\n" + each.first); },
                ThrowsMessage<ScriptError>(StartsWith("line 3: " + each.second)));
  }
}

}  // namespace
}  // namespace motorhum
