// The note that a refused change shows.
#include <gtest/gtest.h>

#include "platform/ui/rect.h"
#include "support/drive.h"

namespace motorhum {
namespace {

// A second refusal starts the note over, so its fade-in, its hold and its fade-out all follow it.
TEST(WarningNote, ARepeatedRefusalShowsTheNoteForItsWholeTimeAgain) {
  const struct {
    const char* scene;
    double seconds;  // the whole time of its note
  } cases[] = {{"MotorhumScene-ZX10", 2.9}, {"MotorhumScene-GTRR35", 3.2}};
  for (const auto& [scene, seconds] : cases) {
    SCOPED_TRACE(scene);
    Drive drive(scene);
    const Object& note = *drive.world().root().Find("warning");
    drive.StartEngine();
    drive.Slide("throttle", 100);  // a car refuses only while it revs
    drive.Press("set-1");
    ASSERT_TRUE(note.visible());
    drive.Wait(1.5);
    drive.Press("set-1");
    drive.Wait(seconds - 0.2);
    EXPECT_TRUE(note.visible());
    EXPECT_GT(note.Get<CanvasGroup>()->alpha, 0.1);
    drive.Wait(0.4);
    EXPECT_FALSE(note.visible());
    EXPECT_EQ(drive.probe().sound_set(), 0);
  }
}

}  // namespace
}  // namespace motorhum
