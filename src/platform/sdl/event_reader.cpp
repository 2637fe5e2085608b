/*
 * Feeds the game a single finger from SDL's mouse events. A press sets finger_down_, moves wait in
 * moved_to_ until finish_frame sends the latest, and a release sends any waiting move before it
 * ends the touch. Losing focus or leaving the window takes the same release, so the game never
 * hears two presses without a release between them.
 */
#include "platform/sdl/event_reader.h"

#include <algorithm>

namespace mirefall {
namespace {

bool is_back_key(const SDL_KeyboardEvent& key) {
  // A held key goes back once; its repeats are ignored.
  return key.repeat == 0 && (key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK);
}

vec2 within_view(int x, int y) {
  return {std::clamp<double>(x, 0, view_width - 1), std::clamp<double>(y, 0, view_height - 1)};
}

}  // namespace

void event_reader::read(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closed = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) press(event.button.x, event.button.y);
      break;
    case SDL_MOUSEMOTION:
      move(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) release();
      break;
    case SDL_KEYDOWN:
      if (is_back_key(event.key)) game_.back();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      leave();
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      away = false;
      exposed = true;
      break;
    case SDL_WINDOWEVENT:
      read_window_event(event.window);
      break;
    default:
      break;
  }
}

void event_reader::finish_frame() {
  if (moved_to_) game_.move(*moved_to_);
  moved_to_.reset();
}

void event_reader::read_window_event(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      leave();
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      away = false;
      exposed = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      exposed = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      release();  // The real release will go to another window.
      break;
    default:
      break;
  }
}

void event_reader::press(int x, int y) {
  const bool in_letterbox = x < 0 || x >= view_width || y < 0 || y >= view_height;
  // A press on the bars around the picture is dropped, and so are its moves and release, as
  // finger_down_ stays false.
  if (finger_down_ || in_letterbox) return;
  finger_down_ = true;
  game_.press(within_view(x, y));
}

void event_reader::move(int x, int y) {
  // A drag may leave the view; its point then sticks to the nearest edge, so x = -20 becomes 0.
  if (finger_down_) moved_to_ = within_view(x, y);
}

void event_reader::release() {
  // One touch can be ended twice, by losing focus and then by minimising; the game hears only the
  // first.
  if (!finger_down_) return;
  finish_frame();
  finger_down_ = false;
  game_.release();
}

void event_reader::leave() {
  release();
  away = true;
}

}  // namespace mirefall
