#pragma once

#include <array>
#include <cstdint>

#include "level/tile_map.h"
#include "platform/random.h"

namespace mirefall {

/// Along each side. A cell takes two tiles by two: a corner, a passage above, a passage left, and its floor.
inline constexpr int maze_cells = maze_tiles / 2;

/// The bits of a cell's word, each set where the passage is open.
enum maze_direction : std::uint8_t { maze_up = 1, maze_down = 2, maze_left = 4, maze_right = 8 };

/// A word for each cell, row by row.
using maze = std::array<std::uint8_t, std::size_t{maze_cells} * maze_cells>;

/// A perfect maze: one way, and only one, between any two cells.
maze maze_create(random_source& dice);

/// Its walls, less some inner corners that are knocked out to give it loops and small halls.
wall_map maze_draw(const maze& cells, random_source& dice);

/// Whether the tile is an inner wall with floor on at least one side.
bool is_exposed_wall(const wall_map& walls, tile at);

}  // namespace mirefall
