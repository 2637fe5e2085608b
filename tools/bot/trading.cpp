/*
 * Answers the windows of the merchant, the craft bench and the card table, one step per call. Each
 * answer judges the window as it stands, makes the next tap or waits, and returns, so a purchase
 * may take two calls and a recipe three. Nothing of the plan is kept here between calls except the
 * keys passed to `once`.
 */
#include "bot/trading.h"

#include <algorithm>

#include "bot/bot.h"
#include "bot/packing.h"
#include "catalogue/catalogue.h"
#include "core/recipes.h"
#include "screens/gui_craft.h"
#include "screens/gui_karti.h"
#include "shop/gui_magazin.h"

namespace mirefall {
namespace {

/// Below this, gold is kept for health potions and better gear.
constexpr int plenty_of_gold = 60;

// Gear must be an upgrade. A potion that is not for health needs 60 gold in hand, counted before
// paying: at a price of 50 it is bought with 60 gold but not with 59.
bool worth_buying(const bot& me, const offer& goods, int price) {
  const belongings& items = me.global.items;
  if (goods.sold_out() || price > me.global.gold || free_cells(items) == 0) return false;
  if (type_of(goods.itm.sheet) != item_zeliy) return is_upgrade(items, goods.itm);
  return use_of(goods.itm) == for_health || me.global.gold >= plenty_of_gold;
}

std::string making(item_id item) {
  return "make " + std::to_string(item.sheet) + "/" + std::to_string(item.frame);
}

// `cost` is needed of each ingredient, so the scarcer one decides: 5 and 2 in the bag fail a cost
// of 3.
bool worth_making(const bot& me, const recipe& how, int cost) {
  const belongings& items = me.global.items;
  if (std::min(items.count_of(how.first), items.count_of(how.second)) < cost) return false;
  if (free_cells(items) == 0 || me.done(making(how.result))) return false;
  return type_of(how.result.sheet) == item_zeliy || is_upgrade(items, how.result);
}

void make(bot& me, const gui_craft& bench, int page, int row) {
  if (bench.page() != page) return me.finger.tap(bench.pos + gui_craft::page_dot(page));
  if (bench.chosen_row() != row) return me.finger.tap(bench, gui_craft::row_zone(row));
  // Recorded only with the final tap, under the key that `worth_making` looks up: any earlier, the
  // recipe could be turned down before the button was reached.
  me.once(making(recipe_at(bench.mode(), page, row).result));
  me.deeds.emplace(bench.mode() == smith_mode ? "forging" : "brewing");
  // The button's zone reaches beyond the view.
  me.finger.tap(bench.pos + gui_craft::create_zone.corner() + vec2{60, 30});
}

}  // namespace

void answer(bot& me, const gui_magazin& stall) {
  if (!stall.full_size()) return me.finger.wait();
  if (me.once("sell to the merchant of " + std::to_string(stall.goods(1).itm.sheet)))
    return me.finger.tap(stall, gui_magazin::sell_zone);
  // The search starts afresh on each call, so gold and bag space are judged again after a
  // purchase.
  for (int slot = 1; slot <= gui_magazin::goods_slots; ++slot) {
    if (!worth_buying(me, stall.goods(slot), stall.cena(slot))) continue;
    if (stall.selected() != slot) return me.finger.tap(stall, gui_magazin::goods_zone(slot));
    me.deeds.emplace("purchase");
    return me.finger.tap(stall, gui_magazin::buy_zone);
  }
  me.finger.tap(stall, gui_magazin::close_zone);
}

// One of each, in a level.
void answer(bot& me, const gui_craft& bench) {
  if (bench.zooming()) return me.finger.wait();
  for (int page = 1; page <= recipe_pages; ++page) {
    const int cost = craft_cost(me.global, bench.mode(), page);
    for (int row = 0; row < recipes_per_page; ++row) {
      if (worth_making(me, recipe_at(bench.mode(), page, row), cost)) return make(me, bench, page, row);
    }
  }
  me.finger.tap(bench, gui_craft::close_zone);
}

// One hand, for one coin.
void answer(bot& me, const gui_karti& table) {
  const karta* card = me.stage.all<karta>().find([](const karta& each) { return each.face_down(); });
  if (card == nullptr) return me.finger.wait();
  if (table.stavka() > 0) {
    if (table.hod() == karti_player) me.finger.tap(*card);
  } else {
    // Gold is tested first, so that without any `once` is not even called.
    me.finger.tap(table,
                  me.global.gold > 0 && me.once("bet") ? gui_karti::raise_zone : gui_karti::close_zone);
  }
  me.finger.wait(6);
}

}  // namespace mirefall
