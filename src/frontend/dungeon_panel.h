#pragma once

#include "core/button.h"
#include "core/window.h"

namespace mirefall {

/// The panel of the dungeon chosen on the world map: its challenges, the hero's progress and the way in.
/// A challenge's sheet can be laid over it.
class dunginfo final : public window {
 public:
  static constexpr vec2 place{view_width / 2.0, view_height / 2.0};
  static constexpr zone close_zone{160, -382, 222, -320};
  static constexpr zone start_zone{50, 272, 180, 348};
  static constexpr zone accept_zone{-120, 286, 0, 338};
  static constexpr zone back_zone{10, 286, 130, 338};

  /// A dungeon's first challenge is the lowest row.
  static constexpr zone row_zone(challenge_id challenge) {
    const double top = 200 - 50 * ((challenge - 1) % challenges_per_dungeon);
    return {-172, top, 182, top + 46};
  }

  dunginfo() : window(layer::window, hero_hold::none) {}

  std::string_view kind() const override { return "dunginfo"; }
  bool grown() const { return look.scale.x == 1; }
  /// The challenge whose sheet is shown, if any.
  challenge_id challengeselect() const { return challengeselect_; }

 private:
  void on_open() override;
  void on_press_at(vec2 point) override;
  void on_release_at(vec2 point) override;
  void on_release_anywhere() override { start_.held = accept_.held = back_.held = false; }
  void on_step() override;
  void on_draw(canvas& out) const override;

  void press_row(vec2 point);
  void start_or_resume();
  void draw_rows(canvas& out) const;
  void draw_statistics(canvas& out) const;
  void draw_sheet(canvas& out) const;

  challenge_id challengeselect_ = no_challenge;
  button start_{start_zone, {sprite::worldmap_button1, sprite::worldmap_button1_ru}};
  button accept_{accept_zone, {sprite::worldmap_button2, sprite::worldmap_button2_ru}};
  button back_{back_zone, {sprite::worldmap_button3, sprite::worldmap_button3_ru}};
};

}  // namespace mirefall
