#pragma once

#include "core/codes.h"

namespace mirefall {

/// The sixty spells and passive skills, ten to a class. A save slot numbers them 1 to 10 within the class;
/// here each has a value of its own, so that no test of a spell can forget the class.
enum spell_id : int {
  no_spell = 0,

  vor_stealth,
  vor_throw_dagger,
  vor_increased_reaction,
  vor_theft,
  vor_greed,
  vor_poison,
  vor_traps_detection,
  vor_fraud,
  vor_seeing_eye,
  vor_blow_of_the_shadows,

  mag_fireball,
  mag_teleportation,
  mag_meditation,
  mag_transform,
  mag_stoneskin,
  mag_silence,
  mag_fiery_explosion,
  mag_lightning,
  mag_elemental_shield,
  mag_frostbolt,

  voin_furious_kick,
  voin_berserker,
  voin_fear,
  voin_intensive_trainings,
  voin_broken_shield,
  voin_master_smith,
  voin_furious_blows,
  voin_experienced_warrior,
  voin_iron_fist,
  voin_whirlwind,

  paladin_healing,
  paladin_prayer,
  paladin_light_ray,
  paladin_exile_undead,
  paladin_morale,
  paladin_detect_evil,
  paladin_multilayer_barrier,
  paladin_heavenly_punishment,
  paladin_resurrection,
  paladin_divine_shield,

  necromant_blood_magic,
  necromant_regeneration,
  necromant_potions,
  necromant_summon_skeleton,
  necromant_summon_ghost,
  necromant_transformation,
  necromant_alchemy,
  necromant_mighty_curse,
  necromant_spirit_defender,
  necromant_blades,

  demonessa_temptation,
  demonessa_power_daemon,
  demonessa_dispel_magic,
  demonessa_separation_pain,
  demonessa_cunning_demon,
  demonessa_black_hole,
  demonessa_puppet,
  demonessa_offering,
  demonessa_air_strike,
  demonessa_hell,
};

inline constexpr int spells_per_class = 10;

/// A class's spell by its number, 1 to 10; `no_spell` for any other number.
constexpr spell_id spell_of(hero_class owner, int number) {
  if (owner == no_class || number < 1 || number > spells_per_class) return no_spell;
  return static_cast<spell_id>((owner - 1) * spells_per_class + number);
}

constexpr int number_of(spell_id spell) { return (spell - 1) % spells_per_class + 1; }

}  // namespace mirefall
