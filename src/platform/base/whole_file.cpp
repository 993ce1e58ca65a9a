#include "platform/base/whole_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <tuple>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/file_errors.h"

namespace motorhum {
namespace {

namespace fs = std::filesystem;

// Where its folder is missing, a file to be read is missing too, but one to be written is not.
[[noreturn]] void FailToWrite(const fs::path& file, int error) {
  const std::string reason =
      error == ENOENT ? "its folder does not exist" : FileErrorInWords(error);
  throw std::runtime_error(fmt::format("{}: it cannot be written: {}", file.string(), reason));
}

// A name of its own beside `file`, short enough for any folder, and made at once so that no other
// writer takes it. Returns errno when none can be made.
int MakePartial(const fs::path& file, fs::path& partial) {
  for (int attempt = 0;; ++attempt) {
    partial = file.parent_path() / fmt::format(".motorhum-{}-{}.partial", getpid(), attempt);
    const int descriptor = open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0) {
      close(descriptor);
      return 0;
    }
    if (errno != EEXIST) return errno;
  }
}

// Whether this user may write the file that is there: 0, or the errno of opening it to write.
// Opening it without truncating it changes nothing.
int MayWrite(const fs::path& file) {
  const int descriptor = open(file.c_str(), O_WRONLY | O_CLOEXEC);
  if (descriptor < 0) return errno;
  close(descriptor);
  return 0;
}

// The new file keeps what was set of the old one: its group, where this user may give it that
// group, and its mode, which is set after, since a change of group may clear a set-id bit.
void TakeOver(const struct stat& old, const fs::path& partial) {
  std::ignore = chown(partial.c_str(), static_cast<uid_t>(-1), old.st_gid);
  std::ignore = chmod(partial.c_str(), old.st_mode & 07777);
}

// Whether a link leads through /proc, as /dev/stdout does, to what a program has open.
bool LeadsThroughProc(fs::path hop) {
  std::error_code error;
  constexpr int kMostLinks = 40;
  for (int followed = 0; followed < kMostLinks && fs::is_symlink(hop, error); ++followed) {
    const fs::path folder = fs::canonical(hop.has_parent_path() ? hop.parent_path() : ".", error);
    if (error) return false;
    if (auto part = folder.begin(); ++part != folder.end() && *part == "proc") return true;
    const fs::path to = fs::read_symlink(hop, error);
    if (error) return false;
    hop = folder / to;  // unless `to` is absolute
  }
  return false;
}

// Nothing may take the place of a device or a fifo, nor of what a program has open, such as
// /dev/stdout: it is written to where it is. A link to a file leads to the file to be replaced.
bool LeadsToOwnFile(const fs::path& file, fs::path& own) {
  std::error_code error;
  const fs::file_status link = fs::symlink_status(file, error);
  if (!fs::exists(link) || fs::is_regular_file(link)) {
    own = file;
    return true;
  }
  if (!fs::is_symlink(link) || !fs::is_regular_file(fs::status(file, error)) ||
      LeadsThroughProc(file)) {
    return false;
  }
  own = fs::canonical(file, error);
  return !error;
}

}  // namespace

void WriteWhole(const fs::path& file, const std::function<int(const fs::path& to)>& write) {
  fs::path own;
  if (!LeadsToOwnFile(file, own)) {
    if (const int error = write(file)) FailToWrite(file, error);
    return;
  }
  struct stat old {};
  const bool replaces = stat(own.c_str(), &old) == 0;
  if (replaces) {
    if (const int error = MayWrite(own)) FailToWrite(file, error);
  }
  fs::path partial;
  if (const int error = MakePartial(own, partial)) {
    // Where nothing can be made beside it, a file that may be written is written where it is.
    if (!replaces) FailToWrite(file, error);
    if (const int failed = write(own)) FailToWrite(file, failed);
    return;
  }
  try {
    if (const int error = write(partial)) FailToWrite(file, error);
    if (replaces) TakeOver(old, partial);
    if (std::rename(partial.c_str(), own.c_str()) != 0) FailToWrite(file, errno);
  } catch (...) {
    std::error_code ignored;
    fs::remove(partial, ignored);
    throw;
  }
}

void CheckOutputName(const fs::path& file, std::string_view what, std::string_view kind,
                     std::string_view extension) {
  if (file.empty()) {
    throw std::runtime_error(fmt::format("no name was given for {} to write", what));
  }
  if (extension.empty()) return;
  std::error_code ignored;
  const fs::file_status there = fs::status(file, ignored);
  std::string own = file.extension().string();
  std::ranges::transform(own, own.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if ((!fs::exists(there) || fs::is_regular_file(there)) && own != extension &&
      !LeadsThroughProc(file)) {
    throw std::runtime_error(fmt::format("{}: {} is {}, so its name should end in {}",
                                         file.string(), what, kind, extension));
  }
}

}  // namespace motorhum
