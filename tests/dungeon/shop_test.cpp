#include "dungeon/shop.h"

#include <set>

#include "catalogue/catalogue.h"
#include "core/window.h"
#include "support/level_fixture.h"

namespace mirefall {
namespace {

class merchants : public level_test {
 protected:
  void force_trade(npc_kind trade) { force(npc_potion_merchant, npc_alchemist, trade); }
};

TEST_F(merchants, a_level_has_at_most_one_who_does_not_sell) {
  force_trade(npc_smith);
  level({"@.s.s.s"});
  std::multiset<npc_kind> trades;
  for (const shop& merchant : stage.all<shop>()) trades.insert(merchant.trade());
  EXPECT_EQ(trades.count(npc_smith), 1U);
  EXPECT_EQ(trades.count(npc_potion_merchant) + trades.count(npc_equipment_merchant), 2U);
}

TEST_F(merchants, equipment_is_of_the_tier_of_the_depth) {
  new_hero(voin);
  force_trade(npc_equipment_merchant);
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

TEST_F(merchants, the_first_discount_found_counts) {
  new_hero(vor);
  level({"@s"});
  EXPECT_EQ(the<shop>().skidka(), 0);
  global.items.spec[ekip_ring] = spec_discount;
  global.spells[3].spell = number_of(vor_fraud);
  EXPECT_EQ(the<shop>().skidka(), 40);
  global.items.spec[3] = spec_discount;
  EXPECT_EQ(the<shop>().skidka(), 30);
}

TEST_F(merchants, each_opens_his_window_for_a_tap_from_beside_and_not_on_arrival) {
  const std::array<std::string_view, 5> windows{"gui_magazin", "gui_magazin", "gui_karti", "gui_craft",
                                                "gui_craft"};
  for (const npc_kind trade :
       {npc_potion_merchant, npc_equipment_merchant, npc_card_player, npc_smith, npc_alchemist}) {
    force_trade(trade);
    level({"@.s"});
    tap_tile(2, 0);
    wait(60);
    EXPECT_FALSE(stage.modal());
    tap_tile(2, 0);
    EXPECT_EQ(the<window>().kind(), windows.at(trade));
  }
}

TEST_F(merchants, do_not_trade_in_a_fight) {
  level({"m@s"});
  wait(2);
  tap_tile(2, 0);
  EXPECT_FALSE(stage.modal());
}

}  // namespace
}  // namespace mirefall
