// The world map: three dungeons to choose from, seen from a cliff.
#pragma once

#include "core/game_entity.h"

namespace mirefall {

void build_map(game_world& stage);

/// A dungeon's sign, which opens its panel a moment after the press.
class worldmap_dungeon final : public game_entity {
 public:
  const dungeon_number dungeon;

  explicit worldmap_dungeon(dungeon_number shown) : dungeon(shown) {}

  /// Where a dungeon's sign stands.
  static vec2 place(dungeon_number dungeon);

  std::string_view kind() const override;

 private:
  struct timer {
    enum { open_panel };
  };

  void on_create() override;
  void on_timer(int timer) override;
  void on_press() override;
  void on_release_anywhere() override { frame = 0; }
};

/// Leads back to hero selection. It also calls the guide on a first visit.
class button_back final : public game_entity {
 public:
  static constexpr vec2 place{402, 768};

  std::string_view kind() const override { return "button_back"; }

 private:
  struct timer {
    enum { call_guide };
  };

  void on_create() override;
  void on_timer(int timer) override;
  void on_press() override;
  void on_release() override;
  void on_release_anywhere() override { frame = 0; }
  void on_step() override;
};

}  // namespace mirefall
