/*
 * Checks the merchant's window case by case, then trades at random against a second set of books.
 * A purchase moves goods from the shop's offers into the hero's items and takes the price from
 * global.gold. Selling goes the other way through the bag window, where the stock still on offer
 * decides what the merchant accepts. The trading fixture repeats these moves in owned and gold,
 * and check_books compares them with a full recount after the steps of a round.
 */
#include "catalogue/catalogue.h"
#include "core/message.h"
#include "dungeon/item_find.h"
#include "media/fonts.h"
#include "support/bag_fixture.h"

namespace mirefall {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

constexpr item_id helmet{sheet::shlem3, 1};
// Offers are counted from 1, like the slots that goods_zone and buy take.
constexpr one_based<offer, 3> potion_stock{{{{zeliy_hp_big, 2}, {zeliy_strength, 1}, {zeliy_mana_small, 3}}}};
constexpr one_based<offer, 3> equipment_stock{
    {{{helmet, 1}, {{sheet::ring4, 0}, 1}, {{sheet::armor, 0}, 1}}}};

using magazin = bag_test;

TEST_F(magazin, sells_from_the_merchants_stock_onto_a_quick_slot_or_into_the_bag) {
  items.move_to_quick_slot(*items.add(zeliy_hp_big), 3);
  // Just enough for both: 12 for the health potion and 7 for the strength potion.
  global.gold = 19;
  gui_magazin& window = open_shop(potion_stock);
  tap(window, gui_magazin::goods_zone(2));
  EXPECT_THAT(texts(), IsSupersetOf({"Strength potion", "Strength +50%#Three battle"}));
  buy(1);
  buy(2);
  EXPECT_EQ(global.gold, 0);
  EXPECT_EQ(items[place::quick(3)].count, 2);
  EXPECT_EQ(items[place::bag(1)].id(), zeliy_strength);
  // The purchase is taken from the shop's own offers, 2 - 1, and not merely from what the window
  // shows.
  EXPECT_EQ(the<shop>().offers[1].col, 1);
  // Slot 2 held a single potion, and selling it clears the choice.
  EXPECT_EQ(window.selected(), std::nullopt);

  buy(2);
  EXPECT_FALSE(stage.exists<message>()) << "a sold-out slot does nothing";
  tap(window, gui_magazin::close_zone);
  EXPECT_FALSE(stage.modal());
}

TEST_F(magazin, refuses_for_want_of_gold_before_want_of_room) {
  while (items.add(helmet)) {
  }
  const gui_magazin& window = open_shop(equipment_stock);
  // The helmet costs 60. With 59 both gold and room are missing and the gold is named; with 60
  // just the room is missing.
  for (const auto& [gold, refusal] :
       {std::pair{59, "You have not enough#money."}, {60, "Inventory is full."}}) {
    global.gold = gold;
    buy(1);
    EXPECT_EQ(the<message>().text(), refusal);
    tap(the<message>(), message::ok_zone);
    EXPECT_EQ(global.gold, gold);
    EXPECT_EQ(window.selected(), 1);
    EXPECT_FALSE(window.goods(1).sold_out());
  }
}

TEST_F(magazin, keeps_the_discount_that_it_opened_with) {
  items.spec[ekip_ring] = spec_discount;
  const gui_magazin& window = open_shop({{{{zeliy_hp_big, 1}, {zeliy_cats, 1}, {{sheet::ring4, 0}, 1}}}});
  // The discount ends while the window is open, but the prices were worked out on opening: 12 - 4
  // = 8, 7 - 2 = 5 and 80 - 24 = 56.
  items.spec[ekip_ring] = spec_none;
  wait(1);
  EXPECT_EQ(window.cena(1), 8);
  EXPECT_EQ(window.cena(2), 5);
  EXPECT_EQ(window.cena(3), 56);

  tap(window, gui_magazin::close_zone);
  EXPECT_EQ(open_shop(the<shop>().offers).cena(3), 80) << "a new visit works it out afresh";
}

TEST_F(magazin, an_emptied_slot_can_be_chosen_but_shows_nothing_to_buy) {
  global.gold = 100;
  the<shop>().offers = {{{{zeliy_hp_big, 1}, {}, {}}}};
  // Opened directly, so that the first tap comes three frames in, while the window is still
  // growing.
  stage.open_shop(the<shop>());
  wait(3);
  tap(the<gui_magazin>(), gui_magazin::goods_zone(1));
  EXPECT_EQ(the<gui_magazin>().selected(), std::nullopt) << "not before it has grown";
  wait_until([&] { return the<gui_magazin>().full_size(); });

  buy(1);
  EXPECT_EQ(items[place::bag(1)].id(), zeliy_hp_big);
  EXPECT_TRUE(drawn(sprite::gui_inv_cell).empty());
  EXPECT_TRUE(drawn(sprite::gui_poisonshop).empty()) << "he has no potions left";
  // The sold-out slot is framed when chosen but gets no buy button, and the tap where the button
  // would be takes no second payment: 100 - 12 = 88.
  tap(the<gui_magazin>(), gui_magazin::goods_zone(1));
  const vec2 corner = in_view(the<gui_magazin>());
  EXPECT_THAT(drawn(sprite::gui_inv_cell),
              testing::ElementsAre(testing::Field(&sprite_command::at, corner + vec2{62, 160})));
  EXPECT_TRUE(drawn(sprite::gui_buy).empty());
  EXPECT_TRUE(drawn(sprite::zagluchka).empty());
  tap(the<gui_magazin>(), gui_magazin::buy_zone);
  EXPECT_EQ(global.gold, 88);
}

TEST_F(magazin, a_counter_that_stands_at_ten_is_not_written_again_but_still_makes_a_trader) {
  global.gold = 100;
  // Ten in memory while the file has no such count: the purchase grants the achievement from the
  // number as it stands and neither raises nor saves it.
  global.buy_itm = 10;
  global.achiv[achiv_trader] = false;
  open_shop(potion_stock);
  buy(1);
  EXPECT_TRUE(global.achiv[achiv_trader]);
  EXPECT_EQ(global.buy_itm, 10);
  stage.saves.read_progress();
  EXPECT_EQ(global.buy_itm, 0) << "the file never heard of the ten";
}

TEST_F(magazin, each_merchant_buys_his_own_line_and_a_sold_out_one_buys_equipment) {
  items.wear(*items.add(helmet));
  items.put(1, 1, zeliy_cats, 3);
  items.put(1, 2, material_id(craft_bone), 7);
  items.put(1, 3, zeliy_vampire);
  global.gold = 0;
  gui_magazin& window = open_shop({{{{zeliy_hp_big, 1}}}});
  start_selling();
  EXPECT_FALSE(window.visible);
  // One badge each for the potions, the bones and the single potion in the bag; the worn helmet is
  // outside this merchant's line and has none.
  EXPECT_EQ(drawn(sprite::sell_back).size(), 3);
  // The helmet is handed back. Cell 1 is then sold twice, because the bones move up into it: 3 * 2
  // + 7 * 1 = 13.
  drag(at(place::ekip(ekip_shlem)), bin);
  drag(at(place::bag(1)), bin);
  drag(at(place::bag(1)), bin);
  EXPECT_THAT(texts(), IsSupersetOf({"+6", "+7"}));
  EXPECT_EQ(global.gold, 13);

  close_bag();
  EXPECT_TRUE(window.visible && hero().go);
  // The last potion costs 12 of the 13 gold and empties the stock. From then on he takes
  // equipment: the potion in cell 1 comes back and the helmet brings 8.
  buy(1);
  start_selling();
  drag(at(place::bag(1)), bin);
  drag(at(place::ekip(ekip_shlem)), bin);
  EXPECT_EQ(global.gold, 1 + 8);
  EXPECT_EQ(items[place::bag(1)].id(), zeliy_vampire);
  // Selling a worn item has to take its bonus out of the sums as well.
  EXPECT_EQ(items.sums, item_bonus{});
}

TEST_F(magazin, sell_answers_before_the_window_has_grown) {
  the<shop>().offers = equipment_stock;
  stage.open_shop(the<shop>());
  wait(3);
  ASSERT_FALSE(the<gui_magazin>().full_size());
  tap(the<gui_magazin>(), gui_magazin::sell_zone);
  // The stock sets the mode: with equipment on offer the bag opens for selling equipment.
  EXPECT_EQ(the<gui_inv>().sell(), sell_ekip);
  EXPECT_THAT(heard, Contains("click"));
}

TEST_F(magazin, the_tenth_purchase_makes_a_trader_and_sell_waits_for_popups_and_boxes) {
  global.buy_itm = 9;
  global.gold = 12;
  const gui_magazin& window = open_shop(potion_stock);
  // This purchase spends the 12 gold, so the next one ends in a message box. Sell is tapped once
  // under the popup and once under the box, and one check after both covers them.
  buy(1);
  EXPECT_THAT(host.calls, Contains("achievement 13"));
  tap(window, gui_magazin::sell_zone);
  wait_until([&] { return !stage.is_open(panel::achievement); });
  buy(1);
  tap(window, gui_magazin::sell_zone);
  EXPECT_FALSE(stage.exists<gui_inv>());

  // Clearing the counter first shows that the 10 comes from the file.
  global.buy_itm = 0;
  stage.saves.read_progress();
  EXPECT_EQ(global.buy_itm, 10);
}

TEST_F(magazin, asks_the_base_price_less_the_rounded_discount) {
  // The discount is rounded before it is taken off. From a base of 12, 30% is 3.6, rounded to 4,
  // which leaves 8, and 40% is 4.8, rounded to 5, which leaves 7. From 4 the discounts are 1 and
  // 2, which leave 3 and 2.
  const struct {
    item_id goods;
    int base, less_30, less_40;
  } cases[] = {
      {zeliy_hp_big, 12, 8, 7},
      {zeliy_mana_big, 12, 8, 7},
      {zeliy_strength, 7, 5, 4},
      {zeliy_stone_skin, 7, 5, 4},
      {zeliy_cats, 7, 5, 4},
      {zeliy_resistance, 7, 5, 4},
      {zeliy_hp_small, 4, 3, 2},
      {zeliy_mana_small, 4, 3, 2},
      {zeliy_hp_medium, 8, 6, 5},
      {zeliy_mana_medium, 8, 6, 5},
      {{sheet::weapon, 29}, 20, 14, 12},
      {{sheet::armor2, 0}, 40, 28, 24},
      {{sheet::shlem3, 19}, 60, 42, 36},
      {{sheet::ojerel4, 7}, 80, 56, 48},
      {{sheet::perchat5, 3}, 100, 70, 60},
      {{sheet::ring, 0}, 20, 14, 12},
      {{sheet::perchat4, 0}, 80, 56, 48},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.goods.sheet << '/' << each.goods.frame);
    const auto price_with = [&](int spec, bool fraud) {
      // The class is vor in both spell cases, so the spell slot alone decides about the 40%.
      global.char_ = vor;
      global.spells[2].spell = fraud ? number_of(vor_fraud) : 0;
      items.spec[ekip_ring] = static_cast<item_special>(spec);
      const gui_magazin& window = open_shop({{{{each.goods, 1}, {each.goods, 2}, {}}}});
      const int price = window.cena(1);
      // The number on offer must not change the price of one piece.
      EXPECT_EQ(window.cena(2), price);
      tap(window, gui_magazin::close_zone);
      return price;
    };
    EXPECT_EQ(price_with(spec_none, false), each.base);
    EXPECT_EQ(price_with(spec_discount, false), each.less_30);
    EXPECT_EQ(price_with(spec_none, true), each.less_40);
  }
}

