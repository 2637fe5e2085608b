/*
 * Checks that the right deed wins an achievement, and that it is then saved, posted to the host
 * and shown. Some tests call stage.unlock directly and follow the show frame by frame; others set
 * a counter just short of its goal and let one deed in a level complete it. Saving and posting do
 * not wait for the show, which holds the hero, stays at its place in the scene and lets several
 * achievements take turns. What was saved is read back through a second game on the same files, so
 * a flag in memory alone does not satisfy those checks.
 */
#include "dungeon/challenges.h"
#include "dungeon/loot.h"
#include "dungeon/shop.h"
#include "hero/hud_buttons.h"
#include "meta/achiv_sunduk.h"
#include "screens/gui_craft.h"
#include "screens/gui_karti.h"
#include "shop/gui_magazin.h"
#include "skills/gui_prokach.h"
#include "support/level_fixture.h"

namespace mirefall {
namespace {

using testing::Contains;
using testing::ElementsAre;

class achievements : public level_test {
 protected:
  // Starts a second game on the same files, so only what has been written counts. Achievements are
  // numbered from 1, and entry 0 is passed over.
  std::vector<int> saved() {
    const game restarted{files, host, 2};
    std::vector<int> won;
    for (int k = 1; k <= achievement_count; ++k) {
      if (restarted.global.achiv[k]) won.push_back(k);
    }
    return won;
  }
  // Zero health only begins the death; the enemy is gone some frames later. The handle turns false
  // at that point, after which the reference must no longer be used.
  void slay(enemy& foe) {
    const handle<enemy> victim = foe;
    foe.hp = 0;
    wait_until([&] { return !victim; });
  }
  // The second monster stays alive, so the kill does not finish the level and bring up the slot
  // machine as well.
  void slay_monster(challenge_id challenge = no_challenge) {
    level({"@.m.m"}, challenge);
    slay(monster());
  }
};

TEST_F(achievements, are_saved_and_posted_once_and_before_their_show) {
  level({"@."});
  stage.unlock(achiv_trader);
  stage.unlock(achiv_trader);
  // No frames are waited for before this, so saving and posting cannot depend on the show having
  // been seen to its end.
  back();
  EXPECT_THAT(saved(), ElementsAre(achiv_trader));
  EXPECT_THAT(host.calls, ElementsAre("sign in", "achievement 13"));
}

TEST_F(achievements, the_show_keeps_its_time_and_holds_the_hero) {
  level({"@."});
  global.lang = russian;
  stage.unlock(achiv_fighter_500);
  wait(120);
  EXPECT_THAT(texts(), Contains("Убийца#монстров"));
  EXPECT_EQ(drawn(sprite::achiv_sunduk_open).at(0).frame, 2);
  EXPECT_EQ(drawn(sprite::achiv_up).at(0).frame, 1);
  // The medal starts to climb at frame 50, by 5 pixels a frame, so at frame 120 it has long
  // reached its height of 119 above the middle.
  EXPECT_EQ(drawn(sprite::achiv_up).at(0).at, (vec2{240, 400 - 119}));

  // The whole show lasts 223 frames, of which 120 have passed and 103 are left. The hero is held
  // for 5 more after it.
  EXPECT_EQ(120 + wait_until([&] { return !stage.modal(); }), 223);
  EXPECT_EQ(wait_until([&] { return !hero().go; }), 5);
}

TEST_F(achievements, the_glow_chest_and_scroll_fade_in_and_out_at_their_own_pace) {
  level({"@."});
  stage.unlock(achiv_trader);
  struct frame_seen {
    double glow_scale, glow_alpha, glow_angle, chest_alpha, scroll_alpha;
  };
  std::vector<frame_seen> seen;
  while (stage.exists<achiv_sunduk>()) {
    wait(1);
    const auto glow = drawn(sprite::achiv_siyanie);
    // The wholly faded glow of frame 222 is not drawn, which ends the loop while the show still
    // exists; one more frame removes it.
    if (glow.empty()) break;
    seen.push_back({glow[0].style.scale.x, glow[0].style.alpha, glow[0].style.angle,
                    drawn(sprite::achiv_sunduk_open).at(0).style.alpha,
                    drawn(sprite::achiv_svitok).at(0).style.alpha});
  }
  // These are the drawings of frames 1 to 221; that of frame 222 is wholly faded, and frame 223 ends it.
  ASSERT_EQ(seen.size(), 221U);
  EXPECT_TRUE(stage.exists<achiv_sunduk>());
  wait(1);
  EXPECT_FALSE(stage.exists<achiv_sunduk>());
  // Frames count from 1 here. The tests passed in leave a margin of 1e-9, because values summed up
  // from small steps may fall just short of the full one.
  const auto first_frame_where = [&](auto test) {
    return 1 + std::distance(seen.begin(), std::ranges::find_if(seen, test));
  };
  EXPECT_EQ(first_frame_where([](const frame_seen& at) { return at.chest_alpha > 1 - 1e-9; }), 20);
  EXPECT_EQ(first_frame_where([](const frame_seen& at) { return at.scroll_alpha > 1 - 1e-9; }), 20);
  EXPECT_EQ(first_frame_where([](const frame_seen& at) { return at.glow_alpha > 1 - 1e-9; }), 40);
  EXPECT_EQ(first_frame_where([](const frame_seen& at) { return at.glow_scale > 2 - 1e-9; }), 36);
  // Frame 202 is the last at full strength. Frames 203 to 221 are 19 steps of 0.05, or 0.95 in
  // all, which leaves 1 - 0.95 = 0.05 of the alpha and 2 - 0.95 = 1.05 of the size.
  EXPECT_NEAR(seen.at(202 - 1).glow_scale, 2, 1e-9);
  EXPECT_NEAR(seen.at(202 - 1).chest_alpha, 1, 1e-9);
  // The fade takes a twentieth a frame off every alpha and off the glow's size, and the glow keeps turning.
  EXPECT_NEAR(seen.back().chest_alpha, 0.05, 1e-9);
  EXPECT_NEAR(seen.back().glow_scale, 1.05, 1e-9);
  // From frame 1 to frame 221 there are 220 steps, so the glow turns by 1 in each of them, during
  // the fade as well.
  EXPECT_NEAR(seen.back().glow_angle - seen.front().glow_angle, 220, 1e-9);
}

TEST_F(achievements, the_show_ends_a_walk_on_the_tile_under_the_hero) {
  level({"@......"});
  tap_tile(6, 0);
  wait(30);
  const double walked = hero().pos.x - centre(0, 0).x;
  ASSERT_GT(walked, 84);
  stage.unlock(achiv_trader);
  wait(60);
  // Rounds to the nearest column: 150 pixels, for example, are 1.79 tiles, and with 0.5 added that
  // is 2.29, floored to 2.
  const int under = static_cast<int>(std::floor(walked / 84 + 0.5));
  EXPECT_EQ(hero().pos, centre(under, 0));
  EXPECT_FALSE(hero().following());
}

TEST_F(achievements, the_show_stays_where_the_view_was_as_it_began) {
  const vec2 middle{240, 400};
  level({"@......"});
  tap_tile(6, 0);
  wait(30);
  const vec2 centre_then = stage.view().corner + middle;
  stage.unlock(achiv_trader);
  wait(60);
  const vec2 corner = stage.view().corner;
  // Had the view not moved, a show that wrongly went along with it would pass the checks below
  // too.
  ASSERT_NE(corner + middle, centre_then) << "the view has followed the hero to his tile's centre";
  EXPECT_EQ(the<achiv_sunduk>().scene_pos(), centre_then);
  // Turns a place on the screen back into one in the scene, measured from where the middle of the
  // view was when the show began.
  const auto drawn_at = [&](const sprite_sheet& part) { return drawn(part).at(0).at + corner - centre_then; };
  EXPECT_EQ(drawn_at(sprite::achiv_siyanie), vec2{});
  EXPECT_EQ(drawn_at(sprite::achiv_sunduk_open), (vec2{0, -117}));
  EXPECT_EQ(drawn_at(sprite::achiv_svitok), (vec2{0, 40}));
  // The medal has risen in the frames 50 to 60 of the show.
  EXPECT_EQ(drawn_at(sprite::achiv_up), (vec2{0, -5 * 11}));
}

TEST_F(achievements, several_are_shown_one_after_another_once_the_doors_are_open) {
  level({"@."});
  stage.open_doors();
  stage.unlock(achiv_lucky);
  stage.unlock(achiv_trader);
  wait_until([&] { return stage.exists<achiv_sunduk>(); });
  EXPECT_FALSE(stage.is_open(panel::doors));
  EXPECT_EQ(stage.count<achiv_sunduk>(), 1);
  EXPECT_EQ(the<achiv_sunduk>().won(), achiv_lucky);

  // The next show follows without a gap: 223 frames after the first one appeared, the second is
  // already up.
  wait(223);
  EXPECT_EQ(the<achiv_sunduk>().won(), achiv_trader);
  wait(223);
  EXPECT_FALSE(stage.modal() || stage.is_open(panel::achievement));
}

TEST_F(achievements, a_hundredth_kill_in_a_challenge_is_made_good_by_the_next_in_a_level) {
  new_hero(voin);
  // The hunt brings the count from 99 to 100 without an award. The next kill, in a plain level,
  // makes it 101, and the mark that was passed is still honoured.
  global.killer = 99;
  slay_monster(challenge_rat_hunt);
  slay_monster();
  EXPECT_THAT(saved(), ElementsAre(achiv_fighter_100));
}

TEST_F(achievements, riches_are_exactly_a_hundred_coins) {
  level({"@."});
  global.gold = 105;
  wait(2);
  EXPECT_FALSE(global.achiv[achiv_rich_man]);
}

TEST_F(achievements, each_kill_count_passed_in_a_challenge_is_made_good_by_the_next_kill_in_a_level) {
  for (const auto& [kills, won] : std::vector<std::pair<int, achievement>>{
           {100, achiv_fighter_100}, {500, achiv_fighter_500}, {999, achiv_fighter_999}}) {
    SCOPED_TRACE(kills);
    new_hero(voin);
    // Marks won in the round before have to be cleared, or the checks below would find them
    // already true.
    global.achiv = {};
    global.killer = kills - 1;
    slay_monster(challenge_rat_hunt);
    EXPECT_EQ(global.killer, kills);
    EXPECT_FALSE(global.achiv[won]);
    slay_monster();
    EXPECT_TRUE(global.achiv[won]);
    // A count that was already passed long ago earns the lower ones, and never a higher one.
    for (const auto& [others, other] : std::vector<std::pair<int, achievement>>{
             {100, achiv_fighter_100}, {500, achiv_fighter_500}, {999, achiv_fighter_999}}) {
      // In the round for 500 the count is 501 by now, so the marks of 100 and 500 are won and that
      // of 999 is not.
      EXPECT_EQ(global.achiv[other], others <= kills);
    }
  }
}

TEST_F(achievements, riches_wait_for_a_frame_with_exactly_a_hundred_coins) {
  level({"@."});
  global.gold = 95;
  wait(2);
  // Going from 95 to 105, no frame sees 100 coins, so nothing is won although the mark is passed.
  // Kill counts differ in this: they are made good by a later kill.
  global.gold = 105;
  wait(2);
  EXPECT_FALSE(global.achiv[achiv_rich_man]);
  global.gold = 100;
  wait(1);
  EXPECT_TRUE(global.achiv[achiv_rich_man]);
}

/// Each achievement, by the deed that earns it.
class earning : public achievements, public testing::WithParamInterface<int> {
 protected:
  // Does only the deed and leaves it to the test to wait for the show. The usual helper first
  // brings the state one step short of the goal, then takes the last step in a level.
  void earn(achievement which) {
    // clang-format off
    switch (which) {
      case achiv_fighter_100:        return make_kill_number(100);
      case achiv_fighter_500:        return make_kill_number(500);
      case achiv_fighter_999:        return make_kill_number(999);
      case achiv_great_thief:        return reach_level_twenty(vor);
      case achiv_great_wizard:       return reach_level_twenty(mag);
      case achiv_great_warrior:      return reach_level_twenty(voin);
      case achiv_great_paladin:      return reach_level_twenty(paladin);
      case achiv_great_necromancer:  return reach_level_twenty(necromant);
      case achiv_great_demoness:     return reach_level_twenty(demonessa);
      case achiv_dragon_dark_forest: return slay_dragon(dark_forest);
      case achiv_dragon_grim_castle: return slay_dragon(grim_castle);
      case achiv_dragon_damned_rock: return slay_dragon(damned_rock);
      case achiv_trader:             return make_tenth_purchase();
      case achiv_lucky:              return win_fifth_hand();
      case achiv_blacksmith:         return craft(npc_smith, smith_mode);
      case achiv_alchemist:          return craft(npc_alchemist, alchemist_mode);
      case achiv_rich_man:           return find_hundredth_coin();
      case achiv_five_damned_rock:   return win_last_challenge(damned_rock, challenge_titans1);
      case achiv_five_dark_forest:   return win_last_challenge(dark_forest, challenge_titans2);
      case achiv_five_grim_castle:   return win_last_challenge(grim_castle, challenge_titans3);
      case achiv_loser:              return die_a_tenth_time();
      case achiv_wiseacre:           return learn_sixth_skill();
      case achiv_circle_heroes:      return play_every_class();
      case achiv_newcomer:           return reach_last_level(easy);
      case achiv_master:             return reach_last_level(medium);
      case achiv_expert:             return reach_last_level(hard);
      case achiv_collector:          return complete_collection();
      case achiv_rara_avis:          FAIL() << "nothing awards it";
    }
    // clang-format on
  }

