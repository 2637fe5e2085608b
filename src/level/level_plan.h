// A level as a plain value, laid out and checked before any entity of it exists. A plan from `plan_level` is
// closed by its outer ring, and nothing in it is cut off from the hero.
#pragma once

#include <vector>

#include "level/level_recipe.h"
#include "level/tile_map.h"
#include "platform/random.h"

namespace mirefall {

/// What a plan can put on a tile, by its entity's name.
enum class piece {
  player,
  luck,
  enemy1,
  boss,
  sunduk,
  sunduk2,
  sunduk_prize,
  bochka,
  bochka_quest,
  obelisk,
  obelisk_quest,
  chasha,
  shop,
  lovushka,
  totem,
  zabluda,
  razboy_metka,
};

struct placement {
  piece what;
  tile at;
  bool carries = false;  ///< A monster its key, or a chest its crystal.
};

struct level_plan {
  wall_map walls;
  std::vector<placement> pieces;  ///< In the order of creation, the hero first.

  /// Takes away the wall on the tile, if any; a chalice or a merchant also the inner walls all around.
  void put(piece what, tile at);

  int count(piece what) const;
  /// Whether the hero can walk everywhere, passing only pieces that can be got out of his way.
  bool winnable() const;
};

/// What the levels of a dungeon hold; `dunge` is the depth.
level_recipe dungeon_recipe(int dunge);

level_plan plan_level(const level_recipe& recipe, random_source& dice);

}  // namespace mirefall
