/*
 * Checks what chests and monsters drop and how each pickup reaches the hero. The odds are measured
 * by drawing many times and comparing shares within a tolerance. The other tests drop single
 * pickups, let the frames run and count gold, keys or units in the bag. A pickup rises and fades
 * before it pays, but an item that finds no room stays lying, may raise a question, and then waits
 * for a tap.
 */
#include "dungeon/loot.h"

#include <map>

#include "catalogue/catalogue.h"
#include "core/message.h"
#include "hero/hud_buttons.h"
#include "support/level_fixture.h"

namespace mirefall {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Enough for the tolerances below: a share of 0.0909 strays by about 0.002 in 20000 draws, less
// than a third of the 0.007 allowed.
constexpr int draws = 20000;
constexpr item_id sword{sheet::weapon, 3};

class loot : public level_test {
 protected:
  loot() { level({"..@.."}); }

  // Ends when add no longer finds a place. That needs an item which fills a cell of its own, as an
  // item that stacked without limit would loop forever.
  void fill_bag() {
    while (global.items.add({sheet::ring, 0})) continue;
  }

  // Looks at the bag alone, whose cells count from 1. Worn items and quick slots are left out.
  int carried(item_id item) const {
    int units = 0;
    for (int cell = 1; cell <= bag_cells; ++cell) {
      if (const item_stack& stack = global.items[place::bag(cell)]; stack.id() == item) units += stack.count;
    }
    return units;
  }

