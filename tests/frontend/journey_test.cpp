// The whole way of a hero, from the title to the dungeon and back.

#include "dungeon/luck.h"
#include "enemies/enemy.h"
#include "frontend/scenery.h"
#include "hero/player.h"
#include "level/maze_ctrl.h"
#include "support/frontend_fixture.h"

namespace mirefall {
namespace {

class journey : public frontend_test {
 protected:
  journey() { stage.enter(scene::startup); }

  /// Fights and walks to the hatch, and says YES. So that no seed can stop him, the hero is kept alive and
  /// the furniture is taken out of his way.
  void go_down() {
    // Objects asleep out of view are included, since they would block the way later. The hatch is
    // itself a dungeon_object and is spared by comparing addresses.
    for (dungeon_object& object : stage.all_with_sleepers<dungeon_object>()) {
      if (&object != &the<luck>()) object.destroy();
    }
    // The route is planned on a grid that knows only the walls, which fits now that the furniture
    // is gone.
    path_grid corridors{maze_tiles, maze_tiles + 1, tile_size};
    for (const tile at : every_tile) {
      if (level_of(stage).walls[at]) corridors.block(at.centre());
    }

    const player& hero = hero_of(stage);
    // The limit keeps the loop from running for ever if the question at the hatch never comes.
    for (int taps = 0; taps < 3000 && !stage.exists<message>(); ++taps) {
      global.hp = global.maxhp;
      // While he has a target in a fight the tap goes to it, otherwise to the next tile towards
      // the hatch. The route is used unchecked, so the hatch has to be reachable.
      const vec2 next =
          hero.boy && hero.obj ? hero.obj->pos : corridors.route(hero.pos, the<luck>().pos)->front();
      // Taps are in screen coordinates, so the corner of the view is taken off the position in the
      // level.
      tap(next - stage.view().corner);
      wait(18);
    }
    tap(the<message>(), message::yes_zone);
  }

  /// A seasoned mage, saved at the start of a level of the dark forest.
  void resume_at(int dunge, difficulty_level difficulty, dungeon_number dungeon = dark_forest) {
    new_hero(mag);
    global.dungeongame = dungeon;
    global.dunge = dunge;
    global.difficulty = difficulty;
    global.level = 12;
    global.gold = 345;
    // The potion marks a hero who was kept: it lies in the cell where a legacy would put a small
    // health potion.
    global.items.put(2, 1, zeliy_vampire);
    // Written before going through the menu, so that the run starts from a hero read back from the
    // slot.
    stage.saves.write_slot();
    stage.enter(scene::menu);
    go_to_map(mag);
    tap(open_panel(dungeon), dunginfo::start_zone);
    wait_for_level();
  }

