/*
 * Decides what to do with the bag, one move at a time: wear an upgrade, fill a quick slot, then
 * sell or throw away. Nothing is planned ahead: next_move() works out the next step from the
 * belongings as they are, and answer() makes one gesture towards it. bag_needs_tidying() asks the
 * same function, so the bag is opened for the same reasons that keep it busy.
 */
#include "bot/packing.h"

#include <algorithm>

#include "bot/bot.h"
#include "catalogue/catalogue.h"
#include "hero/player.h"
#include "hero/status.h"
#include "inventory/gui_inv.h"

namespace mirefall {
namespace {

constexpr int cells_kept_free = 3;

constexpr std::array health_potions{zeliy_hp_small,      zeliy_hp_medium, zeliy_hp_big,
                                    zeliy_healing_salve, zeliy_vivacity,  zeliy_recovery_hp,
                                    zeliy_recovery_full};
constexpr std::array mana_potions{zeliy_mana_small, zeliy_mana_medium, zeliy_mana_big, zeliy_magic_salve,
                                  zeliy_recovery_mana};

struct item_move {
  place from;
  zone to;
};

// A catalogued item without bonuses scores 1 and an unknown id 0, so even a plain item beats
// nothing. With atk 5, atp 2 and a special it scores 1 + 5 + 4 + 2 = 12.
int merit(item_id item) {
  const item_row* row = find_item(item);
  if (row == nullptr) return 0;
  const item_bonus& gives = row->bonus;
  return 1 + gives.atk + gives.brn + 2 * (gives.atp + gives.dfp + gives.enp) + gives.inp + gives.agp +
         gives.rep + (row->special != spec_none ? 2 : 0);
}

bool holds_potion(const item_stack& stack, potion_use wanted) {
  return stack.type == item_zeliy && !stack.empty() && use_of(stack.id()) == wanted;
}

// Wearable items are spare unless they beat what is worn, so an equal one is spare too. Of the
// rest, only iron ore is.
bool is_spare(const belongings& items, const item_stack& stack) {
  if (slot_for(stack.type) != ekip_none) return !is_upgrade(items, stack.id());
  return stack.id() == material_id(craft_iron_ore);
}

/// The last of the bag's stacks to pass the test.
template <class Test>
std::optional<place> find_in_bag(const belongings& items, Test passes) {
  for (int cell = bag_cells; cell >= 1; --cell) {
    const item_stack& stack = items[place::bag(cell)];
    if (!stack.empty() && passes(stack)) return place::bag(cell);
  }
  return std::nullopt;
}

std::optional<item_move> next_to_wear(bot& me) {
  const belongings& items = me.global.items;
  const bool fractured = has_status(me.stage, effect_perelom);
  // With effect_perelom on the hero, a better weapon is passed over here, yet is_spare() still
  // counts it as an upgrade and does not offer it for sale.
  const auto cell = find_in_bag(items, [&](const item_stack& stack) {
    return is_upgrade(items, stack.id()) && !(fractured && stack.type == item_weapon);
  });
  if (!cell) return std::nullopt;
  return item_move{*cell, gui_inv::ekip_zones[slot_for(items[*cell].type)]};
}

std::optional<item_move> next_to_keep_at_hand(const belongings& items) {
  for (const potion_use use : {for_health, for_mana, for_anything_else}) {
    const auto fits = [&](const item_stack& stack) { return holds_potion(stack, use); };
    // A slot that holds the wrong kind of potion counts as unfilled. The value of potion_use
    // serves as the index of both the slot and its zone, so the two must stay in step.
    if (fits(items[place::quick(use)])) continue;
    if (const auto cell = find_in_bag(items, fits)) return item_move{*cell, gui_inv::quick_zones[use]};
  }
  return std::nullopt;
}

// Three free cells are enough. With two, the last spare stack goes, and if none is spare, the last
// stack of the bag, whatever it is.
std::optional<place> next_to_throw_away(const belongings& items) {
  if (free_cells(items) >= cells_kept_free) return std::nullopt;
  const auto spare = find_in_bag(items, [&](const item_stack& stack) { return is_spare(items, stack); });
  return spare ? spare : find_in_bag(items, [](const item_stack&) { return true; });
}

std::optional<place> next_to_sell(const belongings& items, const gui_inv& bag) {
  return find_in_bag(items,
                     [&](const item_stack& stack) { return bag.buys(stack.type) && is_spare(items, stack); });
}

/// With a merchant behind the bag, it sells instead of throwing away.
std::optional<item_move> next_move(bot& me, const gui_inv* bag) {
  const belongings& items = me.global.items;
  if (const auto move = next_to_wear(me)) return move;
  if (const auto move = next_to_keep_at_hand(items)) return move;
  const bool selling = bag != nullptr && bag->sell() != sell_none;
  // With a buyer, nothing is thrown away: once no spare stack suits him, there is no move left,
  // however full the bag is.
  const auto cell = selling ? next_to_sell(items, *bag) : next_to_throw_away(items);
  if (!cell) return std::nullopt;
  return item_move{*cell, gui_inv::sell_zone};
}

}  // namespace

potion_use use_of(item_id potion) {
  if (std::ranges::count(health_potions, potion) != 0) return for_health;
  // A potion in neither list counts as for_anything_else, so a new healing potion has to be added
  // to its list to be drunk for health.
  return std::ranges::count(mana_potions, potion) != 0 ? for_mana : for_anything_else;
}

// The merit must be strictly higher. If a tie were enough, two equal items would change places
// without end.
bool is_upgrade(const belongings& items, item_id item) {
  const ekip_slot slot = slot_for(type_of(item.sheet));
  return slot != ekip_none && merit(item) > merit(items.worn(slot).id());
}

int free_cells(const belongings& items) {
  int free = 0;
  for (int cell = 1; cell <= bag_cells; ++cell) free += items[place::bag(cell)].empty() ? 1 : 0;
  return free;
}

// Without a bag window a sale cannot come up, so goods fit only for selling are no reason to open
// it.
bool bag_needs_tidying(bot& me) { return next_move(me, nullptr).has_value(); }

void answer(bot& me, const gui_inv& bag) {
  if (!bag.arrived()) return me.finger.wait();
  const auto move = next_move(me, &bag);
  // Read before the gesture, since the frames that the gesture runs may change it; a rise
  // afterwards is what counts as a sale.
  const int gold = me.global.gold;
  if (!move) {
    me.finger.tap(bag, gui_inv::close_zone);
  } else if (const int page = gui_inv::page_of(move->from); page != bag.page()) {
    me.finger.tap(gui_inv::page_dot(page));
  } else {
    me.finger.drag(gui_inv::centre_of(move->from), move->to.centre());
  }
  if (me.global.gold > gold) me.deeds.emplace("sale");
  me.finger.wait(2);
}

bool drink_potion(bot& me, potion_use wanted) {
  const place slot = place::quick(wanted);
  const bool allowed = me.stage.in_scene(scene::mazeroom) && hero_of(me.stage).in_own_body();
  // The slot may hold a potion of another kind, and the tap would then use that one, so its
  // contents are checked against the wanted use first.
  if (!allowed || !holds_potion(me.global.items[slot], wanted)) return false;
  me.finger.tap(gui_inv::centre_of(slot));
  me.deeds.emplace("potion");
  return true;
}

}  // namespace mirefall
