// An OpenGL ES 3.0 context, current on the thread that made it. Everything that holds GL objects
// must be made after it and destroyed before it.
#pragma once

#include <memory>
#include <string>

#include "platform/graphics/bitmap.h"

struct SDL_Window;

namespace motorhum {

// The constructors throw std::runtime_error when there is no display or no GL.
class GlContext {
 public:
  // Offscreen: needs no display, and draws only into a RenderTarget.
  GlContext();
  // In a resizable window.
  GlContext(const std::string& title, Size size);

  SDL_Window* window() const { return window_.get(); }

 private:
  struct Video {
    explicit Video(const char* driver);
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
  };

  GlContext(const char* driver, const std::string& title, Size size, unsigned flags);

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

// A context has the heap keep what is freed. This hands it back, which pays once a model is gone.
void ReturnFreedMemory();

}  // namespace motorhum
