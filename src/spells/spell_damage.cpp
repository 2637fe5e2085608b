/*
 * Works out damage from level and characteristics with dice, or from the hero's durability alone.
 */
#include "spells/spell_damage.h"

#include <algorithm>
#include <cmath>

#include "platform/geometry.h"

namespace mirefall {

// Level 2 with skill 10 has base 18.35 and spread 14: a roll between about 32.35 and 37.95, plus
// 8.
int roll_spell_damage(random_source& dice, const spell_power& power, int shares) {
  const double level = power.level;
  const double base = std::pow(1.7, 2 * level) + power.skill * level / 2;
  const double spread = power.factor * level;
  return rounded((dice.integer(base + spread, base + 1.4 * spread) + level * level * level) / shares);
}

// A negative durability counts as 0.
int holy_damage(const hero_state& hero) { return std::max(0, rounded(hero.durability())); }

}  // namespace mirefall
