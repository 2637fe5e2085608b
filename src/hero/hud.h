// The two bars of a level. Each takes its place in the view by itself, wherever it is created.
#pragma once

#include "core/button.h"
#include "level/level_entity.h"

namespace mirefall {

inline constexpr rect bottom_bar_box = sprite::GUI.box() + vec2{0, 536};
inline constexpr rect top_bar_box = sprite::slot.box();

constexpr bool on_a_bar(vec2 view_point) {
  return top_bar_box.contains(view_point) || bottom_bar_box.contains(view_point);
}

/// In the view, for quick slots 1 to 3.
constexpr vec2 quick_slot_centre(int k) { return {-53.0 + 114 * k, 59}; }

/// The bottom bar with its orbs and figures. It brings its buttons, the spell bar and the status help.
class GUI final : public level_entity {  // NOLINT(readability-identifier-naming)
 public:
  std::string_view kind() const override { return "GUI"; }

 private:
  void on_create() override;
  void on_scene_start() override;
  void on_press() override;
  void on_draw(canvas& out) const override;

  void draw_status_icons(canvas& bar) const;
  void draw_figures(canvas& bar) const;
};

/// The top bar: the quick slots and the pause button.
class slot final : public level_entity {
 public:
  static constexpr zone pause_zone{384, 18, 468, 102};

  std::string_view kind() const override { return "slot"; }

 private:
  void on_create() override;
  void on_scene_start() override;
  void on_press() override;
  void on_release_anywhere() override;
  void on_draw(canvas& out) const override;

  button pause_{.area = pause_zone};
};

/// Describes the hero's statuses from when a finger rests on the health orb until it is lifted.
class status_help final : public level_entity {
 public:
  /// In the view.
  static constexpr vec2 spot = bottom_bar_box.corner() + vec2{49, 187};

  std::string_view kind() const override { return "status_help"; }

 private:
  void on_create() override;
  void on_step() override;
  void on_draw(canvas& out) const override;
};

}  // namespace mirefall
