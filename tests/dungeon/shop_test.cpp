/*
 * Builds small levels from text maps and checks what merchants sell, which discount they give and
 * when they answer a tap. Where the trade matters, a test forces its draw first, builds the level
 * next and then reads the offers or taps the merchant's tile. Goods are checked either with the
 * draws pinned or over many rebuilt levels.
 */
#include "dungeon/shop.h"

#include <set>

#include "catalogue/catalogue.h"
#include "core/window.h"
#include "screens/gui_craft.h"
#include "shop/gui_magazin.h"
#include "support/level_fixture.h"

namespace mirefall {
namespace {

class merchants : public level_test {
 protected:
  // Pins only the draw that spans the trades, so the goods still vary unless a test pins those
  // too.
  void force_trade(npc_kind trade) { force(npc_potion_merchant, npc_alchemist, trade); }
};

TEST_F(merchants, a_level_has_at_most_one_who_does_not_sell) {
  force_trade(npc_smith);
  level({"@.s.s.s"});
  std::multiset<npc_kind> trades;
  // The forced draw alone would make all three smiths, so a count of one shows that the other two
  // were turned into sellers.
  for (const shop& merchant : stage.all<shop>()) trades.insert(merchant.trade());
  EXPECT_EQ(trades.count(npc_smith), 1U);
  EXPECT_EQ(trades.count(npc_potion_merchant) + trades.count(npc_equipment_merchant), 2U);
}

TEST_F(merchants, equipment_is_of_the_tier_of_the_depth) {
  new_hero(voin);
  force_trade(npc_equipment_merchant);
  // Both sides of each change of tier are listed: 5 and 6, 10 and 11, 20 and 21.
  for (const auto& [dunge, tier] :
       {std::pair{5, tier1}, {6, tier2}, {10, tier2}, {11, tier3}, {20, tier3}, {21, tier4}, {25, tier4}}) {
    global.dunge = dunge;
    level({"@s"});
    for (const offer& goods : the<shop>().offers) {
      ASSERT_NE(find_item(goods.itm), nullptr);
      EXPECT_EQ(find_sheet(goods.itm.sheet)->tier, tier) << "level " << dunge;
      EXPECT_EQ(goods.col, 1);
    }
  }
}

TEST_F(merchants, potions_are_plain_ones_and_come_up_to_three_at_a_time) {
  force_trade(npc_potion_merchant);
  force_highest();
  level({"@s"});
  for (const offer& goods : the<shop>().offers) {
    EXPECT_EQ(goods.itm, zeliy_mana_medium);
    EXPECT_EQ(goods.col, 3);
  }
}

TEST_F(merchants, potions_are_any_of_the_ten_plain_ones_one_to_three_at_a_time) {
  force_trade(npc_potion_merchant);
  std::set<int> frames, units;
  for (int build = 0; build < 40; ++build) {
    level({"@s"});
    for (const offer& goods : the<shop>().offers) {
      ASSERT_EQ(goods.itm.sheet, sheet::zeliy);
      frames.insert(goods.itm.frame);
      units.insert(goods.col);
    }
  }
  EXPECT_EQ(frames, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(units, (std::set<int>{1, 2, 3}));
}

TEST_F(merchants, equipment_comes_in_all_six_kinds_from_the_whole_sheet) {
  new_hero(voin);
  force_trade(npc_equipment_merchant);
  global.dunge = 21;
  std::set<item_type> kinds;
  std::set<int> frames;
  for (int build = 0; build < 40; ++build) {
    level({"@s"});
    for (const offer& goods : the<shop>().offers) {
      kinds.insert(type_of(goods.itm.sheet));
      if (goods.itm.sheet == sheet::weapon4) frames.insert(goods.itm.frame);
    }
  }
  EXPECT_EQ(kinds.size(), 6U);
  // Guards the next line, as an empty set has no last element to read.
  ASSERT_FALSE(frames.empty());
  EXPECT_LE(*frames.rbegin(), 14);
}

// Slots are searched upwards, and within a slot the worn item comes before the skill. Fraud in
// slot 2 gives 40 ahead of an item in slot 6, while an item in slot 3 gives 30 ahead of fraud in
// that same slot. For a mag or a necromant fraud gives nothing.
TEST_F(merchants, the_first_discount_found_counts) {
  const struct {
    hero_class of;
    int worn_slot, fraud_slot;  ///< 0: none.
    int skidka;
  } cases[] = {
      {vor, 0, 0, 0},  {vor, 6, 2, 40}, {vor, 1, 2, 30}, {vor, 3, 3, 30},
      {vor, 0, 6, 40}, {mag, 0, 2, 0},  {mag, 4, 2, 30}, {necromant, 0, 1, 0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.of << ' ' << each.worn_slot << ' ' << each.fraud_slot);
    new_hero(each.of);
    level({"@s"});
    // Anything the hero already wears or knows could be found first, so both lists are emptied.
    global.items.spec = {};
    for (int slot = 1; slot <= spell_slots; ++slot) global.spells[slot].spell = 0;
    if (each.worn_slot > 0) global.items.spec[each.worn_slot] = spec_discount;
    if (each.fraud_slot > 0) global.spells[each.fraud_slot].spell = number_of(vor_fraud);
    EXPECT_EQ(the<shop>().skidka(), each.skidka);
  }
}

TEST_F(merchants, each_opens_his_window_for_a_tap_from_beside_and_not_on_arrival) {
  // Indexed by the trade itself, so the names must keep the order of the enumerators.
  const std::array<std::string_view, 5> windows{"gui_magazin", "gui_magazin", "gui_karti", "gui_craft",
                                                "gui_craft"};
  for (const npc_kind trade :
       {npc_potion_merchant, npc_equipment_merchant, npc_card_player, npc_smith, npc_alchemist}) {
    force_trade(trade);
    level({"@.s"});
    // From two tiles away the first tap only brings the hero beside the merchant; the second one
    // opens the window.
    tap_tile(2, 0);
    wait(60);
    EXPECT_FALSE(stage.modal());
    tap_tile(2, 0);
    EXPECT_EQ(the<window>().kind(), windows.at(trade));
    if (trade == npc_smith || trade == npc_alchemist) {
      EXPECT_EQ(the<gui_craft>().mode(), trade == npc_smith ? smith_mode : alchemist_mode);
    }
  }
}

TEST_F(merchants, answer_only_a_hero_in_his_own_body_beside_them_with_no_window_open) {
  force_trade(npc_potion_merchant);
  new_hero(necromant);
  level({"@.", ".s"});
  tap_tile(1, 1);
  EXPECT_FALSE(stage.exists<gui_magazin>()) << "diagonally beside";

  level({"@s"});
  stage.open_pause();
  tap_tile(1, 0);
  EXPECT_FALSE(stage.exists<gui_magazin>()) << "behind another window";

  level({"@s"});
  hero().summon(body_skeleton, hero().pos);
  tap_tile(1, 0);
  EXPECT_FALSE(stage.exists<gui_magazin>()) << "in another body";

  // The same tap without any hindrance does open the window, so the refusals above come from their
  // conditions.
  level({"@s"});
  tap_tile(1, 0);
  EXPECT_TRUE(stage.exists<gui_magazin>());
}

TEST_F(merchants, do_not_trade_in_a_fight) {
  level({"m@s"});
  wait(2);
  tap_tile(2, 0);
  EXPECT_FALSE(stage.modal());
}

}  // namespace
}  // namespace mirefall