TEST_F(magazin, pays_for_each_kind_its_sheets_price_and_only_where_it_deals) {
  // Potions and materials are paid by the unit, as in 3 * 2 = 6 or 7 * 1 = 7. Crafted equipment
  // brings as much as the fourth sheet of its kind: 14 for weapon_craft as for weapon4.
  const struct {
    item_id item;
    int count;
    bool potion_merchant;
    int paid;  ///< -1: he hands it back.
  } cases[] = {
      {{sheet::weapon, 0}, 1, false, 5},
      {{sheet::weapon2, 0}, 1, false, 8},
      {{sheet::weapon3, 0}, 1, false, 12},
      {{sheet::weapon4, 0}, 1, false, 14},
      {{sheet::weapon5, 0}, 1, false, 20},
      {{sheet::weapon_craft, 1}, 1, false, 14},
      {{sheet::armor, 0}, 1, false, 5},
      {{sheet::armor2, 0}, 1, false, 8},
      {{sheet::armor3, 0}, 1, false, 12},
      {{sheet::armor4, 0}, 1, false, 14},
      {{sheet::armor5, 0}, 1, false, 20},
      {{sheet::armor_craft, 3}, 1, false, 14},
      {{sheet::shlem, 0}, 1, false, 4},
      {{sheet::shlem2, 0}, 1, false, 6},
      {{sheet::shlem3, 0}, 1, false, 8},
      {{sheet::shlem4, 0}, 1, false, 10},
      {{sheet::shlem5, 0}, 1, false, 12},
      {{sheet::shlem_craft, 5}, 1, false, 10},
      {{sheet::ojerel, 0}, 1, false, 3},
      {{sheet::ojerel2, 0}, 1, false, 5},
      {{sheet::ojerel3, 0}, 1, false, 7},
      {{sheet::ojerel4, 0}, 1, false, 9},
      {{sheet::ojerel5, 0}, 1, false, 11},
      {{sheet::ring, 0}, 1, false, 3},
      {{sheet::ring2, 0}, 1, false, 5},
      {{sheet::ring3, 0}, 1, false, 7},
      {{sheet::ring4, 0}, 1, false, 9},
      {{sheet::ring5, 0}, 1, false, 11},
      {{sheet::ring_craft, 7}, 1, false, 9},
      {{sheet::perchat, 0}, 1, false, 3},
      {{sheet::perchat2, 0}, 1, false, 5},
      {{sheet::perchat3, 0}, 1, false, 7},
      {{sheet::perchat4, 0}, 1, false, 9},
      {{sheet::perchat5, 0}, 1, false, 11},
      {{sheet::perchat_craft, 1}, 1, false, 9},
      {zeliy_hp_big, 3, true, 6},
      {zeliy_vampire, 2, true, 4},
      {material_id(craft_claw), 7, true, 7},
      {{sheet::weapon5, 0}, 1, true, -1},
      {{sheet::perchat_craft, 1}, 1, true, -1},
      {zeliy_hp_big, 3, false, -1},
      {material_id(craft_claw), 7, false, -1},
  };
  global.achiv.fill(true);  // No popup for riches gets in the way.
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.item.sheet << '/' << each.item.frame);
    items = {};
    items.put(1, 1, each.item, each.count);
    global.gold = 100;
    heard.clear();
    const gui_magazin& window = open_shop(each.potion_merchant ? potion_stock : equipment_stock);
    start_selling();
    // The badge has to agree with the outcome: it marks what he will take before anything is
    // dragged.
    EXPECT_EQ(drawn(sprite::sell_back).size(), each.paid < 0 ? 0U : 1U) << "the price badge";
    drag(at(place::bag(1)), bin);
    if (each.paid < 0) {
      EXPECT_EQ(items[place::bag(1)].count, each.count);
      EXPECT_EQ(global.gold, 100);
      EXPECT_THAT(heard, testing::Not(Contains("pokupka")));
    } else {
      EXPECT_TRUE(items[place::bag(1)].empty());
      EXPECT_EQ(global.gold, 100 + each.paid);
      EXPECT_THAT(texts(), Contains("+" + std::to_string(each.paid)));
      EXPECT_THAT(heard, Contains("pokupka"));
    }
    close_bag();
    tap(window, gui_magazin::close_zone);
  }
}

