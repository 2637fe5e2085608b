/*
 * Fills the grid with random stat nodes, sets skills over some of them, and opens the neighbours
 * of each node learned, the start's first.
 */
#include "core/skill_grid.h"

namespace mirefall {

skill_node skill_node::random_stat(random_source& dice) {
  const int amount = dice.integer(1, 3);
  return {.pro = amount, .protype = static_cast<pro_kind>(dice.integer(pro_at, pro_re))};
}

skill_grid skill_grid::lay_out(random_source& dice) {
  skill_grid grid;
  for (skill_node& node : grid.nodes) node = skill_node::random_stat(dice);

  grid[start].protype = pro_skill1;
  // A place already holding a skill only costs another draw, so kinds 16 down to 8 land once each.
  for (int kind = pro_skill10; kind > pro_skill1;) {
    const int column = dice.integer(1, columns);
    skill_node& node = grid[{column, dice.integer(1, rows)}];
    if (!node.is_skill()) node.protype = static_cast<pro_kind>(kind--);
  }
  grid.mark_learned(start);
  return grid;
}

std::array<node_place, 4> skill_grid::neighbours(node_place of) {
  // Adding the count keeps the remainder from going negative: column 0 of 30 becomes 29 % 30 + 1 =
  // 30.
  const auto wrap = [](int index, int count) { return (index - 1 + count) % count + 1; };
  return {{{wrap(of.column - 1, columns), of.row},
           {wrap(of.column + 1, columns), of.row},
           {of.column, wrap(of.row - 1, rows)},
           {of.column, wrap(of.row + 1, rows)}}};
}

void skill_grid::mark_learned(node_place at) {
  (*this)[at].proopen = pro_learned;
  for (const node_place beside : neighbours(at)) {
    // A learned neighbour must not fall back to open.
    if (skill_node& node = (*this)[beside]; node.proopen != pro_learned) node.proopen = pro_open;
  }
}

}  // namespace mirefall
