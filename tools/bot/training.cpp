/*
 * Picks the node to spend a skill point on and taps the way to it in the book. A node ranks by its
 * distance to the nearest unlearned skill, then by its own worth. The answer works the pick out
 * afresh on each call and makes one tap towards it.
 */
#include "bot/training.h"

#include <algorithm>

#include "bot/bot.h"
#include "core/spell_table.h"
#include "skills/gui_prokach.h"

namespace mirefall {
namespace {

/// In nodes: how much further it would go for a spell than for a passive skill.
constexpr int passive_handicap = 6;

constexpr auto every_node = [] {
  std::array<node_place, std::size_t{skill_grid::columns} * skill_grid::rows> places;
  for (int i = 0; node_place & next : places) {
    next = {i / skill_grid::rows + 1, i % skill_grid::rows + 1};
    ++i;
  }
  return places;
}();

// The grid wraps at its edges, so each axis takes the shorter way: among 10 columns, 1 and 9 are 2
// apart, not 8.
int steps_between(node_place a, node_place b) {
  const auto around = [](int apart, int count) { return std::min(std::abs(apart), count - std::abs(apart)); };
  return around(a.column - b.column, skill_grid::columns) + around(a.row - b.row, skill_grid::rows);
}

/// The lower the better.
int remoteness(const hero_state& hero, node_place from) {
  // The column count is the cap, and also the answer when every skill is learned.
  int nearest = skill_grid::columns;
  for (const node_place place : every_node) {
    const skill_node& node = hero.skills[place];
    if (!node.is_skill() || node.proopen == pro_learned) continue;
    const bool passive = row_of(spell_of(hero.char_, node.spell_number())).passive();
    // A passive skill 1 step away counts as 7, so a spell 6 steps away comes first.
    nearest = std::min(nearest, steps_between(from, place) + (passive ? passive_handicap : 0));
  }
  return nearest;
}

int worth(const skill_node& node) {
  if (node.is_skill()) return 10;
  return node.protype <= pro_en ? 2 * node.pro : node.pro;
}

}  // namespace

std::optional<node_place> next_to_learn(const hero_state& hero) {
  if (hero.point <= 0) return std::nullopt;
  std::optional<node_place> best;
  std::pair<int, int> best_rank;
  for (const node_place place : every_node) {
    if (!hero.skills[place].learnable()) continue;
    // Distance decides first. Worth is negated so that more of it ranks lower: at equal distance,
    // -10 beats -4.
    const std::pair rank{remoteness(hero, place), -worth(hero.skills[place])};
    // On a full tie the earlier node stays, which keeps the pick steady between calls.
    if (best && rank >= best_rank) continue;
    best = place;
    best_rank = rank;
  }
  return best;
}

void answer(bot& me, const gui_prokach& book) {
  if (book.sliding() || book.learning()) return me.finger.wait();
  const std::optional<node_place> wanted = next_to_learn(me.global);
  if (!wanted) return me.finger.tap(book, gui_prokach::close_zone);
  if (!book.shows(*wanted))
    return me.finger.tap(book,
                         wanted->column < book.page() ? gui_prokach::previous_zone : gui_prokach::next_zone);
  if (book.selected() != wanted) return me.finger.tap(book.pos + book.centre_of(*wanted));
  me.finger.tap(book, gui_prokach::learn_zone);
}

}  // namespace mirefall
