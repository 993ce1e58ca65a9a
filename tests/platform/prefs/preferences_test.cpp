/*
 * Opens preferences on a file in a temporary folder, over and over, to check what outlives the
 * object that wrote it. Launch stands for a start of the program, and the end of the object it
 * returns stores what was set, even without a Commit. The tests then put something in the way:
 * damaged content, missing permissions, a lock held by another connection, a kill. The captured
 * log shows whether the user would have been told.
 */
#include "platform/prefs/preferences.h"

#include <csignal>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/log_lines.h"
#include "support/permissions_hold.h"
#include "support/temp_folder.h"

namespace motorhum {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class StoredPreferences : public testing::Test {
 protected:
  std::unique_ptr<Preferences> Launch() const {
    auto preferences = std::make_unique<Preferences>();
    preferences->Open(file_);
    return preferences;
  }

  // Must stay ahead of file_, whose initialiser uses it.
  TempFolder folder_;
  std::filesystem::path file_ = folder_ / "new/prefs.db";
  LogLines log_;
};

TEST_F(StoredPreferences, KeepTheirValuesAndKindsFromRunToRun) {
  {
    const auto first = Launch();
    first->SetInt("count", -51);
    first->SetFloat("shade", 0.1F);
    first->SetFloat("whole", 2);
  }
  const auto second = Launch();
  EXPECT_EQ(second->GetInt("count"), -51);
  EXPECT_EQ(second->GetFloat("shade"), 0.1F);
  EXPECT_EQ(second->GetFloat("whole"), 2);
  EXPECT_EQ(second->GetInt("shade"), 0);
  EXPECT_EQ(second->GetInt("absent", 7), 7);
  EXPECT_THAT(log_.warnings, IsEmpty());
}

TEST_F(StoredPreferences, MoveEachDamagedFileAsideUntouched) {
  // The temporary object ends with this statement, so the value is in the file before the next
  // line reads it.
  Launch()->SetInt("count", 1);
  std::string torn = folder_.Read("new/prefs.db");
  // The first third stays whole, so SQLite still takes the file for a database and finds it
  // malformed only on reading further. The question marks fail sooner, as no database at all.
  std::fill(torn.begin() + std::ssize(torn) / 3, torn.end(), 'x');

  for (const std::string& content : {std::string(200, '?'), torn}) {
    folder_.Write("new/prefs.db", content);
    Launch()->SetInt("count", 2);
    EXPECT_EQ(Launch()->GetInt("count"), 2);
  }
  EXPECT_EQ(folder_.Read("new/prefs.db.damaged"), std::string(200, '?'));
  // The second damaged file gets a number, so the one set aside before it is not overwritten.
  EXPECT_EQ(folder_.Read("new/prefs.db.damaged-2"), torn);
  EXPECT_THAT(log_.warnings,
              ElementsAre(AllOf(HasSubstr(file_.string()), HasSubstr("not a database")),
                          HasSubstr("malformed")));
}

// As a user who is not root, whom permissions keep out.
TEST_F(StoredPreferences, LiveInMemoryWhereTheFileCannotBeWrittenAndSayWhy) {
  folder_.Write("new", "a file where the folder should be");
  std::filesystem::create_directories(folder_ / "folder.db");
  std::filesystem::create_directories(folder_ / "closed");
  // Read and enter, but not write: no file or folder can be made inside.
  std::filesystem::permissions(folder_ / "closed", std::filesystem::perms{0555});
  {
    const auto stored = std::make_unique<Preferences>();
    stored->Open(folder_ / "read-only.db");
    stored->SetInt("count", 7);
  }
  // The file has to be made and closed before it loses its write permission, and before the cases
  // below try to open it.
  std::filesystem::permissions(folder_ / "read-only.db", std::filesystem::perms{0444});
  const PermissionsHold hold;
  // Where nothing in the file system stands in the way, as of a path too long for SQLite, the
  // reason is SQLite's.
  const std::string too_long = fmt::format("{0}/{0}/{0}/prefs.db", std::string(200, 'x'));
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"new/prefs.db", "it cannot be written: a part of its path is a file, not a folder"},
      {"folder.db", "it cannot be written: it is a folder"},
      {"closed/prefs.db", "it cannot be written: permission is denied"},
      {"closed/deeper/prefs.db", "it cannot be written: permission is denied"},
      {"read-only.db", "it cannot be written: permission is denied"},
      {too_long, "unable to open database file"},
  };
  for (const auto& [name, reason] : cases) {
    log_.warnings.clear();
    file_ = folder_ / name;
    const auto preferences = Launch();
    // Two commits fail here, yet the check below allows for a single warning, and the value can be
    // read back each time.
    for (const int count : {1, 2}) {
      preferences->SetInt("count", count);
      preferences->Commit();
      EXPECT_EQ(preferences->GetInt("count"), count);
    }
    EXPECT_THAT(log_.warnings,
                ElementsAre(fmt::format("{}: {}; preferences will last for this run only",
                                        file_.string(), reason)));
  }
}

