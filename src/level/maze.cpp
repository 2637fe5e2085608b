/*
 * Carves a maze by a random walk that backs up at dead ends, then turns its cells into a tile map
 * of walls. A cell's word holds its open sides, and both cells of a passage record it, which lets
 * the drawing read just the upper and left sides of each.
 */
#include "level/maze.h"

#include <algorithm>
#include <vector>

namespace mirefall {
namespace {

constexpr int cell_count = maze_cells * maze_cells;
constexpr int crossroads = maze_up | maze_down | maze_left | maze_right;
constexpr int knock_out_attempts = 40;

struct passage {
  int to;
  maze_direction out;
  maze_direction back;
};

std::vector<passage> ways_to_unvisited(const maze& cells, int from) {
  std::vector<passage> ways;
  // A word of 0 means unvisited, as a cell the walk has left or entered has a bit set. The bounds
  // test must come first, or the index could leave the array.
  const auto consider = [&](bool within_maze, passage way) {
    if (within_maze && cells[way.to] == 0) ways.push_back(way);
  };
  consider(from >= maze_cells, {from - maze_cells, maze_up, maze_down});
  consider(from + maze_cells < cell_count, {from + maze_cells, maze_down, maze_up});
  consider(from % maze_cells > 0, {from - 1, maze_left, maze_right});
  consider((from + 1) % maze_cells > 0, {from + 1, maze_right, maze_left});
  return ways;
}

constexpr tile corner_of_cell(int column, int row) { return {2 * column, 2 * row + 1}; }

}  // namespace

maze maze_create(random_source& dice) {
  maze cells{};
  std::vector<int> trail{dice.integer(0, cell_count - 1)};
  while (!trail.empty()) {
    const std::vector<passage> ways = ways_to_unvisited(cells, trail.back());
    if (ways.empty()) {
      trail.pop_back();
      continue;
    }
    const passage& way = dice.pick(ways);
    cells[trail.back()] |= way.out;
    cells[way.to] |= way.back;
    trail.push_back(way.to);
  }
  return cells;
}

wall_map maze_draw(const maze& cells, random_source& dice) {
  wall_map walls;
  for (const tile at : every_tile) walls.set(at, true);

  for (int cell = 0; cell < cell_count; ++cell) {
    const tile corner = corner_of_cell(cell % maze_cells, cell / maze_cells);
    walls.set(corner, cells[cell] != crossroads);
    // A word of 9, up and right, opens this tile and leaves the one below the corner a wall; the
    // passage to the right is opened by the next cell's left bit.
    walls.set(corner.beside(side::right), (cells[cell] & maze_up) == 0);
    walls.set(corner.beside(side::down), (cells[cell] & maze_left) == 0);
    walls.set(corner.beside(side::right + side::down), false);
  }

  for (int attempt = 0; attempt < knock_out_attempts; ++attempt) {
    const int column = dice.integer(1, maze_cells - 1);
    const tile corner = corner_of_cell(column, dice.integer(1, maze_cells - 1));
    // A try that hits an open or unexposed corner is spent, so at most 40 fall.
    if (is_exposed_wall(walls, corner)) walls.set(corner, false);
  }
  return walls;
}

bool is_exposed_wall(const wall_map& walls, tile at) {
  return at.inside_ring() && walls[at] &&
         std::ranges::any_of(side::clockwise, [&](vec2 way) { return !walls[at.beside(way)]; });
}

}  // namespace mirefall
