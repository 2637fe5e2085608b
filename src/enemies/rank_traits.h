// All that sets a boss apart from a monster, but for its values and its cast.
#pragma once

#include "dungeon/loot.h"
#include "enemies/damage.h"
#include "enemies/enemy_kinds.h"
#include "level/minimap.h"

namespace mirefall {

/// A body and its two overlays, frame for frame.
struct enemy_pictures {
  const sprite_sheet* body = nullptr;
  const sprite_sheet* flash = nullptr;
  const sprite_sheet* ice = nullptr;
};

struct rank_traits {
  enemy_pictures pictures;
  const sprite_sheet* ashes = nullptr;
  double number_height = 0;  ///< Of its health, above its centre.
  dmap_code on_map = dmap_none;
  int leaves_at = 0;  ///< It is gone as soon as `enemycol` is down to this.

  // Under the hero's illusion.
  enemy_pictures disguise;
  int disguise_frame = 0;
  bool passes_for_another = false;  ///< Its health is false too, but only until the first wound.

  // The hero's blow.
  bool duels = false;
  bool bleeds = false;          ///< Either side's bleeding plays a part.
  bool heavy_ailments = false;  ///< His poison and burns hurt by his energy, and not by the depth.
  int least_ailment = 1;        ///< What a tick of them costs him at the least, once his wards have cut it.
  bool holds_hero = false;      ///< No tap walks him until it has replied.
  int drain_share = 0;          ///< Of its health, for a draining item.
  int lightning_odds = 0;       ///< A lightning item works once in this many.
  phrase krit;

  int blinked_specialver = 0;  ///< Its `specialver` once it has blinked.
  loot_odds loot;
};

inline constexpr rank_traits monster_traits{
    .pictures = {&sprite::enemy1, &sprite::enemy1_flash, &sprite::enemy1_ice},
    .ashes = &sprite::enemy1_dead,
    .number_height = 72,
    .on_map = dmap_enemy,
    .leaves_at = -1,
    .disguise = {&sprite::enemy1, &sprite::enemy1_flash, &sprite::enemy1_ice},
    .disguise_frame = kind_disguise,
    .passes_for_another = true,
    .duels = true,
    .bleeds = true,
    .holds_hero = true,
    .drain_share = 5,
    .lightning_odds = 3,
    .krit = krit_word,
    .blinked_specialver = 2,
    .loot = monster_loot,
};

inline constexpr rank_traits boss_traits{
    .pictures = {&sprite::boss, &sprite::boss_flash, &sprite::boss_ice},
    .ashes = &sprite::boss_dead,
    .number_height = 88,
    .on_map = dmap_boss,
    .leaves_at = 0,
    .disguise = {&sprite::boss, &sprite::enemy1_flash, &sprite::enemy1_ice},
    .disguise_frame = 23,
    .heavy_ailments = true,
    // A boss's ticks may be warded off entirely; one cut below nothing costs nothing and never heals.
    .least_ailment = 0,
    .drain_share = 10,
    .lightning_odds = 1,
    .krit = {krit_word.en, krit_word.en},
    .blinked_specialver = 3,
    .loot = boss_loot,
};

}  // namespace mirefall
