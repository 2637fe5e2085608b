#pragma once

namespace mirefall {

struct bot;

/// A move while a monster stands beside the hero.
void fight(bot& me);

/// Once the monsters' round has halted with none of them engaged, as after a blink, it waits for a walking
/// tap: he steps aside and back, and it starts again where he stood. With no tile free beside him, a tap on
/// bare floor in sight does it, one that he can walk to if there is any. True if it was so.
bool restart_waiting_round(bot& me);

/// Drinks if health or mana is low; true if it did.
bool mend_hero(bot& me);

}  // namespace mirefall
