#pragma once

#include <array>

#include "core/text_up.h"
#include "enemies/enemy_special.h"
#include "level/level_entity.h"

namespace mirefall {

class totem;

enum enemy_condition { cond_normal, cond_stunned, cond_frozen };

/// What one of a monster's four status slots holds.
enum enemy_status {
  e_none,
  e_poison,
  e_fire,
  e_dfdown,  ///< Its armour is broken.
  e_strah,   ///< Fear.
  e_razdel,  ///< It shares the pain that it deals.
  e_nemota,  ///< Silence.
  e_blood,
  e_health,  ///< The three buffs of a totem.
  e_attack,
  e_defenc,
  e_proklyat,  ///< A curse.
};

enum class rank { monster, boss };

/// A monster or a boss: the two differ by a row of traits. Its kind is its `frame`. It never walks.
class enemy final : public blocker {
 public:
  int hp = 0;
  int maxhp = 0;
  int at = 0;    ///< Attack.
  int df = 0;    ///< Defence.
  int ag = 0;    ///< Agility.
  int re = 0;    ///< Resistance to magic, in percent.
  int ex = 0;    ///< The experience that it is worth.
  int type = 0;  ///< 1 for the undead.
  enemy_special special = sp_none;
  int specialver = 0;  ///< The ability works once in this many and one; for a spawner, the kind it leaves.

  bool key = false;   ///< Carries a key, or in one challenge a crystal.
  bool item = true;   ///< May drop loot.
  bool dead = false;  ///< Fading away.
  bool stp = false;   ///< Held back by the demoness's air strike.
  int gipno = 0;      ///< Strikes left against its neighbours, under temptation.
  double flash = 0;   ///< The opacity of its white flash.
  enemy_condition eff = cond_normal;

  /// Its kind and values are rolled for the scene as it is created. It is not counted into `enemycol`.
  explicit enemy(rank of = rank::monster);

  std::string_view kind() const override { return is_boss() ? "boss" : "enemy1"; }
  bool is_boss() const;
  bool undead() const { return type == 1; }
  bool is_archer() const;
  /// Where it stands when no blow has nudged it.
  vec2 home() const;

  bool has(enemy_status status) const;
  /// Gives a status with its icon, unless it has that one or no slot is free; true if it did.
  bool give(enemy_status status);
  /// Doubles health, attack or defence for as long as the totem stands; once for each of the three.
  void buff(enemy_status which, totem& source);

  /// Takes health and shows the number over it.
  void hurt(int amount, text_colours colours = text_ink::damage, std::string_view label = {});
  /// Gives the turn back to the monsters in a moment, as after a blow that it survived.
  void reply();
  /// The hero taps it from afar to walk up to it; a boss does not count that tap towards its cast.
  void approached();

  /// Takes it out of the level without a kill, to be moved or possessed. `enemycol` stays.
  void vanish();
};

/// How a monster's strike ends, which decides who acts next.
enum class strike_end { plain, stun, frost, web, hero_teleported, blinked };

/// The engaged neighbour strikes the hero: all of it but what its end does to the turn.
strike_end strike_hero(enemy& foe);

}  // namespace mirefall
