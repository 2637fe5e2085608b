#pragma once
// The bag and the quick slots: the best gear is worn, each quick slot has its kind of potion, and there is
// always room for loot.

#include "catalogue/belongings.h"

namespace mirefall {

struct bot;
class gui_inv;

/// Also the quick slot in which the bot keeps such potions.
enum potion_use { for_health = 1, for_mana, for_anything_else };

potion_use use_of(item_id potion);
/// Whether it is equipment that beats what is worn in its place.
bool is_upgrade(const belongings& items, item_id item);
int free_cells(const belongings& items);

bool bag_needs_tidying(bot& me);
void answer(bot& me, const gui_inv& bag);

/// Drinks, if such a potion is at hand and may be drunk here; true if it did.
bool drink_potion(bot& me, potion_use wanted);

}  // namespace mirefall
