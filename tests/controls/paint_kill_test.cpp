// Saved paint against SIGKILL.

#include <atomic>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "controls/slot_painter.h"
#include "platform/graphics/material.h"
#include "platform/scene/world.h"
#include "support/temp_folder.h"

namespace motorhum {
namespace {

// Paint jobs are numbered, and each of a job's five values follows from its number.
constexpr float kJobUnit = 1.F / (1 << 20);
// Slots count from 1, and any kSlots jobs in a row fill each slot once.
int SlotOf(int job) { return job % SlotPainter::kSlots + 1; }
int ColourOf(int job) { return job % 5 + 1; }
int StripesOf(int job) { return job % 2 == 0 ? 1 : -1; }

// In memory that the test shares with its victims.
struct Progress {
  // A victim sets this just before SaveMyCar and sets saved after the Step that follows, so
  // unequal counters at its death mean that the kill fell in between.
  std::atomic<int> begun = 0;
  std::atomic<int> saved = 0;
};

[[noreturn]] void PaintForEver(const std::filesystem::path& file, Progress& progress) {
  // Ties the endless child to its parent: should the test end early on a failed ASSERT, no victim
  // is left painting.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  Material body;
  World world;
  world.preferences().Open(file);
  auto& painter = world.AddObject("car").Add<SlotPainter>("ChangeColorMustang", body);
  world.Step();
  // Counting goes on from the shared counter, so a job that the last kill cut short is done again
  // under the same number.
  for (int job = progress.saved + 1;; ++job) {
    painter.Paint(ColourOf(job));
    painter.PaintStripes(ColourOf(job));
    painter.Slidervalue(job * kJobUnit);
    painter.SlidervalueMat(job * kJobUnit);
    // StripeOnOff only flips the state, hence the look at the present one first.
    if (painter.stripes_on() != (StripesOf(job) == 1)) painter.StripeOnOff();
    progress.begun = job;
    painter.SaveMyCar(SlotOf(job));
    world.Step();
    progress.saved = job;
  }
}

// Fails unless all of the slot's values are of one job, and returns that job.
int WholeJobIn(const Preferences& prefs, int slot) {
  const auto key = [slot](const char* value) { return fmt::format("Mustang{}{}", value, slot); };
  // The unit is a power of two, so job * kJobUnit is exact in a float up to job 2^24; the division
  // gives the number back whole and the equality check below is fair.
  const int job = static_cast<int>(prefs.GetFloat(key("Colourshade")) / kJobUnit);
  EXPECT_EQ(prefs.GetFloat(key("ColourMetallic")), job * kJobUnit);
  EXPECT_EQ(prefs.GetInt(key("Colour")), ColourOf(job));
  EXPECT_EQ(prefs.GetInt(key("Stripecolour")), ColourOf(job));
  EXPECT_EQ(prefs.GetInt(key("Stripestate")), StripesOf(job));
  return job;
}

TEST(SavedPaint, IsWholeAfterEachOfTwoHundredKillsInTheMiddleOfASave) {
  constexpr int kKills = 200;
  const TempFolder folder;
  void* shared =
      mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  Progress& progress = *new (shared) Progress;
  std::minstd_rand random;

  int kills_in_a_save = 0;
  for (int round = 0; kills_in_a_save < kKills && !HasFailure(); ++round) {
    ASSERT_LT(round, 10 * kKills) << "the kills miss the saves";
    // Waiting for kSlots more saves fills every slot before the first check, when the file starts
    // out empty.
    const int all_slots_saved = progress.saved + SlotPainter::kSlots;
    const pid_t victim = fork();
    ASSERT_GE(victim, 0);
    if (victim == 0) PaintForEver(folder / "prefs.db", progress);
    do {
      ASSERT_EQ(waitpid(victim, nullptr, WNOHANG), 0) << "it died by itself";
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 500));
    } while (progress.saved < all_slots_saved);
    kill(victim, SIGKILL);
    // Reaping the victim makes sure that it is gone before its counters and its file are read.
    waitpid(victim, nullptr, 0);
    kills_in_a_save += progress.begun != progress.saved;

    Preferences prefs;
    prefs.Open(folder / "prefs.db");
    for (int slot = 1; slot <= SlotPainter::kSlots; ++slot) {
      const int job = WholeJobIn(prefs, slot);
      // With three slots and saved at 10, the slots hold jobs 8, 9 and 10, or 11 in place of 8 if
      // that save got through.
      EXPECT_GT(job, progress.saved - SlotPainter::kSlots) << "a finished save is lost";
      EXPECT_LE(job, progress.begun);
    }
  }
  munmap(shared, sizeof(Progress));
}

}  // namespace
}  // namespace motorhum