TEST_F(magazin, a_potion_goes_first_onto_its_quick_slot_then_its_stack_then_an_empty_cell) {
  // Has the frame number of the third offer below but comes from another sheet, which makes it a
  // different item.
  constexpr item_id crafted_twin{sheet::zeliy_craft, 1};
  items.put(1, 1, zeliy_hp_big, 1);
  items.put(1, 2, crafted_twin, 1);
  items.move_to_quick_slot(place::bag(2), 1);
  global.gold = 100;
  const gui_magazin& window = open_shop({{{{zeliy_hp_big, 1}, {zeliy_hp_big, 1}, {{sheet::zeliy, 1}, 1}}}});
  buy(1);
  EXPECT_EQ(items[place::bag(1)].count, 2) << "a crafted potion of the same frame is another one";
  EXPECT_EQ(items[place::quick(1)].count, 1);

  // Takes the pile of 2 out of the bag before the bag is filled, so the next potion can go nowhere
  // but quick slot 2, 2 + 1 = 3.
  items.move_to_quick_slot(place::bag(1), 2);
  while (items.add(helmet)) {
  }
  buy(2);
  EXPECT_EQ(items[place::quick(2)].count, 3) << "a full bag does not matter";
  tap(window, gui_magazin::goods_zone(1));
  EXPECT_EQ(drawn(sprite::gui_buy).size(), 0U) << "the first slot is sold out";
  tap(window, gui_magazin::goods_zone(3));
  EXPECT_EQ(drawn(sprite::gui_buy).at(0).frame, 2) << "it shows the purchase onto a quick slot";
  wait(10);
  EXPECT_EQ(drawn(sprite::gui_buy).at(0).frame, 0);
  global.gold = 11;
  wait(1);
  EXPECT_EQ(drawn(sprite::gui_buy).at(0).frame, 1) << "too dear";
  // Enough gold again, so that the full bag is what stops the third offer. The crafted potion on
  // quick slot 1 does not take it in.
  global.gold = 100 - 12 - 12;
  buy(3);
  EXPECT_EQ(the<message>().text(), "Inventory is full.");
  EXPECT_EQ(global.gold, 100 - 12 - 12);
}

