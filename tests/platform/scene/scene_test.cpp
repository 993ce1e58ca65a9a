/*
 * Steps a small world and checks the order of its behaviours' calls and how one scene gives way to
 * another. Witness writes what happens to it into the journal, and the preload steps write there
 * too, so one list shows how they interleave. Frame clears the journal before it steps, so a test
 * sees the lines of that frame alone. A requested change of scene takes effect in a later step,
 * not in the call.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/scene/world.h"
#include "support/log_lines.h"

namespace motorhum {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

struct Witness : Behaviour {
  Witness(Object& object, Journal& lines, Phase phase = Phase::kOthers)
      : Behaviour(object, phase), journal(lines) {}

  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  // Adds up the length of the fixed steps, so that their sum can be held against the time that has
  // passed.
  void FixedUpdate() override { fixed_seconds += world().time().delta; }
  void OnDestroy() override { Note("destroy"); }
  void Note(const char* event) { journal.push_back(object().name() + " " + event); }

  Journal& journal;
  double fixed_seconds = 0;
};

struct Scenes : testing::Test {
  Scenes() {
    world.scenes().Register({"first", [this] { world.AddObject("a").Add<Witness>(journal); }});
    const auto preload = [this] { journal.emplace_back("preload"); };
    world.scenes().Register({"second", [this] { world.AddObject("b"); }, {preload, preload}});
    // The order differs from that of registration, so an index must come from this list: 0 is
    // "second" and 1 is "first".
    world.scenes().SetBuildList({"second", "first"});
  }

  Journal Frame() {
    journal.clear();
    world.Step();
    return journal;
  }

  // Declared before the world and so destroyed after it, since each Witness in the world keeps a
  // reference to it.
  Journal journal;
  World world;
};

TEST_F(Scenes, EveryBehaviourStartsBeforeAnyStepsAndPlayersStepFirst) {
  // Added in the reverse of the order expected below, so the phase must decide and not the order
  // of creation.
  world.AddObject("camera").Add<Witness>(journal);
  world.AddObject("engine").Add<Witness>(journal, Phase::kControllers);
  world.AddObject("idle").Add<Witness>(journal, Phase::kPlayers);
  EXPECT_THAT(Frame(), ElementsAre("idle start", "engine start", "camera start", "idle update",
                                   "engine update", "camera update"));
}

TEST_F(Scenes, AHiddenBehaviourWaitsAndFixedStepsKeepTime) {
  Object& parent = world.AddObject("parent");
  parent.Hide();
  auto& witness = parent.AddChild("child").Add<Witness>(journal);
  EXPECT_THAT(Frame(), IsEmpty());
  parent.Show();
  EXPECT_THAT(Frame(), ElementsAre("child start", "child update"));
  // One hidden frame, the first shown one and these 58 make 60 frames, a second of the world's
  // time.
  for (int i = 2; i < kFramesPerSecond; ++i) world.Step();
  EXPECT_NEAR(witness.fixed_seconds, 1, 1e-6);
}

TEST_F(Scenes, AnExceptionFromAStepIsLoggedAndTheFrameGoesOn) {
  struct Faulty : Behaviour {
    using Behaviour::Behaviour;
    void Update() override { throw std::runtime_error("broken"); }
  };
  const LogLines log;
  world.AddObject("faulty").Add<Faulty>();
  world.AddObject("next").Add<Witness>(journal);
  // The faulty object was added first, and the one after it still gets its update in the same
  // frame.
  EXPECT_THAT(Frame(), ElementsAre("next start", "next update"));
  EXPECT_THAT(log.errors, ElementsAre("faulty: broken"));
}

TEST_F(Scenes, AChangeDestroysAllButTheSurvivors) {
  world.scenes().Load(1);
  Frame();
  // Taken while the object lives, to show below that a weak reference turns null once the scene is
  // gone.
  const Weak<Witness> witness(*world.root().Find("a")->Get<Witness>());
  world.AddObject("survivor").SurviveSceneChanges();
  world.scenes().Load("second");
  // There is no "a update" here: a scene that is being left takes no more steps.
  EXPECT_THAT(Frame(), ElementsAre("a destroy"));
  EXPECT_EQ(world.scenes().current(), "second");
  EXPECT_EQ(witness.get(), nullptr);
  EXPECT_NE(world.root().Find("survivor"), nullptr);
}

TEST_F(Scenes, AnUnknownNameOrIndexIsAnErrorAndTheSceneStays) {
  world.scenes().Load("first");
  Frame();
  const LogLines log;
  EXPECT_FALSE(world.scenes().Load("third"));
  EXPECT_FALSE(world.scenes().Load(2));
  EXPECT_FALSE(world.scenes().Load(-1));
  EXPECT_EQ(world.scenes().LoadInBackground("third"), nullptr);
  EXPECT_EQ(log.errors.size(), 4);
  // An update without a new start shows that the running scene was not loaded afresh.
  EXPECT_THAT(Frame(), ElementsAre("a update"));
}

TEST_F(Scenes, ABackgroundLoadShowsItsProgressAndWaitsForItsActivation) {
  const auto load = world.scenes().LoadInBackground("second");
  load->allow_activation = false;
  // The two preload steps share the first 0.9 of the progress, 0.45 each. The load then rests at
  // 0.9 until it may activate.
  for (const float progress : {0.45F, 0.9F, 0.9F}) {
    Frame();
    EXPECT_EQ(load->progress(), progress);
  }
  EXPECT_EQ(world.scenes().current(), "");
  load->allow_activation = true;
  Frame();
  EXPECT_TRUE(load->done());
  EXPECT_EQ(world.scenes().current(), "second");
}

// A load held back leaves the scene running, as a loading screen needs; one that may take over is
// a request to leave, and the scene takes no further step while it loads.
TEST_F(Scenes, ABackgroundLoadStopsTheScenesStepsOnceItMayTakeOver) {
  world.scenes().Load("first");
  Frame();
  const auto load = world.scenes().LoadInBackground("second");
  load->allow_activation = false;
  // The three frames go to the first preload step, the second one and the change itself.
  EXPECT_THAT(Frame(), ElementsAre("preload", "a update"));
  load->allow_activation = true;
  EXPECT_THAT(Frame(), ElementsAre("preload"));
  EXPECT_THAT(Frame(), ElementsAre("a destroy"));
  EXPECT_EQ(world.scenes().current(), "second");
}

TEST(Transform, TurnsAboutAPointInWorldSpaceUnderAnyParent) {
  World world;
  Object& parent = world.AddObject("parent");
  // The offset, scale and turn of the parent make local and world values differ, so mixing them up
  // would miss the results below.
  parent.transform().position = {5, 1, 0};
  parent.transform().scale = Vec3(2);
  parent.transform().Rotate(kAxisZ, 30);
  Transform& camera = parent.AddChild("camera").transform();
  camera.SetWorldPosition({1, 0, 3});
  camera.LookAt({1, 0, 0});

  // The camera is 3 from the point along +z and looks along -z. A quarter turn about y takes +z to
  // +x, so it lands at 1 + 3 = 4 on the x axis, looking along -x.
  camera.RotateAround({1, 0, 0}, kAxisY, 90);
  EXPECT_LT(glm::distance(camera.WorldPosition(), Vec3(4, 0, 0)), 1e-5);
  EXPECT_LT(glm::distance(camera.WorldRotation() * -kAxisZ, -kAxisX), 1e-5);
}

}  // namespace
}  // namespace motorhum
