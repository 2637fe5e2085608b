/*
 * Finds routes over a grid of square cells, each with a count of its blockers. A breadth-first
 * search spreads from the goal until it meets the start, and the route is then read off cell by
 * cell. Points outside the grid count as blocked.
 */
#include "platform/path_grid.h"

namespace mirefall {

path_grid::path_grid(int columns, int rows, double cell_size)
    : columns_(columns),
      rows_(rows),
      cell_size_(cell_size),
      blockers_(static_cast<std::size_t>(columns) * rows) {}

void path_grid::block(vec2 point) {
  // A count, not a flag: a cell blocked twice must be unblocked twice.
  if (const auto cell = cell_at(point)) ++blockers_[*cell];
}

void path_grid::unblock(vec2 point) {
  if (const auto cell = cell_at(point); cell && blockers_[*cell] > 0) --blockers_[*cell];
}

bool path_grid::blocked(vec2 point) const {
  const auto cell = cell_at(point);
  return !cell || blockers_[*cell] > 0;
}

std::optional<std::vector<vec2>> path_grid::route(vec2 from, vec2 to, goal end) const {
  const auto start = cell_at(from);
  const auto finish = cell_at(to);
  if (!start || !finish) return std::nullopt;
  // Comes before the test of the goal, so a walk within one cell succeeds even if that cell is
  // blocked.
  if (*start == *finish) return std::vector{to};
  if (end == goal::must_be_free && blocked(to)) return std::nullopt;

  // Searching backwards leaves in each cell the step to take from it.
  constexpr int unreached = -1;
  std::vector<int> next(blockers_.size(), unreached);
  std::vector<int> frontier{*finish};
  next[*finish] = *finish;
  // The list grows while it is walked, nearest cells first, so the route has the fewest steps.
  for (std::size_t i = 0; i < frontier.size() && next[*start] == unreached; ++i) {
    for (const vec2 side : {vec2{-1, 0}, vec2{0, -1}, vec2{1, 0}, vec2{0, 1}}) {
      const auto cell = cell_at(centre_of(frontier[i]) + side * cell_size_);
      // The start may itself be blocked; whoever stands there can still leave.
      if (!cell || next[*cell] != unreached || (blockers_[*cell] > 0 && cell != start)) continue;
      next[*cell] = frontier[i];
      frontier.push_back(*cell);
    }
  }
  if (next[*start] == unreached) return std::nullopt;

  // Whoever stands off the line of his first step goes by his cell's centre, and so cuts no corner.
  std::vector<vec2> points;
  const vec2 first_step = centre_of(next[*start]) - centre_of(*start);
  const vec2 offset = from - centre_of(*start);
  // The cross product is 0 on the line. With a step of (10, 0), an offset of (2, 0) needs no
  // detour, but (0, 3) does.
  if (first_step.x * offset.y != first_step.y * offset.x) points.push_back(centre_of(*start));
  for (int cell = next[*start]; cell != *finish; cell = next[cell]) points.push_back(centre_of(cell));
  points.push_back(to);
  return points;
}

std::optional<int> path_grid::cell_at(vec2 point) const {
  // The right and bottom edges are outside, which keeps the index in range. With 3 columns of size
  // 10, the point (25, 10) is in cell 5, whose centre is (25, 15).
  if (!rect{0, 0, columns_ * cell_size_, rows_ * cell_size_}.contains(point)) return std::nullopt;
  return static_cast<int>(point.y / cell_size_) * columns_ + static_cast<int>(point.x / cell_size_);
}

vec2 path_grid::centre_of(int cell) const {
  const int row = cell / columns_;
  return vec2{cell % columns_ + 0.5, row + 0.5} * cell_size_;
}

}  // namespace mirefall