TEST_F(StoredPreferences, OfTwoRunningCopiesKeepEachOthersKeys) {
  Launch()->SetInt("mine", 1);
  {
    const auto one = Launch();
    const auto other = Launch();
    // The other copy was opened while "mine" was still 1. If it stored more than the keys set
    // through it, it would put that 1 back over the 2.
    one->SetInt("mine", 2);
    one->Commit();
    other->SetInt("yours", 3);
  }
  EXPECT_EQ(Launch()->GetInt("mine"), 2);
  EXPECT_EQ(Launch()->GetInt("yours"), 3);
}

TEST_F(StoredPreferences, AreWrittenInALaterFrameWhileAnotherCopyHoldsTheFile) {
  const auto preferences = Launch();
  sqlite3* other = nullptr;
  sqlite3_open(file_.c_str(), &other);
  // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first write, so the
  // Commit below finds the file locked.
  EXPECT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  preferences->SetInt("count", 5);
  preferences->Commit();
  // Closing the connection rolls its open transaction back and frees the lock.
  sqlite3_close(other);

  // Nothing is set again: the 5 has to have stayed pending since the Commit that could not write
  // it.
  preferences->Commit();
  EXPECT_EQ(Launch()->GetInt("count"), 5);
  EXPECT_THAT(log_.warnings, IsEmpty());
}

TEST_F(StoredPreferences, SurviveAKillInWholeFrames) {
  constexpr int kFramesBeforeKill = 50;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const auto preferences = Launch();
    // The child never leaves this loop, so it cannot run on into the rest of the test; the kill
    // ends it.
    for (int frame = 1;; ++frame) {
      preferences->SetInt("first", frame);
      preferences->SetInt("second", frame);
      preferences->Commit();
      // With the parent's copy closed too, this was the last write end of the pipe, and the
      // parent's read returns 0. That tells it that 50 frames are committed.
      if (frame == kFramesBeforeKill) close(ready[1]);
    }
  }
  // Were this copy left open, the read below would never come to the end of the pipe and the test
  // would hang.
  close(ready[1]);
  char nothing = 0;
  EXPECT_EQ(read(ready[0], &nothing, 1), 0);
  close(ready[0]);
  kill(child, SIGKILL);
  // Waits until the child is gone, so that it no longer writes to the file or locks it.
  waitpid(child, nullptr, 0);

  const auto preferences = Launch();
  // The child goes on counting until the kill lands, so the number may be above 50. Both keys were
  // set before each Commit and must agree, whichever frame came last.
  EXPECT_GE(preferences->GetInt("first"), kFramesBeforeKill);
  EXPECT_EQ(preferences->GetInt("second"), preferences->GetInt("first"));
  EXPECT_THAT(log_.warnings, IsEmpty());
}

}  // namespace
}  // namespace motorhum
