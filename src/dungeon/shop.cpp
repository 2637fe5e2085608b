/*
 * Creates one of five kinds of trader, fills the stock of the two merchants and opens the window
 * that fits the trade. The frame is the trade, and the map code, the stock and the choice of
 * window all follow from it. The hero is stopped whichever window opens.
 */
#include "dungeon/shop.h"

#include "dungeon/loot.h"
#include "hero/player.h"
#include "level/maze_ctrl.h"

namespace mirefall {
namespace {

/// By `npc_kind`.
constexpr std::array map_codes{dmap_shop, dmap_shop, dmap_pirat, dmap_smith, dmap_alchemist};

constexpr int worn_discount = 30;
constexpr int fraud_discount = 40;

// The bounds are inclusive and no dice are involved: level 10 sells tier2, 11 and 20 sell tier3,
// 21 sells tier4.
item_tier tier_on_sale(int dunge) {
  if (dunge <= 5) return tier1;
  if (dunge <= 10) return tier2;
  return dunge <= 20 ? tier3 : tier4;
}

}  // namespace

shop::shop() : dungeon_object(sprite::shop, {.on_arrival = false}) {}

void shop::on_create() {
  dungeon_object::on_create();
  // Must come before the loop, which reads the trade. The other three keep default offers with no
  // units, which count as sold out.
  choose_trade();
  for (offer& goods : offers) {
    if (trade() == npc_potion_merchant) goods = random_potions();
    if (trade() == npc_equipment_merchant) goods = random_equipment();
  }
}

void shop::choose_trade() {
  frame = dice().integer(npc_potion_merchant, npc_alchemist);
  // The exchange claims the level's single place and returns whether it was taken already. The
  // first special trader stays; a later one is rolled again as a merchant. A merchant's roll never
  // reaches the exchange, so it leaves the place free.
  if (frame > npc_equipment_merchant && std::exchange(level().npc, true))
    frame = dice().integer(npc_potion_merchant, npc_equipment_merchant);
}

offer shop::random_potions() const {
  const item_id potion = any_item(dice(), item_zeliy, tier_none);
  return {potion, dice().integer(1, 3)};
}

offer shop::random_equipment() const {
  const auto type = static_cast<item_type>(dice().integer(item_weapon, item_perchat));
  return {any_item(dice(), type, tier_on_sale(global().dunge)), 1};
}

// The first that is found counts, not the best.
int shop::skidka() const {
  static_assert(ekip_slots == spell_slots);
  // Lower slots win, and within a slot the worn item is looked at first. vor_fraud in slot 1 with
  // a discount item in slot 2 gives 40; swapped, or both in one slot, 30.
  for (int slot = 1; slot <= ekip_slots; ++slot) {
    if (global().special(slot) == spec_discount) return worn_discount;
    if (global().spell_in(slot) == vor_fraud) return fraud_discount;
  }
  return 0;
}

bool shop::usable() const { return !hero().boy; }

dmap_code shop::map_code() const { return map_codes.at(frame); }

void shop::use() {
  switch (trade()) {
    case npc_potion_merchant:
    case npc_equipment_merchant:
      stage().open_shop(*this);
      break;
    case npc_card_player:
      stage().open_cards();
      break;
    case npc_smith:
      stage().open_crafting(smith_mode);
      break;
    case npc_alchemist:
      stage().open_crafting(alchemist_mode);
      break;
  }
  level().stop_hero();
}

}  // namespace mirefall
