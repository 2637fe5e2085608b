#pragma once

#include <SDL.h>

#include <optional>

#include "platform/program.h"

namespace mirefall {

/// Turns SDL's events into a program's one finger and back key, and notes what becomes of the window.
/// A real finger arrives as the mouse, which SDL lets the first one on the screen stand in for.
class event_reader {
 public:
  bool closed = false;
  bool away = false;    ///< Minimised or in the background.
  bool exposed = true;  ///< The window needs its picture again, changed or not.

  explicit event_reader(program& game) : game_(game) {}

  void read(const SDL_Event& event);
  /// Passes on where the finger has got to: a mouse reports many times a frame, and only the last counts.
  void finish_frame();

 private:
  void read_window_event(const SDL_WindowEvent& event);
  void press(int x, int y);
  void move(int x, int y);
  void release();
  void leave();

  program& game_;
  bool finger_down_ = false;
  std::optional<vec2> moved_to_;
};

}  // namespace mirefall
