#pragma once

#include "core/game_entity.h"
#include "level/tiles.h"

namespace mirefall {

class maze_ctrl;
class player;

/// A dungeon scene has one of each from its build to its end; no other scene may ask.
maze_ctrl& level_of(game_world& stage);
player& hero_of(game_world& stage);

/// An entity of a dungeon scene.
class level_entity : public game_entity {
 public:
  /// Whether the hero's box holds the centre of one of the four tiles beside this entity.
  bool beside_hero() const;
  /// Whether the hero is close enough for this entity to show on the minimap.
  bool near_hero() const;

 protected:
  maze_ctrl& level() const { return level_of(stage()); }
  player& hero() const { return hero_of(stage()); }
};

/// Takes up a tile, which no path crosses for as long as it lives, awake or asleep.
class blocker : public level_entity {
 protected:
  blocker() { fixed_box = box::whole_tile; }

  /// A subclass that overrides these calls them first.
  void on_create() override;
  void on_destroy() override;

  /// Ends the walk of a hero who runs into it.
  void on_collisions() override;
  void on_outside_view() override { sleep_out_of_view(); }

 private:
  vec2 blocked_at_;
};

}  // namespace mirefall
