#pragma once

#include "core/hero_state.h"

namespace mirefall {

/// What a spell's damage grows with.
struct spell_power {
  int level = 0;
  double skill = 0;  ///< The characteristic that the spell draws on.
  double factor = 7;
};

/// Not yet rounded, as some spells add to it or share it out first. It is 1 at level 0.
double roll_spell_damage(random_source& dice, const spell_power& power);

/// What the paladin's prayer and ray deal, whatever the resistance.
int holy_damage(const hero_state& hero);

}  // namespace mirefall
