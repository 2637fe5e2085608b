#pragma once

namespace mirefall {

struct bot;

/// A move while a monster stands beside the hero.
void fight(bot& me);

/// Drinks if health or mana is low; true if it did.
bool mend_hero(bot& me);

}  // namespace mirefall
