#pragma once

#include <array>

#include "level/tiles.h"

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

/// One value for each tile of the maze. A tile outside it reads as `T{}`, and takes no write.
template <class T>
class tile_map {
 public:
  T operator[](tile at) const { return at.in_maze() ? cells_[index(at)] : T{}; }
  T operator[](vec2 point) const { return (*this)[tile::at(point)]; }

  void set(tile at, T value) {
    if (at.in_maze()) cells_[index(at)] = value;
  }
  void set(vec2 point, T value) { set(tile::at(point), value); }

 private:
  static int index(tile at) { return (at.row - 1) * maze_tiles + at.column; }

  std::array<T, std::size_t{maze_tiles} * maze_tiles> cells_{};
};

using minimap = tile_map<dmap_code>;

}  // namespace mirefall
