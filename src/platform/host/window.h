// The app's window and its main loop. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "platform/render/gl_context.h"
#include "platform/render/renderer.h"

union SDL_Event;

namespace motorhum {

class Window {
 public:
  // Throws std::runtime_error when there is no display or no OpenGL ES 3.0.
  Window(World& world, const std::string& title);

  // `bmp` is the content of a .bmp file.
  void SetIcon(std::span<const std::uint8_t> bmp);

  // Calls `step`, which runs one logic frame of the world, 60 times a second and draws as often as
  // it can in between, until the window is closed or the world asks to quit.
  void Run(const std::function<void()>& step);

 private:
  void Handle(const SDL_Event& event);
  void Draw();

  World& world_;
  GlContext context_;
  Renderer renderer_;
  std::string scene_shown_;
};

}  // namespace motorhum
