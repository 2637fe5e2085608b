/*
 * Gives each ability a number of its own, which a monster or boss carries from its roll and other
 * rules compare by name, as when a death sets off `sp_explode`.
 */
#pragma once

namespace mirefall {

/// The ability of a monster or a boss.
enum enemy_special : int {
  sp_none = 0,
  sp_poison = 1,
  sp_poison_web = 2,
  sp_frost = 3,
  sp_burn = 4,
  sp_curse = 5,
  sp_brain = 6,
  sp_blink = 12,
  sp_summon = 13,
  sp_steal_gold = 14,
  sp_disarm = 15,
  sp_drain = 18,
  sp_mana_burn = 19,
  sp_blind = 21,
  sp_illusion = 22,
  sp_explode = 23,
  // Here `specialver` is the kind left behind, not a chance.
  sp_spawn = 24,
  sp_balance = 25,
  sp_self_heal = 26,
  sp_web_mana_burn = 30,
  sp_weakness = 31,
  sp_curse_bequest = 33,
  sp_curse2 = 34,
  sp_fracture = 36,
  sp_poison_bequest = 41,
  sp_mana_heal_blink = 42,
  sp_hero_teleport = 45,
  sp_drain_curse = 46,
  sp_mirror = 47,
  sp_poison_blink = 49,
  sp_burn_blink = 50,
  sp_frost_blink = 51,
  sp_spawn_boss = 52,
  sp_summon2 = 53,
};

}  // namespace mirefall
