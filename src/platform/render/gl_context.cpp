#include "platform/render/gl_context.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace motorhum {
namespace {

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("Cannot {}: {}", what, SDL_GetError()));
}

// Software GL allocates and frees megabytes a frame. Handing them back to the system each time
// costs more than the drawing does.
void KeepFreedMemory() {
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

// The hint may list several drivers to try, in any case.
bool AskedFor(const char* driver) {
  const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  std::string_view drivers = hint != nullptr ? hint : "";
  while (!drivers.empty()) {
    const std::size_t comma = std::min(drivers.find(','), drivers.size());
    if (SDL_strcasecmp(std::string(drivers.substr(0, comma)).c_str(), driver) == 0) {
      return true;
    }
    drivers.remove_prefix(std::min(comma + 1, drivers.size()));
  }
  return false;
}

// Why no display could be opened, after SDL has tried those that the environment names.
std::string NoDisplay() {
  std::vector<std::string> named;
  for (const auto& [variable, kind] : {std::pair{"DISPLAY", "the X display"},
                                       std::pair{"WAYLAND_DISPLAY", "the Wayland display"}}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') named.push_back(fmt::format("{} {}", kind, value));
  }
  if (named.empty()) return "A window needs a display: set DISPLAY or WAYLAND_DISPLAY";
  if (named.size() == 1)
    return fmt::format("A window needs a display, but {} cannot be opened", named[0]);
  return fmt::format("A window needs a display, but neither {} nor {} can be opened", named[0],
                     named[1]);
}

// What the libraries behind SDL print to the standard error while it looks for a display, such as
// Wayland's complaint of a missing runtime folder, held back until it is known whether one was
// found: where none was, the app's own line says what the user needs to know.
class HeldErrors {
 public:
  explicit HeldErrors(bool hold) {
    if (!hold) return;
    saved_ = dup(STDERR_FILENO);
    held_ = memfd_create("held-errors", MFD_CLOEXEC);
    if (saved_ < 0 || held_ < 0 || dup2(held_, STDERR_FILENO) < 0) Release(false);
  }
  ~HeldErrors() { Release(true); }
  HeldErrors(const HeldErrors&) = delete;
  HeldErrors& operator=(const HeldErrors&) = delete;

  // Gives the standard error back, with what was held where `keep`.
  void Release(bool keep) {
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      close(saved_);
    }
    if (held_ >= 0 && keep && saved_ >= 0) {
      std::string text(static_cast<std::size_t>(std::max<off_t>(lseek(held_, 0, SEEK_END), 0)), 0);
      if (pread(held_, text.data(), text.size(), 0) == std::ssize(text)) {
        std::ignore = write(STDERR_FILENO, text.data(), text.size());
      }
    }
    if (held_ >= 0) close(held_);
    saved_ = held_ = -1;
  }

 private:
  int saved_ = -1;
  int held_ = -1;
};

}  // namespace

GlContext::Video::Video(const char* driver) {
  if (driver != nullptr) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
  // Without a window nobody polls for the quit event that SDL would turn a signal into.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, driver != nullptr ? "1" : "0");
  HeldErrors held(driver == nullptr);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("open the display");
  // Without a display SDL falls back on drawing unseen, and a window that nobody sees never
  // closes.
  constexpr const char* kUnseen = "offscreen";
  const char* chosen = SDL_GetCurrentVideoDriver();
  if (driver == nullptr && chosen != nullptr && SDL_strcmp(chosen, kUnseen) == 0 &&
      !AskedFor(kUnseen)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    held.Release(false);
    throw std::runtime_error(NoDisplay());
  }
}

GlContext::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlContext::GlContext() : GlContext("offscreen", "", {16, 16}, SDL_WINDOW_HIDDEN) {}

GlContext::GlContext(const std::string& title, Size size)
    : GlContext(nullptr, title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI) {}

GlContext::GlContext(const char* driver, const std::string& title, Size size, unsigned flags)
    : video_(driver), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
  KeepFreedMemory();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the 3D view has a target of its own

  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 size.width, size.height, SDL_WINDOW_OPENGL | flags));
  if (!window_) Fail("open a window");
  context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) Fail("start OpenGL ES 3.0");
}

void ReturnFreedMemory() { malloc_trim(0); }

}  // namespace motorhum
