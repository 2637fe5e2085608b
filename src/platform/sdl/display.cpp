#include "platform/sdl/display.h"

#include <algorithm>
#include <string_view>

namespace mirefall {
namespace {

/// The view's own size, or less where the screen has no room for that and a title bar.
double opening_scale() {
  constexpr double room_for_frame = 48;
  SDL_Rect screen;
  if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return 1;
  return std::min({1.0, (screen.w - room_for_frame) / view_width, (screen.h - room_for_frame) / view_height});
}

bool video_driver_is(std::string_view name) { return name == SDL_GetCurrentVideoDriver(); }

}  // namespace

display::video_system::video_system() {
  const bool driver_chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
#ifdef __LINUX__
  // Trying Wayland where there is none makes its library print complaints of its own.
  if (!SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
#endif
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) sdl_failed("open a display");
  if (!driver_chosen && (video_driver_is("offscreen") || video_driver_is("dummy"))) {
    SDL_Quit();
    throw std::runtime_error("cannot open a display");
  }

  // X11 takes a finished picture as it is: loading a graphics driver would cost more time and memory than
  // the whole game. SDL_RENDER_DRIVER in the environment still overrules this.
  if (video_driver_is("x11")) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
}

display::video_system::~video_system() { SDL_Quit(); }

display::display(const char* title) {
  const double scale = opening_scale();
  window_.reset(checked(
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, rounded(view_width * scale),
                       rounded(view_height * scale), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
      "open a window"));
  SDL_SetWindowMinimumSize(window_.get(), view_width / 4, view_height / 4);
  presenter_.reset(checked(SDL_CreateRenderer(window_.get(), -1, 0), "draw in the window"));
  SDL_RenderSetLogicalSize(presenter_.get(), view_width, view_height);
  view_.reset(checked(SDL_CreateTexture(presenter_.get(), SDL_PIXELFORMAT_XRGB8888,
                                        SDL_TEXTUREACCESS_STREAMING, view_width, view_height),
                      "draw in the window"));
  SDL_StopTextInput();
}

void display::show(const framebuffer& picture) {
  SDL_UpdateTexture(view_.get(), nullptr, picture.pixels().data(), view_width * sizeof(pixel));
  SDL_RenderClear(presenter_.get());
  SDL_RenderCopy(presenter_.get(), view_.get(), nullptr, nullptr);
  SDL_RenderPresent(presenter_.get());
}

}  // namespace mirefall