  void turn_page(scene to) {
    tap({240, 400});
    wait_for(to);
  }
};

class journey_of_class : public journey, public testing::WithParamInterface<hero_class> {};
INSTANTIATE_TEST_SUITE_P(each, journey_of_class, testing::ValuesIn(pictured_classes));

TEST_P(journey_of_class, goes_down_a_level_and_comes_back_the_same_after_quitting) {
  // Spreads the classes over the dungeons by the remainder: class 2 gives 2 % 3 + 1 = 3.
  const auto dungeon = static_cast<dungeon_number>(GetParam() % dungeon_count + 1);
  go_to_map(GetParam());
  begin_run(dungeon, medium);
  go_down();
  // Waits for the file and not for memory, because the descent has to be saved before the player
  // can quit.
  wait_until([&] { return stage.saves.read_slot(GetParam())->dunge == 2; });
  // Copies just the hero_record part of global, to be compared whole after the restart.
  const hero_record saved = global;
  EXPECT_EQ(saved.char_, GetParam());
  wait_for_level();

  back();
  back();
  EXPECT_TRUE(stage.ended());
  // A new controller and the startup scene take the place of launching the game again.
  stage.replace_controller();
  stage.enter(scene::startup);

  go_to_map(GetParam());
  EXPECT_EQ(static_cast<hero_record&>(global), saved);
  tap(open_panel(dungeon), dunginfo::start_zone);
  wait_until([&] { return std::ranges::count(texts(), "Level 2") > 0; });
}

class journey_on : public journey, public testing::WithParamInterface<difficulty_level> {};
INSTANTIATE_TEST_SUITE_P(each, journey_on, testing::Values(easy, medium, hard));

TEST_P(journey_on, death_ends_the_hero_unless_it_is_easy) {
  resume_at(4, GetParam());
  global.hp = 0;
  wait_for(scene::book2);
  wait(1);
  EXPECT_EQ(std::ranges::count(texts(), "Accumulation") > 0, GetParam() == medium);
  EXPECT_EQ(drawn(sprite::armor).size(), GetParam() == medium ? 1U : 0U);
  turn_page(scene::menu);

  go_to_map(mag);
  // On easy the slot from level 4 comes back untouched. Otherwise a new hero starts, with 12 gold
  // inherited from the level 12 that the death recorded.
  EXPECT_EQ(std::tuple(global.level, global.dunge, global.gold, global.lv[mag]),
            GetParam() == easy ? std::tuple(12, 4, 345, 0) : std::tuple(1, 1, 12, 12));
}

TEST_P(journey_on, victory_ends_the_hero_unless_it_is_easy) {
  resume_at(levels_per_dungeon, GetParam());
  // Sets him one tile left of the hatch with the enemies gone and the hatch open, so that the last
  // level needs no fighting.
  hero_of(stage).put_at(the<luck>().pos + side::left * tile_size);
  for (enemy& foe : stage.all_with_sleepers<enemy>()) foe.vanish();
  the<luck>().frame = luck_open;
  go_down();
  wait_for(scene::book4);
  turn_page(scene::map);
  EXPECT_EQ(global.dungeon[sign_number(dark_forest)], dungeon_done);
  EXPECT_EQ(stage.saves.read_slot(mag).has_value(), GetParam() == easy);

  begin_run(grim_castle, GetParam());
  EXPECT_EQ(std::tuple(global.char_, global.dunge), std::tuple(mag, 1));
  // The next run starts from the map without a new pick, so a replaced hero has no legacy: his
  // gold is 0, although level 12 is recorded.
  EXPECT_EQ(std::tuple(global.level, global.gold, global.lv[mag]),
            GetParam() == easy ? std::tuple(12, 345, 0) : std::tuple(1, 0, 12));
  EXPECT_EQ(global.items[place::bag(2, 1)].empty(), GetParam() != easy);
}

/// A way for a hero to end: in a dungeon, on a difficulty, by death or by leaving its 25th level.
struct ending {
  difficulty_level difficulty;
  dungeon_number dungeon;
  bool victory;
};

class journey_ending : public journey, public testing::WithParamInterface<ending> {};
// Builds 3 difficulties by 3 dungeons by 2 outcomes, 18 endings in all.
std::vector<ending> every_ending() {
  std::vector<ending> endings;
  for (const difficulty_level difficulty : {easy, medium, hard}) {
    for (const dungeon_number dungeon : {damned_rock, dark_forest, grim_castle}) {
      endings.push_back({difficulty, dungeon, false});
      endings.push_back({difficulty, dungeon, true});
    }
  }
  return endings;
}

// Gives names such as easy_dark_forest_death. They have to be unique and use just letters, digits
// and underscores, as GoogleTest requires. The empty first entry is there because dungeon numbers
// start at 1.
std::string name_of(const testing::TestParamInfo<ending>& info) {
  constexpr std::array difficulties{"easy", "medium", "hard"};
  constexpr std::array dungeons{"", "damned_rock", "dark_forest", "grim_castle"};
  const ending& it = info.param;
  return std::string(difficulties.at(it.difficulty)) + "_" + dungeons.at(it.dungeon) +
         (it.victory ? "_victory" : "_death");
}

INSTANTIATE_TEST_SUITE_P(each, journey_ending, testing::ValuesIn(every_ending()), name_of);

TEST_P(journey_ending, keeps_or_replaces_the_hero_as_his_difficulty_says) {
  const auto [difficulty, dungeon, victory] = GetParam();
  const bool mortal = difficulty != easy;
  const int dunge = victory ? levels_per_dungeon : 4;
  resume_at(dunge, difficulty, dungeon);
  if (victory) {
    hero_of(stage).put_at(the<luck>().pos + side::left * tile_size);
    for (enemy& foe : stage.all_with_sleepers<enemy>()) foe.vanish();
    the<luck>().frame = luck_open;
    go_down();
  } else {
    global.hp = 0;
  }

  struct page {
    scene shown, next;
  };
  constexpr one_based<page, dungeon_count> victory_pages{{{
      {scene::book3, scene::map},
      {scene::book4, scene::map},
      {scene::book5, scene::map},
  }}};
  const page expected = victory ? victory_pages[dungeon] : page{scene::book2, scene::menu};
  // Relies on the book scenes coming from book2 onwards in the enumeration. Any page ends the
  // wait, so a wrong one fails in the next check instead of never arriving.
  wait_until([&] { return stage.current_scene() >= scene::book2; });
  EXPECT_EQ(stage.current_scene(), expected.shown);

  // Only the descent from the 25th level marks a dungeon done, and opens the others.
  for (const dungeon_number each : {damned_rock, dark_forest, grim_castle}) {
    const bool done = victory && each == dungeon;
    EXPECT_EQ(global.dungeon[sign_number(each)], done ? dungeon_done : dungeon_open) << each;
    EXPECT_EQ(global.progress[sign_number(each)], done ? 33.25 : 0) << each;
  }
  EXPECT_EQ(stage.saves.read_slot(mag).has_value(), !mortal);
  EXPECT_EQ(global.lv[mag], mortal ? 12 : 0);
  // The level number returns to 1 after a victory on easy too; only an easy death keeps it at 4.
  EXPECT_EQ(std::tuple(global.char_, global.difficulty, global.level, global.dunge),
            std::tuple(mag, difficulty, mortal ? 1 : 12, victory || mortal ? 1 : dunge));
  EXPECT_EQ(global.dungeongame, mortal ? no_run : dungeon);
  turn_page(expected.next);

  stage.enter(scene::charselect);
  pick(mag);
  // On easy the pick reads the slot again, so after a victory the hero is back at the start of
  // level 25, although memory said 1.
  EXPECT_EQ(std::tuple(global.level, global.dunge, global.gold),
            mortal ? std::tuple(1, 1, 12) : std::tuple(12, dunge, 345));
  // Level 12 is enough for the inherited armour, which a kept hero does not have in this cell.
  EXPECT_EQ(global.items[place::bag(2, 3)].type, mortal ? item_armor : item_none);
  EXPECT_EQ(global.items[place::bag(2, 1)].id(), mortal ? zeliy_hp_small : zeliy_vampire);
}

TEST_F(journey, the_page_of_a_medium_death_shows_what_the_next_hero_inherits) {
  struct legacy {
    int recorded;
    std::vector<std::string> figures;  ///< Beside the label.
    std::vector<int> potion_frames;
    std::size_t armours, helmets;
  };
  // Recorded levels 0 and 1 leave nothing and show NO. At 12 the page has the gold, two potions of
  // both kinds and the armour; the helmet and the glove come with 20.
  for (const legacy& expected :
       {legacy{0, {"NO"}, {}, 0, 0}, legacy{1, {"NO"}, {}, 0, 0}, legacy{7, {"7", "1", "1"}, {6, 8}, 0, 0},
        legacy{12, {"12", "2", "2"}, {6, 8}, 1, 0}, legacy{20, {"20", "4", "4"}, {6, 8}, 1, 1}}) {
    SCOPED_TRACE(expected.recorded);
    new_hero(vor);
    global.lv[vor] = expected.recorded;
    stage.saves.write_progress(progress_part::recorded_levels);
    stage.enter(scene::book2);
    wait(1);
    const std::vector<std::string> shown = texts();
    const auto label = std::ranges::find(shown, "Accumulation");
    ASSERT_NE(label, shown.end());
    std::vector<std::string> figures;
    // With the label at index i, the figures are read from i + 2, i + 4 and so on, skipping the
    // text between them.
    for (auto text = label + 2; text < shown.end(); text += 2) figures.push_back(*text);
    EXPECT_EQ(figures, expected.figures);
    EXPECT_EQ(drawn(sprite::gold).size(), expected.figures.size() > 1 ? 1U : 0U);
    std::vector<int> potions;
    for (const sprite_command& potion : drawn(sprite::zeliy)) potions.push_back(potion.frame);
    EXPECT_EQ(potions, expected.potion_frames);
    EXPECT_EQ(drawn(sprite::armor).size(), expected.armours);
    EXPECT_EQ(drawn(sprite::shlem).size(), expected.helmets);
    EXPECT_EQ(drawn(sprite::perchat).size(), expected.helmets);
  }
}

TEST_F(journey, a_page_fades_out_from_its_first_frame_and_leaves_once) {
  new_hero(vor);
  global.difficulty = easy;
  stage.enter(scene::book3);
  // The first press starts the fade. The tap after it must neither restart it nor change the scene
  // a second time.
  press({10, 10});
  release();
  tap({240, 400});
  // Nineteen steps of the fade, the first in the frame of the press.
  EXPECT_EQ(3 + wait_for(scene::map), 18);
}

TEST_F(journey, a_recorded_level_is_never_lowered_by_a_lesser_hero) {
  new_hero(vor);
  // The new hero is at level 1, so the page of his death has to keep the larger recorded value.
  global.lv[vor] = 20;
  stage.enter(scene::book2);
  EXPECT_EQ(global.lv[vor], 20);
}

}  // namespace
}  // namespace mirefall
