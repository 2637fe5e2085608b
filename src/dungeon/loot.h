// What chests, barrels and monsters leave. Every drop appears just above its source.
#pragma once

#include "dungeon/item_find.h"

namespace mirefall {

/// One chance in so many for each, tried in this order; `equipment` once for each of its six types.
struct loot_odds {
  static constexpr int certain = 1;

  int material = 0;
  int potion = 0;
  int equipment = 0;
  int coin = 0;
};

/// Also a thief's theft.
inline constexpr loot_odds chest_loot{
    .material = 11, .potion = 16, .equipment = 41, .coin = loot_odds::certain};
inline constexpr loot_odds monster_loot{.material = 16, .potion = 16, .equipment = 51, .coin = 31};
inline constexpr loot_odds boss_loot{.material = 16, .potion = 16, .equipment = 51, .coin = 11};

/// Drops the first thing whose chance comes up, if any does.
void drop_loot(const game_entity& source, const loot_odds& odds);

void drop_key(const game_entity& source);
void drop_crystal(const game_entity& source);
/// What a monster with `key` holds: in the fairies' challenge a crystal, elsewhere a key.
void drop_carried(const game_entity& source);
void drop_treasure(const game_entity& source);
void drop_item(const game_entity& source, item_id item);
/// A random item of a type, or of any type of equipment, that suits the depth.
void drop_item(const game_entity& source, item_type type);
void drop_equipment(const game_entity& source);

/// Leaves what was knocked out of the hero's hand at his feet, where it lies until it is tapped.
void drop_at_feet(const game_entity& hero, const item_stack& lost);

/// What a pickup of a type holds on a level of the dungeon.
item_id random_item(random_source& dice, item_type type, int dunge);
/// Any item of one sheet.
item_id any_item(random_source& dice, item_type type, item_tier tier);

}  // namespace mirefall
