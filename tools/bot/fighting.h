#pragma once

namespace mirefall {

struct bot;

/// A move while a monster stands beside the hero.
void fight(bot& me);

/// Once the monsters' round has halted with none of them engaged, as after a blink, it waits for a step: he
/// steps aside and back, and it starts again where he stood. True if it was so.
bool step_aside_if_round_waits(bot& me);

/// Drinks if health or mana is low; true if it did.
bool mend_hero(bot& me);

}  // namespace mirefall
