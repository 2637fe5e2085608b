// Windows and the one overlay that they share. However they are stacked, and in whatever order they close:
//  - the overlay lies just behind the frontmost, and only the frontmost with controls hears the finger, or
//    one that each window in front of it lets the finger through to (the guide's page, to a challenge offer);
//  - the overlay goes with the last of them, and a hero whom any of them held is freed.
#pragma once

#include "core/black.h"

namespace mirefall {

/// How fast the windows that slide in from a side do so, in pixels a frame.
inline constexpr double window_slide_speed = 24;

/// What a window's opening does to the hero.
enum class hero_hold { none, hold, hold_and_stop };

/// Pinned to the view. A window that is not `visible` counts as open, but never as the frontmost.
class window : public game_entity {
 public:
  /// Whether the finger is this window's. Never so for a touch that has just closed another.
  bool in_front() const;

 protected:
  /// `overlay_depth` is one of the windows' depths in `layer`.
  window(int overlay_depth, hero_hold hold);

  /// Whether, standing in front of `behind`, it keeps the finger from it. A mere show keeps it from none.
  virtual bool keeps_finger_from(const window& /*behind*/) const { return true; }

  virtual void on_open() {}
  virtual void on_close() {}
  /// A press on the window while it is in front, measured from its position.
  virtual void on_press_at(vec2 /*point*/) {}
  /// The same for a release.
  virtual void on_release_at(vec2 /*point*/) {}

  /// Lets the overlay fade away and outlast this window, unless another window needs it.
  void fade_overlay() const;

 private:
  void on_create() final;
  void on_destroy() final;
  void on_press() final;
  void on_release() final;

  hero_hold hold_;
};

/// Of the visible windows the one drawn in front, or none.
const window* frontmost_window(game_world& stage);

/// The dim layer behind the windows, who alone make and end it.
class window_overlay final : public black {
 public:
  bool fading() const { return fading_; }

 private:
  friend class window;

  static constexpr double dim = 0.7;

  void on_step() override;
  void on_end_step() override { move_behind_front_window(); }
  void move_behind_front_window();

  bool fading_ = false;
  bool holds_hero_ = false;
};

}  // namespace mirefall