  // Items are taken 39 frames after the drop, so 40 are just enough.
  void find(item_id item) {
    drop_item(hero(), item);
    wait(40);
  }
};

TEST_F(loot, each_source_has_its_own_odds) {
  const struct {
    loot_odds odds;
    double material, potion, armour, coin;
  } cases[] = {
      {chest_loot, 0.0909, 0.0568, 0.0184, 0.7349},
      {monster_loot, 0.0625, 0.0586, 0.0156, 0.0252},
      {boss_loot, 0.0625, 0.0586, 0.0156, 0.0709},
  };
  for (const auto& c : cases) {
    // No frame passes between the drops and the count, so nothing is picked up and missed.
    for (int i = 0; i < draws; ++i) drop_loot(hero(), c.odds);
    std::map<std::string_view, double> share;
    for (const item_find& pickup : stage.all<item_find>()) share[pickup.kind()] += 1.0 / draws;
    stage.destroy_all<item_find>();

    // Must come before the lookups below, because operator[] adds a missing kind to the map and
    // would hide that it never fell.
    EXPECT_EQ(share.size(), 9U);
    EXPECT_NEAR(share["craft_find"], c.material, 0.007);
    EXPECT_NEAR(share["zeliy_find"], c.potion, 0.007);
    EXPECT_NEAR(share["armor_find"], c.armour, 0.003);
    EXPECT_NEAR(share["coin_find"], c.coin, 0.01);
  }
}

TEST_F(loot, the_tier_follows_the_depth) {
  using shares = one_based<double, tier5>;
  // The odds change after every fifth level, so both sides of each border are tried. A row adds up
  // to 1, as at level 16: 5/9 + 1/3 + 1/9.
  const std::map<int, shares> expected{
      {5, {1, 0, 0, 0, 0}},
      {6, {2.0 / 3, 1.0 / 3, 0, 0, 0}},
      {10, {2.0 / 3, 1.0 / 3, 0, 0, 0}},
      {11, {0, 5.0 / 6, 1.0 / 6, 0, 0}},
      {15, {0, 5.0 / 6, 1.0 / 6, 0, 0}},
      {16, {0, 5.0 / 9, 1.0 / 3, 1.0 / 9, 0}},
      {20, {0, 5.0 / 9, 1.0 / 3, 1.0 / 9, 0}},
      {21, {0, 0, 5.0 / 9, 1.0 / 3, 1.0 / 9}},
  };
  for (const auto& [dunge, wanted] : expected) {
    shares found;
    for (int i = 0; i < draws; ++i) {
      const item_id ring = random_item(stage.dice, item_ring, dunge);
      ASSERT_NE(find_item(ring), nullptr);
      found[find_sheet(ring.sheet)->tier] += 1.0 / draws;
    }
    for (int tier = tier1; tier <= tier5; ++tier)
      EXPECT_NEAR(found[tier], wanted[tier], 0.012) << "level " << dunge << ", tier " << tier;
  }
}

TEST_F(loot, timed_potions_are_the_rare_ones) {
  std::map<item_id, double> share;
  for (int i = 0; i < draws; ++i) share[random_item(stage.dice, item_zeliy, 1)] += 1.0 / draws;
  EXPECT_EQ(share.size(), 10U);
  // The shares fit ten kinds with 1/30 each, of which six get a further 1/9: 10/30 + 6/9 = 1.
  EXPECT_NEAR(share[zeliy_cats], 1.0 / 30, 0.005);
  EXPECT_NEAR(share[zeliy_hp_small], 1.0 / 30 + 1.0 / 9, 0.01);
}

TEST_F(loot, pays_when_it_has_faded) {
  const int gold = global.gold;
  stage.spawn<value_find>(hero().pos, valuable::coin);
  // Nothing is paid at the drop. Coins and treasure take 51 frames, keys and items 39.
  EXPECT_EQ(wait_until([&] { return global.gold == gold + 1; }), 51);
  drop_treasure(hero());
  EXPECT_EQ(wait_until([&] { return ctrl().treasure == 1; }), 51);
  drop_key(hero());
  EXPECT_EQ(wait_until([&] { return global.key == 1; }), 39);
  drop_item(hero(), sword);
  EXPECT_EQ(wait_until([&] { return carried(sword) == 1; }), 39);
  EXPECT_FALSE(stage.exists<item_find>());
}

TEST_F(loot, every_pickup_chimes_cheers_the_hero_up_and_rises_at_its_own_pace) {
  const struct {
    std::string_view name;
    std::function<void()> drop;
    double rise;  ///< In its first twenty frames: 210 times what its speed grows by in one.
  } cases[] = {
      {"coin", [&] { stage.spawn<value_find>(hero().pos, valuable::coin); }, 105},
      {"key", [&] { drop_key(hero()); }, 42},
      {"sword", [&] { drop_item(hero(), sword); }, 42},
      {"potion", [&] { drop_item(hero(), zeliy_hp_small); }, 21},
  };
  for (const auto& c : cases) {
    level({"..@.."});
    // Forgets the sounds of the rows before, since the match below wants exactly one chime.
    heard.clear();
    c.drop();
    const double dropped_at = the<item_find>().pos.y;
    wait(1);
    EXPECT_THAT(heard, ElementsAre("item")) << c.name;
    EXPECT_EQ(drawn(sprite::portrets_voin).at(0).frame, mood_glad) << c.name;
    // With the frame above this makes twenty. As the speed grows evenly, the rise is 1 + 2 + ... +
    // 20 = 210 steps, so 105 for a coin means 0.5 a frame and 21 for a potion 0.1.
    wait(19);
    EXPECT_NEAR(dropped_at - the<item_find>().pos.y, c.rise, 1e-9) << c.name;
  }
}

TEST_F(loot, greed_may_double_a_coin) {
  new_hero(vor);
  global.spells[2].spell = number_of(vor_greed);
  global.gold = 0;
  // Makes each roll from 0 to 1 come up 1, with which the skill doubles the coin.
  force(0, 1, 1);
  stage.spawn<value_find>(hero().pos, valuable::coin);
  wait(51);
  EXPECT_EQ(global.gold, 2);
}

TEST_F(loot, a_full_bag_asks_once_and_the_items_lie_until_tapped) {
  fill_bag();
  drop_item(hero(), sword);
  find(sword);
  // Both swords stay lying, but the second asks nothing more while the first question is open.
  EXPECT_EQ(stage.count<message>(), 1);
  EXPECT_EQ(stage.count<bag_find>(), 2);
  tap(the<message>(), message::no_zone);
  wait(10);

  // A free cell alone changes nothing for items that already lie there. They are taken by a tap,
  // not by waiting.
  global.items.take(place::bag(1));
  wait(60);
  EXPECT_EQ(carried(sword), 0);
  tap(the<bag_find>());
  EXPECT_EQ(carried(sword), 1);
  EXPECT_EQ(stage.count<bag_find>(), 1);

  // The sword just taken has filled the bag again while the other still lies there, so a question
  // is up once more.
  tap(the<message>(), message::yes_zone);
  EXPECT_TRUE(stage.is_open(panel::bag));
}

TEST_F(loot, a_full_bag_asks_nothing_while_a_window_is_up) {
  fill_bag();
  stage.open_pause();
  find(sword);
  EXPECT_FALSE(stage.exists<message>());
  // The sword comes to rest as usual behind the pause window. The question is not kept for later:
  // it takes a tap to raise it.
  EXPECT_TRUE(the<bag_find>().up);

  stage.destroy_all<window>();
  wait(10);
  tap(the<bag_find>());
  EXPECT_EQ(stage.count<message>(), 1);
}

TEST_F(loot, a_full_bag_still_takes_what_stacks) {
  // The first claw must be in the bag before it is filled, so that the second has a stack to join.
  find(material_id(craft_claw));
  fill_bag();
  find(material_id(craft_claw));
  EXPECT_EQ(global.items.count_of(craft_claw), 2);
  EXPECT_FALSE(stage.modal());
}

TEST_F(loot, a_borrowed_body_is_asked_nothing_and_picks_up_nothing) {
  fill_bag();
  drop_item(hero(), sword);
  // He changes bodies while the sword is still rising, so the question would fall due in the
  // borrowed body.
  hero().summon(body_skeleton, centre(1, 0));
  wait(40);
  EXPECT_FALSE(stage.modal());

  // Even with a free cell the skeleton takes nothing, neither by waiting nor by a tap.
  global.items.take(place::bag(1));
  find(sword);
  tap_tile(1, 0);
  EXPECT_EQ(carried(sword), 0);
  EXPECT_EQ(stage.count<bag_find>(), 2);
}

TEST_F(loot, a_lying_item_is_taken_from_afar_unless_a_monster_stands_on_it) {
  // Walls cut the hero off from both swords, so the one he gets can't have been reached on foot.
  level({"@#.", "##m"});
  stage.spawn<bag_find>(centre(2, 0), item_weapon, sword, true);
  stage.spawn<bag_find>(centre(2, 1), item_weapon, sword, true);
  tap_tile(2, 1);
  EXPECT_EQ(carried(sword), 0);
  tap_tile(2, 0);
  EXPECT_EQ(carried(sword), 1);
}

TEST_F(loot, a_tap_on_a_pickup_never_walks_the_hero_whatever_it_does_with_it) {
  const struct {
    std::string_view name;
    bool lying, bag_full;
    int taken;
    bool asks;
  } cases[] = {
      {"lying, with room in the bag", true, false, 1, false},
      {"lying, with the bag full", true, true, 0, true},
      {"still rising", false, false, 1, false},
  };
  for (const auto& c : cases) {
    level({"@..",  //
           "..."});
    // The items live in global and outlast level(), so each row has to start from an empty bag.
    global.items = {};
    if (c.bag_full) fill_bag();
    stage.spawn<bag_find>(centre(2, 1), item_weapon, sword, c.lying);
    const vec2 start = hero().pos;

    tap(the<bag_find>());
    EXPECT_EQ(stage.exists<message>(), c.asks) << c.name;
    wait(60);
    EXPECT_EQ(carried(sword), c.taken) << c.name;
    EXPECT_EQ(hero().pos, start) << c.name;
  }
}

TEST_F(loot, a_tap_on_a_distant_monster_under_a_lying_pickup_walks_up_to_it) {
  level({"@..",  //
         "..m"});
  monster().special = sp_none;
  stage.spawn<bag_find>(centre(2, 1), item_weapon, sword, true);

  tap(the<bag_find>());
  // The tap goes past the sword to the monster on the same tile: a path is laid, and the sword is
  // left lying.
  EXPECT_TRUE(ctrl().pth);
  wait_until([&] { return hero().boy; });
  EXPECT_EQ(carried(sword), 0);
  EXPECT_TRUE(the<bag_find>().up);
}

TEST_F(loot, the_collection_takes_each_kind_once_and_its_last_entry_makes_a_collector) {
  find(sword);
  find(sword);
  find(zeliy_cats);
  // The second sword adds no entry, so the potion lands directly behind the first.
  EXPECT_EQ(global.collection[1], sword);
  EXPECT_EQ(global.collection[2], zeliy_cats);
  EXPECT_FALSE(global.achiv[achiv_collector]);

  // Stops one short of the end, which leaves the last entry for the armour found next.
  for (int entry = 3; entry < collection_size; ++entry) global.collection[entry] = sword;
  find({sheet::armor, 0});
  EXPECT_THAT(host.calls, Contains("achievement 28"));
  EXPECT_FALSE(global.achiv[achiv_expert]);
}

}  // namespace
}  // namespace mirefall
