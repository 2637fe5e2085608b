#pragma once

#include <string>

#include "core/button.h"

namespace mirefall {

/// "Lv 7".
std::string level_label(int level, language lang);

/// The picked hero's page in hero selection. It is not modal: the icons above it stay live.
class select_windows final : public game_entity {
 public:
  static constexpr vec2 place{240, 554};
  static constexpr zone close_zone{167, -256, 231, -194};
  static constexpr zone new_game_zone{-193, -168, -33, -138};
  static constexpr zone start_zone{-191, 162, -47, 214};

  std::string_view kind() const override { return "select_windows"; }
  bool grown() const { return look.scale.x == 1; }

 private:
  void on_create() override;
  void on_press() override;
  void on_release() override;
  void on_release_anywhere() override { start_.held = new_game_.held = false; }
  void on_step() override;
  void on_draw(canvas& out) const override;

  void draw_hero(canvas& out) const;

  button start_{start_zone, {sprite::select_hero_button1, sprite::select_hero_button1_ru}};
  button new_game_{new_game_zone, {sprite::select_hero_button2, sprite::select_hero_button2_ru}};
};

/// The class's name and figure. Whenever it is removed, the window fades the picked class in anew.
class select_hero_art final : public game_entity {
 public:
  static constexpr vec2 place{152, 320};

  std::string_view kind() const override { return "select_hero_art"; }

 private:
  void on_create() override;
  void on_step() override;
};

}  // namespace mirefall
