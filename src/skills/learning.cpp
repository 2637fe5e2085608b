/*
 * Spends one point on a node of the hero's skill grid. A stat node raises a characteristic, while
 * a skill node fills or updates a spell slot and applies the gains in the spell's row. The node is
 * then marked learned and the point taken; neither the points left nor the state of the node is
 * tested here, so a caller settles both first.
 */
#include "skills/learning.h"

#include <algorithm>

#include "core/spell_table.h"

namespace mirefall {
namespace {

void learn_stat(hero_state& hero, const skill_node& node) {
  hero.raise(raised_by(node.protype), node.pro);
  if (node.protype == pro_en) hero.hp += node.pro * health_per_energy;
  if (node.protype == pro_in) hero.mana += node.pro * mana_per_intellect;
}

void learn_skill(hero_state& hero, skill_node& node) {
  const int number = node.spell_number();
  // The first slot that is free or holds this spell wins. With 5, 0, 0 held, learning 5 again
  // updates the first slot and learning 7 takes the second.
  const auto slot = std::ranges::find_if(
      hero.spells, [&](const spell_slot& held) { return held.spell <= 0 || held.spell == number; });
  if (slot == hero.spells.end()) return;

  const spell_row& row = row_of(spell_of(hero.char_, number));
  // The level moves first, since the cost and the gain below are read at the new level.
  node.prolevel = row.levelled ? node.prolevel + 1 : -1;
  // Stoneskin keeps its level on the node alone.
  const bool slot_has_level = row.levelled && row.id != mag_stoneskin;
  *slot = {.spell = number,
           .spellcena = row.cost_at(node.prolevel),
           .spelllevel = slot_has_level ? node.prolevel : 0};

  if (row.gain.raised) hero.raise(*row.gain.raised, skill_gain::at_level(node.prolevel));
  hero.items.sums.atk += row.gain.atk;
  hero.items.sums.brn += row.gain.brn;
}

void withdraw_other_skills(skill_grid& grid, const skill_node& kept, random_source& dice) {
  for (skill_node& node : grid.nodes) {
    // The kept node is spared by its address, because it is marked learned only after this runs.
    if (node.is_skill() && node.proopen != pro_learned && &node != &kept)
      node = skill_node::random_stat(dice);
  }
}

}  // namespace

void learn_node(hero_state& hero, node_place place, random_source& dice) {
  skill_node& node = hero.skills[place];
  if (node.is_skill()) {
    learn_skill(hero, node);
    if (hero.spell_in(spell_slots) != no_spell) withdraw_other_skills(hero.skills, node, dice);
  } else {
    learn_stat(hero, node);
  }
  hero.skills.mark_learned(place);
  --hero.point;
}

}  // namespace mirefall
