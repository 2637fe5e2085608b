// Hero selection opens with a ring: six class icons circle out of a glowing centre, under a title that
// ripples. The first pick breaks the ring up, and the icons make room for the hero's window.
#pragma once

#include "core/game_entity.h"

namespace mirefall {

void build_charselect(game_world& stage);

/// The ring's centre. It brings the title and the icons, and leads back to the menu.
class close_selectcircle final : public game_entity {
 public:
  static constexpr vec2 place{240, 400};

  std::string_view kind() const override { return "close_selectcircle"; }

 private:
  struct timer {
    enum { next_icon, glow };
  };

  void on_create() override;
  void on_timer(int timer) override;
  void on_press() override;
  void on_step() override;

  int icons_ = 0;
};

/// A class's medallion, with the level of its saved hero.
class icon final : public game_entity {
 public:
  const hero_class of;
  int lvl = 1;
  bool select = false;  ///< It was the last to be tapped, and glows.

  explicit icon(hero_class shown) : of(shown) {}

  std::string_view kind() const override { return "icon"; }
  bool circling() const { return running(timer::come_to_rest); }

 private:
  struct timer {
    enum { come_to_rest, open_window };
  };

  void on_create() override;
  void on_timer(int timer) override;
  void on_press() override;
  void on_step() override;
  void on_draw(canvas& out) const override;

  /// How far it circles, in degrees: the first to appear goes the furthest.
  double full_turn() const { return 60.0 * (class_count - frame); }
  void head_for_grid();

  double turned_ = 0;
};

}  // namespace mirefall
