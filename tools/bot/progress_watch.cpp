/*
 * Compares kills and the monsters' summed health with the marks left by earlier calls.
 */
#include "bot/progress_watch.h"

#include <algorithm>
#include <utility>

#include "enemies/enemy.h"

namespace mirefall {

bool progress_watch::advanced(game_world& stage) {
  const bool killed = std::exchange(kills_, stage.global.killer) != stage.global.killer;
  if (!stage.in_dungeon()) return killed;

  std::int64_t health = 0;
  // Without the floor of zero, foes at -5 and 20 would sum to 15 and hide health still to be
  // beaten.
  for (const enemy& foe : stage.all_with_sleepers<enemy>()) health += std::max(foe.hp, 0);
  if (killed || !level_.is(level_of(stage))) {
    level_ = level_of(stage);
    lowest_health_ = health;
    return killed;
  }
  if (health >= lowest_health_) return false;
  lowest_health_ = health;
  return true;
}

}  // namespace mirefall
