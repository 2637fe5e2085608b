#include "level/level_entity.h"

#include <algorithm>

#include "hero/player.h"
#include "level/maze_ctrl.h"

namespace mirefall {

maze_ctrl& level_of(game_world& stage) { return *stage.first<maze_ctrl>(); }

player& hero_of(game_world& stage) { return *stage.first<player>(); }

bool level_entity::beside_hero() const {
  const rect body = hero().bounds();
  return std::ranges::any_of(side::clockwise, [&](vec2 way) { return body.contains(pos + way * tile_size); });
}

bool level_entity::near_hero() const { return gap(bounds(), hero().bounds()) <= 3 * tile_size; }

void blocker::on_create() {
  depth = -pos.y;
  blocked_at_ = pos;
  level().grid.block(blocked_at_);
}

void blocker::on_destroy() { level().grid.unblock(blocked_at_); }

void blocker::on_collisions() {
  if (!bounds().overlaps(hero().bounds())) return;
  // Whoever shares its tile must be able to walk off it: a possessed monster's body, a hero an ambush
  // sprang under, or one thrown onto his waiting figure.
  if (tile::at(hero().pos) == tile::at(blocked_at_)) return;
  level().pth = false;
  level().stop_hero();
}

}  // namespace mirefall
