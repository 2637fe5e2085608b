#pragma once

#include "core/hero_state.h"

namespace mirefall {

/// What a spell's damage grows with.
struct spell_power {
  int level = 0;
  double skill = 0;   ///< The characteristic that the spell draws on.
  double factor = 7;  ///< The least that each level adds to the roll.
};

/// It is 1 at level 0. A spell that strikes many times, or many monsters, deals one of so many shares.
int roll_spell_damage(random_source& dice, const spell_power& power, int shares = 1);

/// What the paladin's prayer and ray deal, whatever the resistance.
int holy_damage(const hero_state& hero);

}  // namespace mirefall