TEST_F(magazin, names_the_offer_on_the_goods_strip_at_the_heights_of_its_kind) {
  // The heights follow the kind of item, not the line breaks: the russian health line has a # in
  // it and still sits at 375, while the strength line sits at 370.
  const struct {
    item_id goods;
    language lang;
    std::string_view name, line;
    double name_top, line_top;
  } cases[] = {
      {zeliy_hp_big, english, "Health potion (B)", "Restores 50% health", 350, 375},
      {zeliy_hp_big, russian, "", "Восстанавливает 50%#здоровья", 350, 375},
      {zeliy_strength, english, "", "Strength +50%#Three battle", 350, 370},
      {zeliy_strength, russian, "", "Сила +50%#На 3 боя", 350, 370},
      {zeliy_hp_medium, english, "", "Restores 40% health", 350, 375},
      {{sheet::weapon3, 0}, english, "Lightweight officer axe", "", 346, 370},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.goods.sheet << '/' << each.goods.frame);
    global.lang = each.lang;
    const gui_magazin& window = open_shop({{{{each.goods, 1}, {}, {}}}});
    tap(window, gui_magazin::goods_zone(1));
    const item_text expected = text_of(each.goods, each.lang, wording::shop);
    // A row without a name or a line checks just the position, with the wording taken from
    // text_of.
    if (!each.name.empty()) {
      EXPECT_EQ(expected.name, each.name);
    }
    if (!each.line.empty()) {
      EXPECT_EQ(expected.line, each.line);
    }
    // Groups the drawn texts by wording and keeps their drawing order, so index 0 is what was
    // painted first.
    std::map<std::string, std::vector<text_command>> drawn_texts;
    for (const draw_command& command : stage.picture()) {
      if (const auto* text = std::get_if<text_command>(&command)) drawn_texts[text->text].push_back(*text);
    }
    const vec2 corner = in_view(window);
    for (const auto& [text, top] :
         {std::pair{expected.name, each.name_top}, {expected.line, each.line_top}}) {
      ASSERT_EQ(drawn_texts[text].size(), 2U) << text;
      EXPECT_EQ(drawn_texts[text][0].at, (corner + vec2{220, top + 2})) << "the shadow first";
      EXPECT_EQ(drawn_texts[text][1].at, (corner + vec2{220, top}));
      EXPECT_EQ(drawn_texts[text][1].style.font, &font::font2);
    }
    tap(window, gui_magazin::close_zone);
  }
}

