/*
 * Covers the screen where a hero is picked, from the ring of circling icons to the record the pick
 * leaves in global. The animation tests count frames from entering the scene, and the later ones
 * compare global with a class template, a saved slot or the legacy of a recorded level. A slot
 * wins over a legacy, and a legacy applies only when no usable slot exists. Tests that prepare
 * saves write them first and then pick, because the pick reads the hero back from the files.
 */
#include <cmath>
#include <map>

#include "frontend/career.h"
#include "support/frontend_fixture.h"

namespace mirefall {
namespace {

using testing::Contains;

class hero_selection : public frontend_test {
 protected:
  hero_selection() { stage.enter(scene::charselect); }

  // Sets the level in memory and writes it to the progress file, which outlasts the loading of
  // another hero.
  void record_level(hero_class of, int level) {
    global.lv[of] = level;
    stage.saves.write_progress(progress_part::recorded_levels);
  }
  // Level and gold are set after new_hero, which would overwrite them, and before the write. The 9
  // and 77 later tell this hero from a fresh one.
  void save_veteran(hero_class of) {
    new_hero(of);
    global.level = 9;
    global.gold = 77;
    stage.saves.write_slot();
  }
};

TEST_F(hero_selection, the_icons_come_out_every_eight_frames_and_rest_together) {
  std::vector<int> appear;
  std::map<hero_class, int> rest;
  for (int frame = 1; frame <= 60; ++frame) {
    wait(1);
    // Notes the frame in which the count grows, which gives 5, 13, 21 and so on, eight apart.
    if (stage.count<icon>() > static_cast<int>(appear.size())) appear.push_back(frame);
    for (const icon& each : stage.all<icon>()) {
      // try_emplace keeps the first frame in which an icon stands still and ignores the later
      // ones.
      if (!each.circling()) rest.try_emplace(each.of, frame);
    }
  }
  EXPECT_EQ(appear, (std::vector{5, 13, 21, 29, 37, 45}));
  EXPECT_EQ(rest, (std::map<hero_class, int>{
                      {mag, 50}, {voin, 51}, {vor, 51}, {paladin, 52}, {necromant, 52}, {demonessa, 53}}));
  // The ring has its centre at (240, 400) and radius 180. This icon rests 60 degrees above the
  // right-hand end: x is 240 + 90 = 330 and y about 400 - 155.9 = 244.1.
  EXPECT_EQ(icon_of(demonessa).pos, (vec2{330, 400 - 180 * std::sqrt(3) / 2}));
}

TEST_F(hero_selection, the_title_letters_hop_one_after_another) {
  const auto height_of = [&](int letter) { return drawn(sprite::text_select).at(letter).at.y; };
  // Frames 9, 29 and 49 show one hop of the first letter: rest, 20 up, rest. The second letter
  // trails it and is halfway up at 29. Frames 449 and 469 match 9 and 29, 440 frames later.
  wait(9);
  EXPECT_EQ(drawn(sprite::text_select).size(), 12U);
  const double rest = height_of(0);
  EXPECT_EQ(height_of(6) - rest, 64) << "a second row of six";
  wait(20);
  EXPECT_EQ(height_of(0), rest - 20);
  EXPECT_EQ(height_of(1), rest - 10);
  wait(20);
  EXPECT_EQ(height_of(0), rest);
  wait(400);
  EXPECT_EQ(height_of(0), rest);
  wait(20);
  EXPECT_EQ(height_of(0), rest - 20);

  global.lang = russian;
  stage.enter(scene::charselect);
  wait(1);
  EXPECT_EQ(drawn(sprite::text_select_ru).size(), 11U);
  EXPECT_TRUE(drawn(sprite::text_select).empty());
  global.lang = english;
}

TEST_F(hero_selection, the_icons_rest_on_a_ring_until_a_pick_sends_them_to_the_grid) {
  // By frame 53 the last icon has come to rest, so the positions on the ring are final.
  wait(53);
  EXPECT_EQ(icon_of(mag).pos, (vec2{420, 400}));
  EXPECT_EQ(icon_of(paladin).pos, (vec2{60, 400}));
  EXPECT_LT(distance(icon_of(voin).pos, {330, 556}), 1);

  // The press is held while the icons travel, and the windows appear 40 frames later without
  // waiting for the release.
  press(icon_of(paladin).pos);
  EXPECT_EQ(wait_until([&] { return stage.exists<select_windows>(); }), 40);
  release();
  // Tapped as soon as the window exists, while it still grows, so the start button must not
  // respond yet.
  tap(the<select_windows>(), select_windows::start_zone);
  wait(20);
  EXPECT_EQ(stage.current_scene(), scene::charselect) << "the window was still growing";
  for (const auto& [of, place] : std::map<hero_class, vec2>{{mag, {80, 80}},
                                                            {voin, {240, 80}},
                                                            {vor, {400, 80}},
                                                            {paladin, {80, 224}},
                                                            {necromant, {240, 224}},
                                                            {demonessa, {400, 224}}}) {
    EXPECT_EQ(icon_of(of).pos, place) << of;
  }

  // Once the icons are in the grid, a tap on another one switches the hero directly.
  tap(icon_of(vor));
  wait(1);
  EXPECT_EQ(global.char_, vor);
  EXPECT_EQ(drawn(sprite::select_hero_art).at(0).frame, 2);
}

TEST_F(hero_selection, a_tap_on_a_circling_icon_picks_nobody_and_keeps_a_hero_already_picked) {
  wait(20);
  tap(icon_of(mag));
  EXPECT_EQ(global.char_, no_class);

  // The first icon stops in frame 50 and the last in frame 53.
  wait(27);
  tap(icon_of(mag).pos);
  press(icon_of(demonessa).pos);
  // Guards the premise: the pick of mag and this press have to fall in the short gap in which the
  // first icon rests and the last still moves.
  ASSERT_TRUE(icon_of(demonessa).circling());
  wait(60);
  EXPECT_EQ(global.char_, mag);
  EXPECT_TRUE(icon_of(mag).select);
  EXPECT_EQ(icon_of(demonessa).pos, (vec2{400, 224}));
}

TEST_F(hero_selection, the_ring_centre_and_the_windows_close_button_lead_to_the_menu) {
  wait(20);
  // The ring centre works as a way out while the icons are still circling.
  tap(close_selectcircle::place);
  EXPECT_EQ(stage.current_scene(), scene::menu);
  EXPECT_THAT(heard, Contains("click"));

  stage.enter(scene::charselect);
  pick(necromant);
  tap(the<select_windows>(), select_windows::close_zone);
  EXPECT_EQ(stage.current_scene(), scene::menu);
}

TEST_F(hero_selection, a_new_hero_starts_from_his_class_template) {
  struct start {
    hero_class of;
    std::array<double, 6> characteristics;  // at, df, en, in, ag, re
    int gold, cost;
    // The kinds of skill node that may be raised to level 3, in ascending order; the other nodes
    // must have -1.
    std::vector<int> levelled_kinds;
    item_stack health, mana, weapon;
  };
  constexpr auto potion = [](int frame, int count) { return item_stack{item_zeliy, 154, frame, count}; };
  constexpr auto weapon = [](int frame) { return item_stack{item_weapon, 157, frame, 1}; };
  const std::vector<start> starts{
      {vor, {5, 3, 5, 4, 7, 4}, 10, 10, {8, 9, 16}, potion(7, 5), potion(9, 2), weapon(16)},
      {mag, {4, 3, 5, 7, 4, 5}, 0, 15, {7, 11, 13, 14, 16}, potion(7, 3), potion(9, 4), weapon(11)},
      {voin, {7, 4, 6, 3, 4, 3}, 0, 15, {7, 10, 16}, potion(7, 5), potion(8, 2), weapon(27)},
      {paladin, {6, 8, 6, 5, 2, 5}, 0, 10, {11, 13, 14}, potion(7, 4), potion(8, 3), weapon(0)},
      {necromant, {5, 3, 6, 6, 3, 4}, 0, 10, {}, potion(7, 3), potion(8, 3), weapon(11)},
      {demonessa, {6, 5, 6, 5, 5, 7}, 0, 10, {16}, potion(7, 2), potion(8, 4), weapon(0)},
  };
  for (const start& expected : starts) {
    SCOPED_TRACE(expected.of);
    pick(expected.of);
    EXPECT_EQ(global.char_, expected.of);
    EXPECT_EQ((std::array{global.at, global.df, global.en, global.in, global.ag, global.re}),
              expected.characteristics);
    // Both pools follow from the characteristics: vor with en 5 and in 4 starts with 50 health and
    // 40 mana, already full.
    EXPECT_EQ(std::tuple(global.hp, global.maxhp, global.mana, global.maxmana),
              std::tuple(global.en * 10, global.en * 10, global.in * 10, global.in * 10));
    EXPECT_EQ(std::tuple(global.gold, global.level, global.point, global.ex, global.exup),
              std::tuple(expected.gold, 1, 0, 0.0, 50.0));
    EXPECT_EQ(global.spells[1], (spell_slot{1, expected.cost, 1}));
    EXPECT_EQ(global.spells[2], spell_slot{});
    // The sums stay zero because the starting weapon lies in the bag and is not worn.
    EXPECT_EQ(std::tuple(global.items.sums.atk, global.items.sums.brn), std::tuple(0, 0));

    EXPECT_EQ(global.items[place::bag(1, 1)], expected.health);
    EXPECT_EQ(global.items[place::bag(1, 2)], expected.mana);
    EXPECT_EQ(global.items[place::bag(1, 3)], expected.weapon);
    // The health potion, mana potion and weapon fill the first row of three, so cell 4 is the next
    // free one.
    EXPECT_EQ(global.items.first_empty_cell(), place::bag(4));
    EXPECT_TRUE(global.items.worn(ekip_weapon).empty());

    std::vector<int> levelled;
    for (const skill_node& node : global.skills.nodes) {
      if (node.prolevelmax == 3) {
        levelled.push_back(node.protype);
      } else {
        EXPECT_EQ(node.prolevelmax, -1);
      }
    }
    // Sorted because the order of the nodes in the grid does not matter here.
    std::ranges::sort(levelled);
    EXPECT_EQ(levelled, expected.levelled_kinds);
    const bool start_levelled = expected.of == mag || expected.of == voin;
    EXPECT_EQ(global.skills[skill_grid::start].prolevel, start_levelled ? 1 : 0);
  }
}

TEST_F(hero_selection, a_new_hero_inherits_by_the_recorded_level) {
  struct legacy {
    int level, gold, potions, equipment;
  };
  // The legacy replaces the template's gold instead of adding to it: vor has 10 at recorded level
  // 1 but 3 at level 3. From level 5 up the potions match a fifth of the level, rounded: 8 / 5 =
  // 1.6 gives 2. The row for 20 has to stay last, as the checks after the loop read its bag.
  for (const legacy expected :
       {legacy{1, 10, 0, 0}, {3, 3, 0, 0}, {5, 5, 1, 0}, {8, 8, 2, 0}, {10, 10, 2, 1}, {20, 20, 4, 3}}) {
    SCOPED_TRACE(expected.level);
    record_level(vor, expected.level);
    pick_hero(stage, vor);
    EXPECT_EQ(global.gold, expected.gold);
    EXPECT_EQ(global.items[place::bag(2, 1)].count, expected.potions);
    EXPECT_EQ(global.items[place::bag(2, 2)].count, expected.potions);
    // The two potions take cells 4 and 5, so equipment starts at 6: three pieces at level 20 make
    // 9 the first empty cell.
    EXPECT_EQ(global.items.first_empty_cell(), place::bag(expected.potions > 0 ? 6 + expected.equipment : 4));
  }
  // The whole legacy, cell by cell: two kinds of small potion, the first armour, hat and glove.
  EXPECT_EQ(global.items[place::bag(2, 1)], (item_stack{item_zeliy, 154, 6, 4}));
  EXPECT_EQ(global.items[place::bag(2, 2)], (item_stack{item_zeliy, 154, 8, 4}));
  EXPECT_EQ(global.items[place::bag(2, 3)], (item_stack{item_armor, 162, 0, 1}));
  EXPECT_EQ(global.items[place::bag(3, 1)], (item_stack{item_shlem, 167, 0, 1}));
  EXPECT_EQ(global.items[place::bag(3, 2)], (item_stack{item_perchat, 183, 0, 1}));
}

TEST_F(hero_selection, a_pick_brings_back_the_slot_over_the_progress_file_and_drops_what_was_not_saved) {
  new_hero(voin);
  global.dungeon = {dungeon_done, dungeon_open, dungeon_closed};
  global.kills = {4, 5, 6};
  global.killer = 15;
  global.dunge = 9;
  global.difficulty = hard;
  stage.saves.write_slot();
  // From here the progress file is made to disagree with the slot, so that the checks can tell
  // which of them a value came from.
  global.dungeon = {dungeon_open, dungeon_done, dungeon_open};
  global.kills = {40, 50, 60};
  global.killer = 150;
  global.achiv[3] = true;
  global.lv[voin] = 14;
  stage.saves.write_progress(progress_part::completion);
  stage.saves.write_progress(progress_part::descent);
  stage.saves.write_progress(progress_part::achievements);
  stage.saves.write_progress(progress_part::recorded_levels);

  pick(voin);
  EXPECT_EQ(global.dungeon,
            (one_based<dungeon_state, dungeon_count>{dungeon_done, dungeon_open, dungeon_closed}));
  EXPECT_EQ(global.kills, (one_based<int, dungeon_count>{4, 5, 6}));
  EXPECT_EQ(std::tuple(global.killer, global.dunge, global.difficulty, global.dungeongame),
            std::tuple(15, 9, hard, damned_rock));
  EXPECT_EQ(std::tuple(global.achiv[3], global.lv[voin]), std::tuple(true, 14))
      << "the shared progress stays";

  // These values are never written, so picking the hero again has to bring back the slot. Gold is
  // 0 and not 14, since a saved hero gets no legacy.
  global.gold = 999;
  global.level = 30;
  tap(icon_of(voin));
  EXPECT_EQ(std::tuple(global.gold, global.level), std::tuple(0, 1));
}

TEST_F(hero_selection, a_damaged_slot_is_kept_aside_and_its_class_starts_afresh) {
  save_veteran(mag);
  record_level(mag, 12);
  const std::string name = saved_files::slot_name(mag);
  // The same function encodes and decodes, so one call gives readable text and another restores
  // the stored form.
  std::string text = saved_files::crypt(files.files[name]);
  const std::size_t line = text.find("maxhp=");
  // Cuts out the whole line, its newline included. If the key were not there, find would return
  // npos and erase would throw.
  text.erase(line, text.find('\n', line) - line + 1);
  files.files[name] = saved_files::crypt(text);
  const std::string damaged = files.files[name];

  stage.enter(scene::charselect);
  EXPECT_EQ(icon_of(mag).lvl, 1);
  pick(mag);
  // The gold of 12 is the legacy of the recorded level, not the 77 of the lost hero, and maxhp is
  // the template's 5 * 10.
  EXPECT_EQ(std::tuple(global.level, global.gold, global.maxhp, global.debug), std::tuple(1, 12, 50, false));
  // Entering the maze writes the new hero to the slot. The damaged bytes have to survive that in
  // the .bad file.
  stage.enter(scene::mazeroom);
  EXPECT_EQ(files.files[name + ".bad"], damaged);
  EXPECT_EQ(stage.saves.read_slot(mag)->gold, 12);
}

TEST_F(hero_selection, an_icon_shows_its_saved_heros_level_and_at_least_one) {
  save_veteran(vor);
  new_hero(paladin);
  global.level = 0;
  stage.saves.write_slot();
  stage.enter(scene::charselect);
  EXPECT_EQ(std::tuple(icon_of(vor).lvl, icon_of(paladin).lvl, icon_of(necromant).lvl), std::tuple(9, 1, 1));
  wait(60);
  // Five of the six icons read 1: a saved level of 0 is raised to it, and classes without a slot
  // show it too.
  EXPECT_EQ(std::ranges::count(texts(), "Lv 1"), 5);
  EXPECT_EQ(std::ranges::count(texts(), "Lv 9"), 1);
}

TEST_F(hero_selection, a_saved_hero_comes_back_without_a_legacy_until_new_game_forgets_both) {
  save_veteran(mag);
  record_level(mag, 12);
  pick(mag);
  EXPECT_EQ(icon_of(mag).lvl, 9);
  // The saved 77 and not a legacy of 12, although a level is recorded for the class.
  EXPECT_EQ(global.gold, 77);
  EXPECT_TRUE(global.debug);

  const vec2 new_game = select_windows::place + select_windows::new_game_zone.centre();
  // A press on the button that is released elsewhere must not start a new game.
  drag(new_game, select_windows::place);
  EXPECT_EQ(global.level, 9);

  tap(new_game);
  EXPECT_THAT(texts(), testing::Not(Contains("Lv 9")));
  EXPECT_FALSE(global.debug);
  tap(icon_of(mag));
  EXPECT_EQ(global.level, 1);
  // Gold of 0 shows that the recorded level is gone as well as the slot; with it, this would be
  // 12.
  EXPECT_EQ(global.gold, 0);
}

}  // namespace
}  // namespace mirefall
