// What monsters and bosses are as they come into being: their kinds, and the values rolled for them.
#pragma once

#include <optional>

#include "core/game_world.h"
#include "enemies/enemy_special.h"

namespace mirefall {

/// A monster's kind is its frame, 27 to a dungeon. These are the kinds that some rule singles out.
enum enemy_kind : int {
  kind_rat = 0,       ///< What the mage's transformation makes.
  kind_skeleton = 2,  ///< What the necromancer's makes.
  kind_venomous = 7,  ///< Shows no sign of being poisoned.
  kind_icy = 8,       ///< Cannot be frozen.
  kind_fire_slug = 9,
  kind_disguise = 27,  ///< What an illusion shows.
  kind_bandit = 45,
  kind_rat_queen = 81,  ///< The copies of the six heroes follow.
  kind_elemental_lord = 88,
};

/// What a kind does beside its ability. It goes with the look: a transformed monster loses it.
enum class kind_trait { none, archer, lightning, magic_shot, thorns };

/// Worn items guard against the undead and against type 2; no rule reads the last two.
enum enemy_type : int { type_plain = 0, type_undead = 1, type2 = 2, type7 = 7, type8 = 8 };

struct enemy_values {
  int hp = 0;
  int maxhp = 0;
  int at = 0;  ///< Attack.
  int df = 0;  ///< Defence.
  int ag = 0;  ///< Agility.
  int re = 0;  ///< Resistance to magic, in percent.
  int ex = 0;  ///< The experience that it is worth.
  enemy_type type = type_plain;
  enemy_special special = sp_none;
  int specialver = 0;  ///< The ability works once in this many and one; for a spawner, the kind it leaves.
};

kind_trait trait_of(int kind);

/// For the level or the challenge being played. The first monster of a hunt is its target.
int choose_monster_kind(game_world& stage, bool first);
/// Scaled by the hero's level, and trimmed on Easy. Not for the hero's copies.
enemy_values roll_monster(game_world& stage, int kind);
/// The values of a kind that rises from another's body; nothing for a kind that has none of its own.
std::optional<enemy_values> roll_spawn(game_world& stage, int kind);

int choose_boss_kind(game_world& stage);
/// Scaled by the hero's level, and trimmed in a challenge.
enemy_values roll_boss(game_world& stage, int kind);

inline constexpr int bosses_per_dungeon = 5;
inline constexpr int boss_kinds = bosses_per_dungeon * dungeon_count;

}  // namespace mirefall
