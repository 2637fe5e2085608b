// The arithmetic that the hero's blows and the monsters' strikes share.
#pragma once

#include "core/hero_state.h"
#include "level/level_recipe.h"
#include "media/language.h"

namespace mirefall {

inline constexpr phrase miss_word{"MISS", "ПРОМАХ"};
inline constexpr phrase krit_word{"KRIT", "КРИТ"};

/// Each point of power above the guard adds a twentieth, and each below it divides likewise. Never negative.
int damage_curve(double power, double guard);

/// Bequests and a boss's growth can pile up without end. They stop here, far beyond what any hero survives,
/// where the damage of a strike still fits an `int`.
inline constexpr int greatest_monster_value = 30'000;

/// For every gain to a monster's health, attack, defence or agility.
void grow(int& value, int gain);

/// What a monster's attack or defence weighs on the curve.
constexpr double monster_weight(int value) { return value * 10 / 4.0; }
/// The hero's power, with what his weapon counts for.
double hero_power(const hero_state& hero, int weapon_attack);
/// The hero's guard, with what his armour counts for.
double hero_guard(const hero_state& hero, double armour);

enum class dodger { hero, monster };
bool dodges(random_source& dice, dodger who, const hero_state& hero, int monster_agility);

/// What is left of elemental damage after the mage's shield and each worn item with the guarding power.
int after_wards(const hero_state& hero, int damage, std::optional<item_special> guard);

/// A draw between two percentages of a value.
int roll_share(random_source& dice, double value, count_range share);

}  // namespace mirefall