/// Plays at random, and keeps its own books of what the hero must own.
class trading : public bag_test {
 protected:
  // The fixed seed makes the run repeatable, so a failing round fails again at the same point.
  random_source random{7};
  // Holds units per item and no entries of zero, since the whole map is compared with a recount
  // that has none.
  std::map<item_id, int> owned;
  int gold = 300;
  std::map<std::string_view, int> tally;

  static int units_in(const item_stack& stack) { return piles_up(stack.type) ? stack.count : 1; }

  item_id any_of(const sheet_row& sheet) {
    // Stays within the first four items of a sheet, so the same item turns up often enough to
    // pile.
    return sheet.item(random.integer(0, std::min(sheet.items - 1, 3)));
  }

  place any_place() {
    // One in 4 for a quick slot, then one in 4 of the rest for a worn slot, which leaves 9 in 16
    // for the bag.
    if (random.one_in(4)) return place::quick(random.integer(1, quick_slots));
    if (random.one_in(4)) return place::ekip(random.integer(1, ekip_slots));
    // The finger reaches just the page on show: page 2 gives cells 7 to 12.
    return place::bag(random.integer(1, gui_inv::cells_per_page) + 6 * (the<gui_inv>().page() - 1));
  }

  void lose(item_id item, int units, std::string_view how) {
    if ((owned[item] -= units) == 0) owned.erase(item);
    ++tally[how];
  }

