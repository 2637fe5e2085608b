#pragma once

#include "core/button.h"
#include "core/window.h"

namespace mirefall {

/// The menu within a level. It stops nothing: a walk, a round of blows and a countdown all go on behind it.
class gui_pause final : public window {
 public:
  static constexpr zone close_zone{108, -266, 170, -204};
  static constexpr zone resume_zone{-116, -168, 108, -116};
  static constexpr zone main_menu_zone{-116, -102, 108, -50};
  static constexpr zone heroes_zone{-116, -36, 108, 16};
  static constexpr zone options_zone{-116, 30, 108, 82};

  gui_pause() : window(layer::window, hero_hold::hold) {}

  std::string_view kind() const override { return "gui_pause"; }

 private:
  void on_open() override;
  void on_press_at(vec2 point) override;
  void on_release_at(vec2 point) override;
  void on_release_anywhere() override;
  void on_draw(canvas& out) const override;

  void leave_for(scene next);

  button resume_{resume_zone, {sprite::gui_pause_button1, sprite::gui_pause_button1_ru}};
  button main_menu_{main_menu_zone, {sprite::gui_pause_button2, sprite::gui_pause_button2_ru}};
  button heroes_{heroes_zone, {sprite::gui_pause_button3, sprite::gui_pause_button3_ru}};
  button options_{options_zone, {sprite::gui_pause_button4, sprite::gui_pause_button4_ru}};
};

}  // namespace mirefall
