/*
 * Builds a new hero in up to three steps that write to the same record. `apply_class_template`
 * sets the class's skills, stats, gold and kit; `accumulation::grant` adds the legacy of earlier
 * heroes; `trim_start_kit` removes what the difficulty forbids. The order matters, as the first
 * step would overwrite granted gold and the last must see everything that was given.
 */
#include "core/class_template.h"

#include "core/spell_table.h"

namespace mirefall {
namespace {

// The bag's first cells hold the class's kit, and the next ones the legacy.
constexpr int kit_cells = 3;
constexpr int legacy_cells = 5;

struct class_template {
  double at, df, en, in, ag, re;
  int gold;
  int health_potions;
  item_id mana_potion;
  int mana_potions;
  int weapon;  ///< A frame of the first sheet of weapons.
};

constexpr one_based<class_template, class_count> templates{{{
    {5, 3, 5, 4, 7, 4, 10, 5, zeliy_mana_medium, 2, 16},
    {4, 3, 5, 7, 4, 5, 0, 3, zeliy_mana_medium, 4, 11},
    {7, 4, 6, 3, 4, 3, 0, 5, zeliy_mana_small, 2, 27},
    {6, 8, 6, 5, 2, 5, 0, 4, zeliy_mana_small, 3, 0},
    {5, 3, 6, 6, 3, 4, 0, 3, zeliy_mana_small, 3, 11},
    {6, 5, 6, 5, 5, 7, 0, 2, zeliy_mana_small, 4, 0},
}}};

}  // namespace

void apply_class_template(hero_record& hero, hero_class of) {
  const class_template& row = templates[of];
  hero.char_ = of;

  for (skill_node& node : hero.skills.nodes) {
    // Nodes that hold no skill, or a spell without levels, keep what the fresh record has.
    if (!node.is_skill() || !row_of(spell_of(of, node.spell_number())).levelled) continue;
    node.prolevelmax = highest_spell_level;
    if (node.protype == pro_skill1) node.prolevel = 1;
  }
  hero.spells[1] = {.spell = 1, .spellcena = row_of(spell_of(of, 1)).cost, .spelllevel = 1};

  hero.at = row.at;
  hero.df = row.df;
  hero.en = row.en;
  hero.in = row.in;
  hero.ag = row.ag;
  hero.re = row.re;
  // The maxima are worked out after the stats are in and before health and mana are filled from
  // them.
  hero.update_maxima();
  hero.hp = hero.maxhp;
  hero.mana = hero.maxmana;

  hero.gold = row.gold;
  hero.level = 1;
  hero.exup = 50;

  hero.items.put(1, 1, zeliy_hp_medium, row.health_potions);
  hero.items.put(1, 2, row.mana_potion, row.mana_potions);
  hero.items.put(1, 3, {sheet::weapon, row.weapon});
}

accumulation accumulation::of_level(int recorded_level) {
  accumulation left;
  if (recorded_level > 1) left.gold = recorded_level;
  if (recorded_level >= 5) {
    // Level 5 gives 1 potion of each kind, level 8 gives 2 (1.6 rounded) and level 20 gives 4.
    const int potions = rounded(recorded_level / 5.0);
    left.gifts.push_back({place::bag(2, 1), zeliy_hp_small, potions});
    left.gifts.push_back({place::bag(2, 2), zeliy_mana_small, potions});
  }
  if (recorded_level >= 10) left.gifts.push_back({place::bag(2, 3), {sheet::armor, 0}});
  if (recorded_level >= 20) {
    left.gifts.push_back({place::bag(3, 1), {sheet::shlem, 0}});
    left.gifts.push_back({place::bag(3, 2), {sheet::perchat, 0}});
  }
  return left;
}

void accumulation::grant(hero_record& hero) const {
  // Replaces the template's gold and does not add to it; zero leaves it alone.
  if (gold > 0) hero.gold = gold;
  for (const gift& given : gifts)
    hero.items.put(given.cell.row(), given.cell.column(), given.id, given.count);
}

void trim_start_kit(hero_record& hero) {
  // An Easy winner keeps all he has won for his next dungeon: only a hero who has yet to play is trimmed.
  const bool has_played = hero.level > 1 || hero.ex > 0;
  if (has_played || hero.difficulty == medium) return;

  constexpr item_id nothing{-1, -1};
  // Hard clears cells 1 to 8, kit and legacy; Easy starts at 4 and so spares the kit.
  for (int index = hero.difficulty == hard ? 1 : kit_cells + 1; index <= kit_cells + legacy_cells; ++index) {
    const place cell = place::bag(index);
    hero.items.put(cell.row(), cell.column(), nothing, 0);
  }
  hero.gold = 0;
}

}  // namespace mirefall