  item_id any_find() {
    return any_of(random.one_in(2) ? *find_sheet(sheet::zeliy) : random.pick(all_sheets()));
  }

  void pick_up() {
    const item_id found = any_find();
    // With no room add returns no place, and the find is not booked.
    if (items.add(found)) ++owned[found];
  }

  /// A pickup that rises and fades before it lands, whatever the finger does meanwhile; with no room it lies.
  void pick_up_slowly() {
    const item_id found = any_find();
    stage.spawn<bag_find>(hero().pos, type_of(found.sheet), found);
    // Ends with the pickup gone into the bag or left lying for want of room. One left lying is
    // destroyed, or it could be picked up later without being booked.
    wait_until([&] {
      const bag_find* lying = stage.first<bag_find>();
      return lying == nullptr || lying->up;
    });
    if (bag_find* lying = stage.first<bag_find>()) {
      lying->destroy();
    } else {
      ++owned[found];
      ++tally["pickup"];
    }
  }

  void drag_something() {
    const gui_inv& bag = the<gui_inv>();
    if (random.one_in(8)) tap(gui_inv::page_dot(random.pick({1, 1, 2, 5})));
    if (random.one_in(12))
      tap(random.one_in(2) ? gui_inv::next_page_zone.centre() : gui_inv::previous_page_zone.centre());
    // Picked after the page may have turned, because the cell depends on the page on show.
    const place from = any_place();
    const ekip_slot own = slot_for(items[from].type);
    const bool to_bin = random.one_in(4);
    // Noted before the press: an item that lands in an empty cell later is not under the finger.
    const bool held = !items[from].empty();
    press(at(from));
    // A quarter of the drags go to the bin. Of the others, half of those with wearable goods aim
    // at the slot they belong in, and the rest at a random place.
    move(to_bin ? bin : own != ekip_none && random.one_in(2) ? at(place::ekip(own)) : at(any_place()));
    if (random.one_in(2)) pick_up();
    if (random.one_in(6)) pick_up_slowly();
    wait(random.integer(0, 1));

    // Read just before the release, since finds picked up during the drag may have grown the pile,
    // and the whole pile goes.
    const item_stack stack = items[from];
    // A merchant takes either piled goods or equipment. Goods of the other kind come back and are
    // not booked, while with sell_none the bin throws away whatever it gets.
    const bool wanted = bag.sell() == (piles_up(stack.type) ? sell_zeliy : sell_ekip);
    if (held && to_bin && (wanted || bag.sell() == sell_none)) {
      lose(stack.id(), units_in(stack), wanted ? "sale" : "discard");
      if (wanted) gold += units_in(stack) * find_sheet(stack.sheet)->sell;
    }
    release();
    check_books();
  }

