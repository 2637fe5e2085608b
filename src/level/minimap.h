#pragma once

#include "level/tile_map.h"

namespace mirefall {

/// What the hero knows of a tile; also the frame of its icon on the level map.
enum dmap_code : int {
  dmap_none,
  dmap_wall,
  dmap_path,
  dmap_player,
  dmap_enemy,
  dmap_sunduk,  ///< A chest or a barrel.
  dmap_alchemist,
  dmap_pirat,  ///< The card player.
  dmap_smith,
  dmap_shop,
  dmap_luck,  ///< The hatch.
  dmap_chasha_hp,
  dmap_chasha_mana,
  dmap_chasha_empty,
  dmap_obelisk,   ///< Also a crystal socket or a lost one.
  dmap_lovushka,  ///< A trap.
  dmap_boss,
};

using minimap = tile_map<dmap_code>;

}  // namespace mirefall
