/*
 * Turns the attributes of hero and monster into chances and damage. A blow asks dodges() first,
 * then weighs both sides and puts them through damage_curve(), while after_wards() softens
 * elemental pain. Nothing is kept between calls.
 */
#include "enemies/damage.h"

#include <algorithm>

#include "core/arithmetic.h"

namespace mirefall {

void grow(int& value, int gain) {
  value = std::clamp(value + gain, -greatest_monster_value, greatest_monster_value);
}

int damage_curve(double power, double guard) {
  // Power 24 on guard 10 gives 24 * 1.7, rounded to 41; power 10 on guard 30 gives 10 / 2 = 5.
  const double factor = 1 + std::abs(power - guard) * 0.05;
  return std::max(rounded(power >= guard ? power * factor : power / factor), 0);
}

double hero_power(const hero_state& hero, int weapon_attack) {
  return hero.strength() * 4 / 5 + weapon_attack / 5.0;
}

double hero_guard(const hero_state& hero, double armour) { return hero.durability() * 10 / 2 + armour; }

bool dodges(random_source& dice, dodger who, const hero_state& hero, int monster_agility) {
  const auto lead = [&](double mine, double theirs) {
    // Drawn on a line of its own, as C++ doesn't fix which operand of a subtraction is evaluated
    // first.
    const int own_draw = dice.integer(0, mine);
    return own_draw - dice.integer(0, theirs);
  };
  const double heros = hero.agility() * 10;
  const double monsters = monster_agility * 10;
  if ((who == dodger::hero ? lead(heros, monsters) : lead(monsters, heros)) <= 0) return false;

  // Two draws remain: 70 in 100 and then 1 in 2, or 50 in 100 and then 2 in 3. The thief swaps who gets
  // which.
  const bool wide = (who == dodger::hero) != (hero.char_ == vor);
  const int bound = 100 - lead(hero.agility(), monster_agility);
  return dice.integer(0, bound) < (wide ? 70 : 50) && dice.integer(0, wide ? 1 : 2) != 0;
}

int after_wards(const hero_state& hero, int damage, std::optional<item_special> guard) {
  constexpr int ward_share = 30;
  if (hero.knows(mag_elemental_shield)) damage -= percent(damage, ward_share);
  for (int slot = 1; slot <= ekip_slots; ++slot) {
    // Each ward takes 30% of what is left: with the shield and one guard, 100 falls to 70 and then
    // to 49.
    if (hero.special(slot) == guard) damage -= percent(damage, ward_share);
  }
  return damage;
}

int roll_share(random_source& dice, double value, count_range share) {
  return dice.integer(percent(value, share.least), percent(value, share.most));
}

}  // namespace mirefall
