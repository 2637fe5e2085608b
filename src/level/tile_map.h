#pragma once

#include <array>

#include "level/tiles.h"

namespace mirefall {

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

/// True where a wall stands.
using wall_map = tile_map<bool>;

}  // namespace mirefall
