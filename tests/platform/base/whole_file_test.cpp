#include "platform/base/whole_file.h"

#include <cerrno>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "support/temp_folder.h"

namespace motorhum {
namespace {

// What a run that ended part way left behind takes no place of the next run's, and is left alone.
TEST(WholeFile, PassesOverAPartialFileThatWasLeftBehind) {
  const TempFolder folder;
  const std::string stale = fmt::format(".motorhum-{}-0.partial", getpid());
  folder.Write(stale, "left behind");
  WriteWhole(folder / "file", [](const std::filesystem::path& to) {
    std::ofstream(to) << "whole";
    return 0;
  });
  EXPECT_EQ(folder.Read("file"), "whole");
  EXPECT_EQ(folder.Read(stale), "left behind");
}

// A write that fails without a reason of the system's fails all the same.
TEST(WholeFile, CallsAFailedWriteThatLeftNoReasonAnInputOutputError) {
  const TempFolder folder;
  folder.Write("file", "old");
  EXPECT_THAT(
      [&] {
        WriteWhole(folder / "file", [](const std::filesystem::path&) {
          errno = 0;
          return FailedWrite();
        });
      },
      testing::ThrowsMessage<std::runtime_error>(
          testing::EndsWith("/file: it cannot be written: input/output error")));
  EXPECT_EQ(folder.Read("file"), "old");
}

}  // namespace
}  // namespace motorhum
