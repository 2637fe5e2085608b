// The measures of a level. Tile (c, r) has its top-left corner at (84 c, 84 r); the maze takes columns 0 to
// 20 and rows 1 to 21, and whatever stands in it stands on a tile's centre.
#pragma once

#include <array>
#include <cmath>

#include "platform/geometry.h"

namespace mirefall {

inline constexpr double tile_size = 84;
inline constexpr int maze_tiles = 21;  ///< Along each side.
inline constexpr vec2 dungeon_size{1764, 2112};
/// Where the view holds the hero: the middle of what the bars leave free.
inline constexpr vec2 hero_anchor{240, 330};

struct tile {
  int column = 0;
  int row = 0;

  static tile at(vec2 point) {
    return {static_cast<int>(std::floor(point.x / tile_size)),
            static_cast<int>(std::floor(point.y / tile_size))};
  }

  constexpr vec2 corner() const { return {column * tile_size, row * tile_size}; }
  constexpr vec2 centre() const { return corner() + vec2{tile_size / 2, tile_size / 2}; }
  constexpr rect area() const { return rect::sized(corner(), tile_size, tile_size); }
  /// The neighbour on one of the four `side`s.
  constexpr tile beside(vec2 way) const {
    return {column + static_cast<int>(way.x), row + static_cast<int>(way.y)};
  }

  constexpr bool in_maze() const {
    return column >= 0 && column < maze_tiles && row >= 1 && row <= maze_tiles;
  }
  /// Whether it lies within the outer ring of walls, which nothing breaks.
  constexpr bool inside_ring() const {
    return column > 0 && column < maze_tiles - 1 && row > 1 && row < maze_tiles;
  }

  constexpr bool operator==(const tile&) const = default;
};

/// Row by row.
inline constexpr auto every_tile = [] {
  std::array<tile, std::size_t{maze_tiles} * maze_tiles> tiles;
  for (int i = 0; tile & next : tiles) {
    next = {i % maze_tiles, i / maze_tiles + 1};
    ++i;
  }
  return tiles;
}();

inline vec2 tile_centre(vec2 point) { return tile::at(point).centre(); }

/// Unit steps. Each rule tries the sides in an order of its own.
namespace side {
inline constexpr vec2 left{-1, 0};
inline constexpr vec2 up{0, -1};
inline constexpr vec2 right{1, 0};
inline constexpr vec2 down{0, 1};
inline constexpr std::array clockwise{left, up, right, down};
}  // namespace side

/// Boxes that do not depend on the picture.
namespace box {
inline constexpr rect hero = rect::centred(60, 60);
inline constexpr rect whole_tile = rect::centred(tile_size, tile_size);
inline constexpr rect pickup = rect::centred(64, 64);
inline constexpr rect projectile = rect::centred(24, 24);
}  // namespace box

}  // namespace mirefall
