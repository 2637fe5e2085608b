// The title screen.
#pragma once

#include "core/game_entity.h"

namespace mirefall {

void build_menu(game_world& stage);
/// The mire, the game's name and the dragon.
void place_title_picture(game_world& stage);

/// The start button, which also draws the menu's fade from black.
class start_game final : public game_entity {
 public:
  static constexpr vec2 place{240, 652};

  std::string_view kind() const override { return "start_game"; }
  bool ready() const { return look.alpha == 1; }

 private:
  struct timer {
    enum { begin };
  };

  void on_create() override;
  void on_timer(int /*timer*/) override { stage().go_to(scene::book1); }
  void on_press() override;
  void on_step() override;
  void on_draw(canvas& out) const override;

  double darkness_ = 1;
  int age_ = 0;
};

/// A round button that slides to its place and opens a window.
class menu_button final : public game_entity {
 public:
  struct row {
    const sprite_sheet* picture;  ///< Also names its kind.
    vec2 place;
    vec2 entrance;  ///< Where it starts, from its place.
    void (*open)(game_world&);
  };

  static const row options;
  static const row credits;
  static const row achievements;

  explicit menu_button(const row& which) : row_(which) {}

  std::string_view kind() const override { return row_.picture->name; }

 private:
  void on_create() override;
  void on_press() override;
  void on_step() override;

  const row& row_;
};

}  // namespace mirefall
