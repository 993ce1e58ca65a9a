#include "platform/base/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <fmt/core.h>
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

}  // namespace

void WriteWhole(const fs::path& file, const std::function<int(const fs::path& to)>& write) {
  std::error_code ignored;
  // Nothing may take the place of a link, which may be /dev/stdout, nor of a device or a fifo.
  if (const fs::file_status own = fs::symlink_status(file, ignored);
      fs::exists(own) && !fs::is_regular_file(own)) {
    if (const int error = write(file)) FailToWrite(file, error);
    return;
  }
  fs::path partial;
  if (const int error = MakePartial(file, partial)) FailToWrite(file, error);
  try {
    if (const int error = write(partial)) FailToWrite(file, error);
    if (std::rename(partial.c_str(), file.c_str()) != 0) FailToWrite(file, errno);
  } catch (...) {
    fs::remove(partial, ignored);
    throw;
  }
}

}  // namespace motorhum