 private:
  // Walks the hero into a shop beside him. The 30 frames leave time for the walk and the window,
  // so callers can tap in it straight away.
  void visit(npc_kind trade) {
    force(npc_potion_merchant, npc_alchemist, trade);
    level({"@s"});
    tap_tile(1, 0);
    wait(30);
  }

  void make_kill_number(int kills) {
    global.killer = kills - 1;
    slay_monster();
  }
  void reach_level_twenty(hero_class of) {
    global.char_ = of;
    global.level = 19;
    // At level 19 the experience already stands at its limit, so the one kill is enough to lift
    // him to 20.
    global.ex = global.exup;
    slay_monster();
  }
  void slay_dragon(dungeon_number dungeon) {
    global.dungeongame = dungeon;
    global.dunge = levels_per_dungeon;
    level({"@.B.m"});
    slay(monster());
  }
  void make_tenth_purchase() {
    global.buy_itm = 9;
    global.gold = 1000;
    visit(npc_potion_merchant);
    tap(the<gui_magazin>(), gui_magazin::goods_zone(1));
    tap(the<gui_magazin>(), gui_magazin::buy_zone);
  }
  void win_fifth_hand() {
    global.win_pirat = 4;
    global.gold = 1;
    visit(npc_card_player);
    tap(gui_karti::raise_zone.centre());
    wait(5);
    // Rigs the hand by marking every card dead except the one that the<karta>() returns, told
    // apart by its address. The tap below then picks that same card, so the hand is won whatever
    // was dealt.
    for (karta& card : stage.all<karta>()) card.dead = &card != &the<karta>();
    tap(the<karta>());
  }
  void craft(npc_kind trade, craft_mode mode) {
    // Five of each of the first recipe's two materials are put in before the visit, so the first
    // row of the list can be made at once.
    global.items.put(9, 1, material_id(recipe_at(mode, 1, 0).first), 5);
    global.items.put(9, 2, material_id(recipe_at(mode, 1, 0).second), 5);
    visit(trade);
    tap(gui_craft::row_zone(0).centre());
    tap(gui_craft::create_zone.corner() + vec2{20, 20});
  }
  void find_hundredth_coin() {
    global.gold = 99;
    level({"@."});
    // The coin lies beside the hero and brings 99 to exactly 100, the only sum that counts.
    stage.spawn<value_find>(centre(1, 0), valuable::coin);
  }
  void win_last_challenge(dungeon_number dungeon, challenge_id last) {
    for (const challenge_id each : challenges_of(dungeon)) global.chall[each] = chall_done;
    // The loop has marked the last challenge done as well, so it can be opened only after it.
    global.chall[last] = chall_open;
    level({"@.m"}, last);
    slay(monster());
  }
  void die_a_tenth_time() {
    global.death = 9;
    level({"@."});
    // Health is taken away after the level has been entered, so that he dies in it; with 9 deaths
    // counted before, this is the tenth.
    global.hp = 0;
  }
  void learn_sixth_skill() {
    for (int slot = 2; slot < spell_slots; ++slot) global.spells[slot] = {slot, 10, 1};
    constexpr node_place node{1, 1};
    // The node is open and one point is at hand, so a single tap on the learn button is all that
    // is missing.
    global.skills[node] = {.protype = pro_skill10, .proopen = pro_open};
    global.point = 1;
    level({"@."});
    tap(the<gui_prokachbutton>());
    wait(30);
    tap(the<gui_prokach>().pos + the<gui_prokach>().centre_of(node));
    tap(the<gui_prokach>(), gui_prokach::learn_zone);
  }
  void play_every_class() {
    for (int of = 1; of <= class_count; ++of) {
      global.char_ = static_cast<hero_class>(of);
      level({"@."});
    }
  }
  void reach_last_level(difficulty_level difficulty) {
    global.difficulty = difficulty;
    global.dunge = levels_per_dungeon;
    stage.enter(scene::mazeroom);
    // Removing the enemies, the boss among them, finishes the level without a fight.
    stage.destroy_all<enemy>();
  }
  void complete_collection() {
    // All entries from 1 up are filled beforehand, so the dropped ring finds no gap in the
    // collection.
    for (int k = 1; k < collection_size; ++k) global.collection[k] = {0, 0};
    level({"@."});
    drop_item(hero(), item_ring);
  }
};

TEST_P(earning, saves_posts_and_shows_it) {
  const auto which = static_cast<achievement>(GetParam());
  new_hero(voin);
  // All others count as won already. The 999th kill, for example, also passes the marks of 100 and
  // 500; if these were still open, they would be posted too, and the exact list of calls below
  // would not match.
  global.achiv.fill(true);
  global.achiv[which] = false;

  earn(which);
  wait_until([&] { return stage.exists<achiv_sunduk>(); });
  EXPECT_EQ(the<achiv_sunduk>().won(), which);
  EXPECT_THAT(saved(), Contains(which));
  EXPECT_THAT(host.calls, ElementsAre("sign in", "achievement " + std::to_string(which)));
}

// testing::Range leaves out its end, so this run stops just before achiv_rara_avis, which no deed
// here can earn. The second run begins right after it, and its + 1 takes in the last achievement.
INSTANTIATE_TEST_SUITE_P(up_to_the_rare_monster, earning, testing::Range<int>(1, achiv_rara_avis),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(after_the_rare_monster, earning,
                         testing::Range<int>(achiv_rara_avis + 1, achievement_count + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace mirefall