  void rummage() {
    for (int i = 0; i < 12; ++i) drag_something();
    close_bag();
  }

  void visit_merchant() {
    // The stock is full again at each visit, so the slot is not sold out and the absence of a
    // message means that the purchase went through.
    const gui_magazin& window = open_shop(random.one_in(2) ? potion_stock : equipment_stock);
    const int slot = random.integer(1, 3);
    buy(slot);
    if (stage.exists<message>()) {
      tap(the<message>(), message::ok_zone);
    } else {
      ++owned[window.goods(slot).itm];
      gold -= window.cena(slot);
      ++tally["purchase"];
    }
    check_books();
    start_selling();
    rummage();
    tap(window, gui_magazin::close_zone);
  }

  void drink_something() {
    const place slot = place::quick(random.integer(1, quick_slots));
    // Booked before the tap, while the slot still tells what is in it.
    if (!items[slot].empty()) lose(items[slot].id(), 1, "drink");
    tap(at(slot));
  }

  void check_books() {
    // Recounts bag, quick slots and worn slots from scratch, so an item lost or doubled shows up
    // as a difference.
    std::map<item_id, int> held;
    item_bonus sums;
    const auto count = [&](place where) {
      if (!items[where].empty()) held[items[where].id()] += units_in(items[where]);
    };
    for (int cell = 1; cell <= bag_cells; ++cell) count(place::bag(cell));
    for (int slot = 1; slot <= quick_slots; ++slot) count(place::quick(slot));
    for (int slot = 1; slot <= ekip_slots; ++slot) {
      count(place::ekip(slot));
      // An empty slot has no row and adds nothing. The total must equal what items.sums has kept
      // up step by step.
      if (const item_row* row = find_item(items[place::ekip(slot)].id())) sums.add(row->bonus);
    }
    EXPECT_EQ(held, owned);
    EXPECT_EQ(global.gold, gold);
    EXPECT_EQ(items.sums, sums);
    EXPECT_EQ(global.maxhp, (global.en + sums.enp) * 10);
    EXPECT_EQ(global.maxmana, (global.in + sums.inp) * 10);
  }
};

TEST_F(trading, no_item_or_coin_appears_or_vanishes_over_a_long_run) {
  global.gold = gold;
  global.achiv.fill(true);
  // Stops after the first failed round, because books that are off once would stay off.
  for (int round = 0; round < 120 && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    if (random.one_in(3)) {
      open_bag();
      rummage();
    } else {
      visit_merchant();
    }
    drink_something();
    check_books();
  }
  // Guards against a run that passes by doing too little: more than 10 of each deed must have
  // happened.
  for (const std::string_view deed : {"sale", "discard", "purchase", "drink", "pickup"})
    EXPECT_GT(tally[deed], 10) << deed;
}

}  // namespace
}  // namespace mirefall
