// The menu's progress screen: how far all heroes together have come, and the achievements.
#pragma once

#include "core/button.h"
#include "core/window.h"

namespace mirefall {

/// The panel with the totals. It slides in from the right, wherever it is created, and brings its parts.
class progress final : public window {
 public:
  /// On the screen, wherever the panel has slid to.
  static constexpr zone close_zone{406, 20, 470, 82};

  progress() : window(layer::low_window, hero_hold::none) {}

  std::string_view kind() const override { return "progress"; }

 private:
  void on_open() override;
  void on_close() override;
  void on_press_at(vec2 point) override;
  void on_step() override;
  void on_draw(canvas& out) const override;
};

/// What moves with the panel and goes with it.
class progress_piece : public game_entity {
 protected:
  explicit progress_piece(progress& panel) : panel_(panel) { pin_to_view(); }

  const progress& panel() const { return *panel_; }

 private:
  handle<progress> panel_;
};

/// The thumb that scrolls the achievements.
class progress_scroll final : public progress_piece {
 public:
  static constexpr double track_top = 470;
  static constexpr double track_bottom = 720;

  explicit progress_scroll(progress& panel) : progress_piece(panel) {}

  std::string_view kind() const override { return "progress_scroll"; }

  /// How far the list has moved up.
  double scrolled() const { return scrolled_; }

 private:
  void on_create() override;
  void on_release_anywhere() override { held_ = false; }
  void on_step() override;

  void drag_to(double y);

  bool held_ = false;
  double last_finger_y_ = track_top;
  double scrolled_ = 0;
};

/// An achievement's tile. It tells its title and condition for as long as it is pressed.
class progress_achivment final : public progress_piece {
 public:
  progress_achivment(progress& panel, progress_scroll& thumb, achievement shown)
      : progress_piece(panel), thumb_(thumb), shown_(shown) {}

  std::string_view kind() const override { return "progress_achivment"; }

 private:
  void on_create() override;
  void on_press() override;
  void on_release_anywhere() override { set_pressed(false); }
  void on_step() override;
  void on_draw(canvas& out) const override;

  void set_pressed(bool pressed);
  void draw_tooltip(canvas& out) const;

  handle<progress_scroll> thumb_;
  achievement shown_;
  bool pressed_ = false;
};

}  // namespace mirefall
