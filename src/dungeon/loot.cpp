/*
 * Rolls what a source leaves and spawns it as a pickup on the source's own stage. drop_loot makes
 * one roll after another and returns at the first success, so a call leaves at most one thing. A
 * drop known only by type passes through random_item, which picks the id for the current depth,
 * and then joins the drops whose id is fixed. The rolls all draw on the stage's dice.
 */
#include "dungeon/loot.h"

#include "catalogue/catalogue.h"

namespace mirefall {
namespace {

/// In the order in which they are tried.
constexpr std::array equipment_types{item_ring,   item_weapon, item_perchat,
                                     item_ojerel, item_shlem,  item_armor};

constexpr std::array common_potions{zeliy_hp_big,    zeliy_mana_big,   zeliy_hp_small,
                                    zeliy_hp_medium, zeliy_mana_small, zeliy_mana_medium};

template <class Pickup, class... Args>
void drop(const game_entity& source, Args... args) {
  source.stage().spawn<Pickup>(source.pos + vec2{0, -10}, args...);
}

// The second roll is made only when the first fails, so the odds multiply. At dunge 18, tier3 has
// 1/3, tier4 has 2/3 of 1/6, which is 1/9, and tier2 keeps the remaining 5/9.
item_tier random_tier(random_source& dice, int dunge) {
  if (dunge <= 5) return tier1;
  if (dunge <= 10) return dice.one_in(3) ? tier2 : tier1;
  if (dunge <= 15) return dice.one_in(6) ? tier3 : tier2;
  if (dunge <= 20) return dice.one_in(3) ? tier3 : dice.one_in(6) ? tier4 : tier2;
  return dice.one_in(3) ? tier4 : dice.one_in(6) ? tier5 : tier3;
}

}  // namespace

void drop_loot(const game_entity& source, const loot_odds& odds) {
  random_source& dice = source.stage().dice;
  if (dice.one_in(odds.material)) return drop_item(source, item_craft);
  if (dice.one_in(odds.potion)) return drop_item(source, item_zeliy);
  // One roll for each type, so the six add up: at one in 41, about 14% of the calls that get this
  // far leave equipment.
  for (const item_type type : equipment_types) {
    if (dice.one_in(odds.equipment)) return drop_item(source, type);
  }
  // With a certain coin no roll is made, and a source that missed everything above still pays.
  if (odds.coin == loot_odds::certain || dice.one_in(odds.coin)) drop<value_find>(source, valuable::coin);
}

void drop_key(const game_entity& source) { drop<key_find>(source); }

void drop_crystal(const game_entity& source) { drop<value_find>(source, valuable::kristall); }

void drop_carried(const game_entity& source) {
  if (source.stage().challenge() == challenge_fairies) return drop_crystal(source);
  drop_key(source);
}

void drop_treasure(const game_entity& source) { drop<value_find>(source, valuable::treasure); }

void drop_item(const game_entity& source, item_id item) { drop<bag_find>(source, type_of(item.sheet), item); }

void drop_item(const game_entity& source, item_type type) {
  drop_item(source, random_item(source.stage().dice, type, source.stage().global.dunge));
}

void drop_equipment(const game_entity& source) {
  drop_item(source, source.stage().dice.pick(equipment_types));
}

void drop_at_feet(const game_entity& hero, const item_stack& lost) {
  hero.stage().spawn<bag_find>(hero.pos, lost.type, lost.id(), /*lying=*/true);
}

item_id random_item(random_source& dice, item_type type, int dunge) {
  // Two potions in three come from the common list; the third may be anything on the potion sheet,
  // common ones included.
  if (type == item_zeliy && !dice.one_in(3)) return dice.pick(common_potions);
  return any_item(dice, type, slot_for(type) == ekip_none ? tier_none : random_tier(dice, dunge));
}

item_id any_item(random_source& dice, item_type type, item_tier tier) {
  // The sheet is used unchecked, so type and tier must name one that exists; hence tier_none for
  // types without a slot.
  const sheet_row& sheet = *find_sheet(type, tier);
  return sheet.item(dice.integer(0, sheet.items - 1));
}

}  // namespace mirefall
