/*
 * Checks the way down through a level's hatch, and the death that ends a hero's run. A tap on the
 * hatch raises a question, yes starts the closing of the doors, and the next level or a book page
 * follows some frames later. In that gap a status or a death can still strike. What was saved is
 * judged from the files themselves, by a second game started on them or by reading the hero's
 * slot, so a change made in memory alone does not pass.
 */
#include "core/message.h"
#include "dungeon/banners.h"
#include "dungeon/luck.h"
#include "hero/status.h"
#include "support/level_fixture.h"

namespace mirefall {
namespace {

class hatch : public level_test {
 protected:
  // The dungeon and the level number are set before the map is built. The hero stands beside the
  // hatch, so one tap is enough to use it.
  void start_on(dungeon_number dungeon, int dunge) {
    new_hero(voin);
    global.dungeongame = dungeon;
    global.dunge = dunge;
    level({"@H"});
  }

  // Returns as soon as yes is answered, while the doors are still closing. Callers that need the
  // next level must wait for it themselves.
  void go_down() {
    tap(the<luck>());
    wait(5);
    tap(the<message>(), message::yes_zone);
  }

  /// What a new start of the game would read.
  global_controll on_disk() { return test_game(files, host, 2).global; }

  void wait_for(scene next) {
    wait_until([&] { return stage.in_scene(next); });
  }
};

TEST_F(hatch, draws_the_hero_on_and_asks_five_frames_after_the_use) {
  level({"@H"});
  press(in_view(the<luck>()));
  EXPECT_EQ(wait_until([&] { return stage.modal(); }), 5);
  release();
  EXPECT_EQ(the<message>().text(), "Getting down to#the next level?");

  tap(the<message>(), message::no_zone);
  wait(20);
  // The use has drawn him onto the hatch. Tapping it again from there must not bring the question
  // back.
  tap(the<luck>());
  wait(20);
  EXPECT_EQ(hero().pos, centre(1, 0));
  EXPECT_FALSE(stage.modal());
}

TEST_F(hatch, a_closed_one_is_walked_over) {
  level({"@.H"});
  // The level is built with an open hatch, so it has to be closed afterwards. He then walks onto
  // it like any other tile.
  the<luck>().frame = luck_closed;
  tap_tile(2, 0);
  wait(60);
  EXPECT_EQ(hero().pos, centre(2, 0));
  EXPECT_FALSE(stage.modal());
}

TEST_F(hatch, waits_until_a_puppet_that_was_let_go_on_it_is_slain) {
  level({"@H.m"});
  hero().possess(monster());
  // Moves the borrowed body onto the hatch. Leaving it there puts the puppet in the way, while the
  // hero is back on tile 0.
  hero().put_at(centre(1, 0));
  hero().dismiss_body();
  wait(1);
  tap(the<luck>());
  wait(10);
  EXPECT_EQ(hero().pos, centre(0, 0));
  EXPECT_FALSE(stage.exists<message>());

  the<enemy>().vanish();
  tap(the<luck>());
  wait(10);
  EXPECT_TRUE(stage.exists<message>());
}

TEST_F(hatch, going_down_records_the_progress_and_saves_the_hero_with_his_base_values) {
  start_on(dark_forest, 7);
  const double strength = global.at;
  give_status(stage, effect_strengh, 5);
  weaken_hero(stage, 5);
  global.killer = 42;
  global.collection[1] = zeliy_cats;
  go_down();

  // Read straight after yes: progress, killer and collection are on disk before the next level is
  // there, and the hero's slot follows later. Level 7 gives 7 * 1.33 = 9.31.
  const global_controll read = on_disk();
  EXPECT_NEAR(read.progress[sign_number(dark_forest)], 7 * 1.33, 1e-6);
  EXPECT_EQ(read.killer, 42);
  EXPECT_EQ(read.collection[1], zeliy_cats);

  wait_until([&] { return stage.saves.read_slot(voin).value().dunge == 8; });
  EXPECT_EQ(global.at, strength);
  EXPECT_EQ(stage.saves.read_slot(voin).value().at, strength);
}

TEST_F(hatch, on_a_full_disk_he_goes_down_all_the_same_and_the_old_files_stay) {
  start_on(dark_forest, 7);
  // Writes all three kinds of file first, so that there are old ones which the failing writes
  // could have damaged.
  stage.saves.write_slot();
  stage.saves.write_progress(progress_part::descent);
  stage.saves.write_settings();
  const auto before = files.files;
  files.full = true;
  go_down();

  wait_until([&] { return global.dunge == 8 && stage.in_scene(scene::mazeroom) && stage.exists<luck>(); });
  wait(60);
  EXPECT_EQ(files.files, before);
  // In memory he is on level 8, but his slot still says 7, the last state that could be written.
  EXPECT_EQ(stage.saves.read_slot(voin).value().dunge, 7);
}

TEST_F(hatch, a_curse_that_strikes_behind_the_closing_doors_does_not_follow_him_down) {
  start_on(damned_rock, 3);
  const double strength = global.at;
  go_down();
  give_status(stage, effect_proklyat, 3);
  // Makes sure that the curse has really lowered his strength before its end is waited for.
  ASSERT_LT(global.at, strength);

  wait_until([&] { return !has_status(stage, effect_proklyat); });
  EXPECT_EQ(global.at, strength);
}

TEST_F(hatch, the_progress_never_falls_and_stands_still_in_a_done_dungeon) {
  const int sign = sign_number(damned_rock);
  start_on(damned_rock, 3);
  // Level 3 would give 3.99, less than the 20 already reached, so 20 stays. In the second half
  // level 24 would give 31.92, and just the done dungeon keeps it at 20.
  global.progress[sign] = 20;
  go_down();
  EXPECT_EQ(global.progress[sign], 20);

  start_on(damned_rock, 24);
  global.dungeon[sign] = dungeon_done;
  go_down();
  EXPECT_EQ(global.progress[sign], 20);
}

TEST_F(hatch, the_last_one_completes_the_dungeon_and_turns_to_its_page) {
  for (const auto& [dungeon, page] :
       {std::pair{damned_rock, scene::book3}, {dark_forest, scene::book4}, {grim_castle, scene::book5}}) {
    start_on(dungeon, levels_per_dungeon);
    global.difficulty = easy;
    global.kills[dungeon] = 900;
    const double strength = global.at;
    give_status(stage, effect_strengh, 5);
    go_down();

    EXPECT_EQ(stage.current_scene(), page);
    EXPECT_EQ(global.dunge, 1);
    EXPECT_EQ(global.at, strength);
    const global_controll read = on_disk();
    EXPECT_EQ(read.dungeon[sign_number(dungeon)], dungeon_done);
    // The full progress is 25 * 1.33 = 33.25.
    EXPECT_NEAR(read.progress[sign_number(dungeon)], 33.25, 1e-6);
    EXPECT_EQ(read.kills[dungeon], 900);
  }
}

TEST_F(hatch, a_death_cancels_the_way_down_at_any_stage) {
  // The order counts: the >= tests below let each later moment repeat the steps of those before
  // it.
  enum { before_the_question, during_the_question, as_he_answers, behind_closing_doors };
  for (const int moment : {before_the_question, during_the_question, as_he_answers, behind_closing_doors}) {
    SCOPED_TRACE(moment);
    start_on(damned_rock, 3);
    global.difficulty = easy;
    tap(the<luck>());
    if (moment >= during_the_question) wait(5);
    // Here he dies before the tap on yes, so the answer comes too late to count.
    if (moment == as_he_answers) global.hp = 0;
    if (moment >= as_he_answers) tap(the<message>(), message::yes_zone);

    global.hp = 0;
    wait(10);
    EXPECT_FALSE(stage.exists<message>());
    wait_for(scene::book2);
    EXPECT_EQ(stage.saves.read_slot(voin).value().dunge, 3);
    // Progress is written just when yes was answered by a living hero: 3 * 1.33 = 3.99. The slot
    // keeps level 3 in all four cases.
    EXPECT_EQ(on_disk().progress[sign_number(damned_rock)], moment == behind_closing_doors ? 3 * 1.33 : 0);
  }
}

using final_death = hatch;

TEST_F(final_death, is_counted_at_once_and_its_page_follows_the_banner) {
  start_on(damned_rock, 1);
  global.hp = 0;
  wait_until([&] { return stage.exists<game_over>(); });
  EXPECT_EQ(on_disk().death, 1);
  // The death is on disk as soon as the banner appears. The page follows about 133 frames later.
  EXPECT_NEAR(wait_until([&] { return stage.in_scene(scene::book2); }), 133, 2);
}

TEST_F(final_death, the_tenth_makes_a_loser_whose_popup_is_seen_to_its_end) {
  start_on(damned_rock, 1);
  global.death = 9;
  global.hp = 0;
  wait(5);
  EXPECT_TRUE(global.achiv[achiv_loser]);
  // A second popup makes sure that the banner is gone first.
  stage.unlock(achiv_lucky);
  // By now the banner's 133 frames are over, so the popups alone keep the page from turning.
  wait(140);
  EXPECT_TRUE(stage.is_open(panel::achievement));
  EXPECT_EQ(stage.current_scene(), scene::mazeroom);
  wait_for(scene::book2);
}

TEST_F(final_death, the_back_key_does_not_skip_its_page) {
  start_on(damned_rock, 1);
  global.hp = 0;
  wait(5);
  back();
  // Elsewhere the back key leads to the menu. During the banner it must go to the page instead.
  EXPECT_EQ(stage.current_scene(), scene::book2);
}

}  // namespace
}  // namespace mirefall
