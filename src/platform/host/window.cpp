/*
 * Runs the main loop: sleep until a logic frame is due, fetch the waiting events, share them among
 * the due frames, then draw once. Handle turns events into posts on the world's input, with
 * positions converted to canvas units. Closing the window becomes a request to quit, which Run
 * checks before each step. A slow drawing therefore leads to more steps before the next picture,
 * not to slower logic.
 */
#include "platform/host/window.h"

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include <SDL.h>

#include "platform/base/log.h"
#include "platform/host/frame_pacer.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas_view.h"

namespace motorhum {
namespace {

using Duration = std::chrono::duration<double>;

constexpr Size kFirstSize{1280, 720};
constexpr Size kSmallestSize{480, 270};

double Now() { return Duration(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// Empties SDL's queue in one go, since the events can be shared out only once their number is
// known.
std::vector<SDL_Event> FetchEvents() {
  std::vector<SDL_Event> events;
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) events.push_back(event);
  return events;
}

// Empty for a key that has no counterpart here; Handle then posts nothing.
std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_SPACE:
      return Key::kSpace;
    case SDLK_LEFT:
      return Key::kLeft;
    case SDLK_RIGHT:
      return Key::kRight;
    case SDLK_UP:
      return Key::kUp;
    case SDLK_DOWN:
      return Key::kDown;
    default:
      return std::nullopt;
  }
}

void PostMouse(const SDL_Event& event, const CanvasView& view, Input& input) {
  if (event.type == SDL_MOUSEMOTION) {
    const Vec2 position = view.ToCanvas({event.motion.x, event.motion.y});
    input.PostHover(position);
    // Without the check for a held button, mere hovering would put a finger down, as a touch by an
    // unknown finger begins a new one.
    if ((event.motion.state & SDL_BUTTON_LMASK) != 0) input.PostTouch(kMouseFinger, position);
  } else if (event.button.button == SDL_BUTTON_LEFT) {
    if (event.type == SDL_MOUSEBUTTONUP) return input.PostLift(kMouseFinger);
    input.PostTouch(kMouseFinger, view.ToCanvas({event.button.x, event.button.y}));
  }
}

void PostFinger(const SDL_TouchFingerEvent& finger, const CanvasView& view, Input& input) {
  // A touchpad's fingers are not on the picture; it moves the mouse.
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  if (finger.type == SDL_FINGERUP) return input.PostLift(finger.fingerId);
  // SDL gives a finger's place as a share of the window: 0.5 across a width of 1280 becomes 640
  // before the view converts it.
  input.PostTouch(finger.fingerId, view.ToCanvas(Vec2{finger.x, finger.y} * view.window));
}

void OpenInBrowser(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) log::Warning("{}: {}", address, SDL_GetError());
}

}  // namespace

// The context is declared before the renderer, so it exists while the renderer is built and
// outlives it.
Window::Window(World& world, const std::string& title)
    : world_(world), context_(title, kFirstSize), renderer_(world, Renderer::Pictures::kOneAFrame) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // or the first finger would come twice
  // The click that brings the window to the front also reaches the app.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetWindowMinimumSize(context_.window(), kSmallestSize.width, kSmallestSize.height);
  SDL_StopTextInput();
  SDL_GL_SetSwapInterval(1);
  world.services().on_open_url.Bind(OpenInBrowser);
}

void Window::SetIcon(std::span<const std::uint8_t> bmp) {
  // SDL_TRUE has the loader close the stream. SDL makes its own copy of the icon, so the surface
  // can be freed here.
  SDL_Surface* icon = SDL_LoadBMP_RW(SDL_RWFromConstMem(bmp.data(), std::ssize(bmp)), SDL_TRUE);
  SDL_SetWindowIcon(context_.window(), icon);
  SDL_FreeSurface(icon);
}

void Window::Run(const std::function<void()>& step) {
  const Services& services = world_.services();
  FramePacer pacer(Now());
  while (!services.quit_requested()) {
    std::this_thread::sleep_for(Duration(pacer.SecondsToWait(Now())));
    const int frames = pacer.TakeDueFrames(Now());
    if (frames == 0) continue;
    world_.Skip(pacer.dropped_seconds());

    const std::vector<SDL_Event> events = FetchEvents();
    std::size_t handled = 0;
    // Ten events over three frames go 3, 3 and 4. The last frame's share reaches the full count,
    // so none is left over unless a quit ends the loop early. The step still runs in the frame
    // whose events brought the quit.
    for (int frame = 1; frame <= frames && !services.quit_requested(); ++frame) {
      while (handled < EventsDue(events.size(), frame, frames)) Handle(events[handled++]);
      step();
    }
    Draw();
  }
}

void Window::Handle(const SDL_Event& event) {
  Input& input = world_.input();
  Size size;
  // Asked anew for each event, since the window may have been resized. This size is in the units
  // of mouse events, which need not be pixels; Draw asks for pixels.
  SDL_GetWindowSize(context_.window(), &size.width, &size.height);
  const CanvasView view{Vec2(size.width, size.height)};

  switch (event.type) {
    case SDL_QUIT:
      return world_.services().Quit();
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return PostMouse(event, view, input);
    case SDL_MOUSEWHEEL:
      return input.PostWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return PostFinger(event.tfinger, view, input);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat is dropped, so a held key posts a single press.
      if (const auto key = KeyOf(event.key.keysym.sym); key && event.key.repeat == 0) {
        input.PostKey(*key, event.type == SDL_KEYDOWN);
      }
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.PostFocusLost();
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) input.PostHover(std::nullopt);
      return;
    default:
      return;
  }
}

void Window::Draw() {
  SDL_Window* window = context_.window();
  Size size;
  SDL_GL_GetDrawableSize(window, &size.width, &size.height);
  const bool unseen =
      (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
  // With nothing to show, the swap is skipped too; the sleep in Run still paces the loop.
  if (unseen || size.width <= 0 || size.height <= 0) return;
  renderer_.Draw({0, size});
  SDL_GL_SwapWindow(window);
  // Logged after the swap, so a scene is named once a picture has been presented with it current.
  if (scene_shown_ != world_.scenes().current()) {
    scene_shown_ = world_.scenes().current();
    log::Debug("Showing {}", scene_shown_);
  }
}

}  // namespace motorhum
