#include "platform/base/whole_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/permissions_hold.h"
#include "support/temp_folder.h"

namespace motorhum {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::EndsWith;
using testing::ThrowsMessage;

// Writes `content` whole, or, where `error` is not 0, a part of it before failing with `error`.
void WriteOrFail(const fs::path& file, std::string_view content, int error = 0) {
  WriteWhole(file, [&](const fs::path& to) {
    std::ofstream(to) << (error != 0 ? content.substr(0, content.size() / 2) : content);
    return error;
  });
}

struct stat Stat(const fs::path& file) {
  struct stat status {};
  EXPECT_EQ(stat(file.c_str(), &status), 0) << file;
  return status;
}

std::vector<fs::path> Listed(const fs::path& folder) {
  std::vector<fs::path> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename());
  }
  std::ranges::sort(names);
  return names;
}

// What a run that ended part way left behind takes no place of the next run's, and is left alone.
TEST(WholeFile, PassesOverAPartialFileThatWasLeftBehind) {
  const TempFolder folder;
  const std::string stale = fmt::format(".motorhum-{}-0.partial", getpid());
  folder.Write(stale, "left behind");
  WriteOrFail(folder / "file", "whole");
  EXPECT_EQ(folder.Read("file"), "whole");
  EXPECT_EQ(folder.Read(stale), "left behind");
}

// A write that fails without a reason of the system's fails all the same.
TEST(WholeFile, CallsAFailedWriteThatLeftNoReasonAnInputOutputError) {
  const TempFolder folder;
  folder.Write("file", "old");
  EXPECT_THAT(
      [&] {
        WriteWhole(folder / "file", [](const fs::path&) {
          errno = 0;
          return FailedWrite();
        });
      },
      ThrowsMessage<std::runtime_error>(
          EndsWith("/file: it cannot be written: input/output error")));
  EXPECT_EQ(folder.Read("file"), "old");
}

// A file that only its owner may read stays so, in its group; the other name of a hard link to it
// keeps what was there.
TEST(WholeFile, KeepsTheModeAndTheGroupOfTheFileThatItReplaces) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a file any group";
  const TempFolder folder;
  constexpr gid_t kGroup = 4711;
  for (const mode_t mode : {0600, 0640, 02750}) {
    SCOPED_TRACE(fmt::format("{:o}", mode));
    const fs::path file = folder.Write("file", "old");
    ASSERT_EQ(chown(file.c_str(), static_cast<uid_t>(-1), kGroup), 0);
    ASSERT_EQ(chmod(file.c_str(), mode), 0);
    fs::create_hard_link(file, folder / "other");
    WriteOrFail(file, "new");
    EXPECT_EQ(folder.Read("file"), "new");
    EXPECT_EQ(Stat(file).st_mode & 07777, mode);
    EXPECT_EQ(Stat(file).st_gid, kGroup);
    EXPECT_EQ(folder.Read("other"), "old");
    fs::remove(folder / "other");
  }
  // A new file is made as any other.
  const mode_t mask = umask(0);
  umask(mask);
  ASSERT_EQ(setegid(kGroup + 1), 0);
  WriteOrFail(folder / "new", "new");
  ASSERT_EQ(setegid(0), 0);
  EXPECT_EQ(Stat(folder / "new").st_mode & 07777, 0666 & ~mask);
  EXPECT_EQ(Stat(folder / "new").st_gid, kGroup + 1);
}

// As a user who is not root: the owner's own refusal holds, and a folder that may not be written
// to leaves a file that may be written to be written in place.
TEST(WholeFile, RefusesAFileThatMayNotBeWrittenAndWritesInPlaceWhereNothingCanBeMadeBesideIt) {
  const TempFolder folder;
  const fs::path read_only = folder.Write("read-only", "old");
  fs::permissions(read_only, fs::perms{0444});
  const fs::path closed = folder / "closed";
  const fs::path writable = folder.Write("closed/writable", "old");
  fs::permissions(closed, fs::perms{0555});
  const PermissionsHold hold;
  const struct {
    fs::path file;
    std::string error;
  } refused[] = {
      {read_only, "/read-only: it cannot be written: permission is denied"},
      {closed / "new", "/closed/new: it cannot be written: permission is denied"},
  };
  for (const auto& each : refused) {
    EXPECT_THAT([&] { WriteOrFail(each.file, "new"); },
                ThrowsMessage<std::runtime_error>(EndsWith(each.error)));
  }
  EXPECT_EQ(folder.Read("read-only"), "old");
  WriteOrFail(writable, "new");
  EXPECT_EQ(folder.Read("closed/writable"), "new");
  EXPECT_THAT(Listed(closed), ElementsAre("writable"));
}

// The file that a link leads to is written whole, beside itself, and the link stays a link: a full
// disk leaves the file as it was. A link to what is no file of its own is written through.
TEST(WholeFile, ReplacesTheFileThatALinkLeadsToAndWritesThroughOneToAFifoOrToAnOpenFile) {
  const TempFolder folder;
  const fs::path target = folder.Write("elsewhere/file", "old");
  fs::create_symlink("elsewhere/file", folder / "link");
  fs::create_symlink("link", folder / "link-to-link");
  for (const std::string_view name : {"link", "link-to-link"}) {
    EXPECT_THAT([&] { WriteOrFail(folder / name, "new contents", ENOSPC); },
                ThrowsMessage<std::runtime_error>(
                    EndsWith(fmt::format("/{}: it cannot be written: the disk is full", name))));
    EXPECT_EQ(folder.Read("elsewhere/file"), "old") << name;
    EXPECT_THAT(Listed(folder / "elsewhere"), ElementsAre("file"));
  }
  fs::permissions(target, fs::perms{0600});
  WriteOrFail(folder / "link-to-link", "new");
  EXPECT_TRUE(fs::is_symlink(folder / "link"));
  EXPECT_EQ(folder.Read("elsewhere/file"), "new");
  EXPECT_EQ(Stat(target).st_mode & 07777, 0600);
  EXPECT_THAT(Listed(folder.path()), ElementsAre("elsewhere", "link", "link-to-link"));

  // A fifo, and a file that this program has open, as /dev/stdout may be.
  ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
  fs::create_symlink("fifo", folder / "link-to-fifo");
  const int reader = open((folder / "fifo").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  WriteOrFail(folder / "link-to-fifo", "through");
  std::array<char, 16> heard{};
  EXPECT_EQ(std::string_view(heard.data(), read(reader, heard.data(), heard.size())), "through");
  close(reader);
  EXPECT_TRUE(fs::is_fifo(folder / "fifo"));

  const fs::path opened = folder.Write("opened", "old");
  const int descriptor = open(opened.c_str(), O_WRONLY | O_CLOEXEC);
  ASSERT_GE(descriptor, 0);
  const ino_t inode = Stat(opened).st_ino;
  fs::create_symlink(fmt::format("/proc/self/fd/{}", descriptor), folder / "own-output");
  fs::create_symlink("own-output", folder / "link-to-own-output");
  fs::create_directory_symlink("/proc/self/fd", folder / "fd");
  for (const std::string& name :
       {std::string("link-to-own-output"), fmt::format("fd/{}", descriptor)}) {
    WriteOrFail(folder / name, name);
    EXPECT_EQ(folder.Read("opened"), name);
    EXPECT_EQ(Stat(opened).st_ino, inode) << name;
  }
  close(descriptor);
}

}  // namespace
}  // namespace motorhum
