/*
 * Follows the player from the map's signs through the dungeon panel and the difficulty panel to
 * the closing doors, or through a challenge's sheet straight into a level. The fixture puts a
 * fresh thief on the map, and the tests set fields of global by hand to stand for a run, a
 * finished dungeon or a challenge's state. Two delays shape the timing: a sign or an arrow acts
 * five frames after its press, and a dungeon panel takes ten to grow. The screens write back to
 * global and the save slots, so both are checked along with the picture.
 */
#include "frontend/world_map.h"

#include "frontend/career.h"
#include "frontend/doors.h"
#include "hero/hud.h"
#include "screens/gui_pause.h"
#include "support/frontend_fixture.h"

namespace mirefall {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class world_map : public frontend_test {
 protected:
  world_map() { arrive(); }

  /// A new thief with the whole legacy.
  void arrive() {
    // The legacy is recorded before the hero is picked, so that he starts with it: on medium it
    // gives him 8 filled cells and 20 gold, where the bare template has 3 and 10.
    global.lv[vor] = 20;
    stage.saves.write_progress(progress_part::recorded_levels);
    pick_hero(stage, vor);
    stage.enter(scene::map);
  }
  void be_in_mid_run() {
    // Being past the first floor is what makes this a run that can be resumed and that a new one
    // must ask about. The slot is written as well, so that a test can see it deleted.
    global.dungeongame = damned_rock;
    global.dunge = 7;
    global.level = 6;
    global.difficulty = easy;
    stage.saves.write_slot();
  }
  std::vector<int> badges() {
    std::vector<int> frames;
    // A badge's frame is its dungeon's state, which lets the list be compared with the dungeon_
    // values in drawing order.
    for (const sprite_command& badge : drawn(sprite::worldmap_point)) frames.push_back(badge.frame);
    return frames;
  }
  int filled_cells() const {
    int filled = 0;
    for (int cell = 1; cell <= bag_cells; ++cell) filled += global.items[place::bag(cell)].empty() ? 0 : 1;
    return filled;
  }
};

TEST_F(world_map, comes_in_from_black_with_its_button_badges_and_clouds_on_time) {
  const auto first_frame_when = [&](const std::function<bool()>& shown) {
    // One frame is stepped before the picture is first looked at, and the returned count includes
    // it.
    wait(1);
    return 1 + wait_until(shown);
  };
  const auto back_button = [&] { return drawn(sprite::button_back).at(0); };
  // Nothing is drawn that would not show.
  const auto badge = [&] {
    const auto badges = drawn(sprite::worldmap_point);
    return badges.empty() ? 0 : badges.front().style.scale.x;
  };
  const auto portrait = [&] {
    const auto portraits = drawn(sprite::worldmap_hero);
    return portraits.empty() ? 0 : portraits.front().style.alpha;
  };

  EXPECT_EQ(first_frame_when([&] { return back_button().at.y == button_back::place.y; }), 10);
  EXPECT_EQ(back_button().at, button_back::place);
  wait(6);
  EXPECT_EQ(badge(), 0);
  EXPECT_EQ(portrait(), 0);
  // The land shows once the fade has fallen below a fifth, and the badges and the portrait take 20 frames.
  wait(1);
  EXPECT_DOUBLE_EQ(badge(), 0.05);
  // The scale grows by 0.05 a frame from 0.05 at frame 17, so it reaches 1 nineteen frames later,
  // at 36. The portrait is complete by the same frame.
  EXPECT_EQ(17 + wait_until([&] { return badge() == 1; }), 36);
  EXPECT_EQ(portrait(), 1);
  EXPECT_THAT(texts(), Contains("1"));

  EXPECT_EQ(36 + wait_until([&] { return !drawn(sprite::worldmap_cloud).empty(); }), 120);
  EXPECT_EQ(drawn(sprite::worldmap_cloud).size(), 2U);
  for (const sprite_command& cloud : drawn(sprite::worldmap_cloud)) {
    EXPECT_GE(cloud.style.alpha, 0.4);
    EXPECT_LE(cloud.style.alpha, 0.8);
  }
  // The next two come 180 to 320 frames later.
  wait(179);
  // This is frame 299, one short of the earliest next pair at 120 + 180 = 300.
  EXPECT_EQ(drawn(sprite::worldmap_cloud).size(), 2U);
}

TEST_F(world_map, a_run_blocks_the_other_badges_only_past_its_first_level) {
  be_in_mid_run();
  wait(40);
  EXPECT_THAT(badges(), ElementsAre(dungeon_closed, dungeon_open, dungeon_closed));
  EXPECT_THAT(texts(), Contains("7"));

  // The run still belongs to the damned rock, but on its first floor it leaves the other two
  // badges as their own states have them.
  global.dunge = 1;
  // The states are indexed by sign, while global.kills is indexed by dungeon number, so the
  // conversion is needed here and not there.
  global.dungeon[sign_number(dark_forest)] = dungeon_done;
  stage.enter(scene::map);
  wait(40);
  EXPECT_THAT(badges(), ElementsAre(dungeon_done, dungeon_open, dungeon_open));
}

TEST_F(world_map, two_signs_pressed_together_open_one_panel_which_the_guide_waits_for) {
  global.guid[chain_world_map] = false;
  tap(worldmap_dungeon::place(dark_forest));
  // The second sign is pressed two frames after the first, within the first one's delay of five,
  // and takes its place.
  tap(worldmap_dungeon::place(grim_castle));
  // The guide is due at frame 30 but finds a panel open. It stays due and comes once the panel is
  // closed, and the back button does not answer in the meantime.
  wait(60);
  tap(button_back::place);
  EXPECT_EQ(stage.count<window>(), 1);
  EXPECT_EQ(global.dg, grim_castle);

  tap(the<dunginfo>(), dunginfo::close_zone);
  EXPECT_TRUE(stage.is_open(panel::guide));
}

TEST_F(world_map, a_sign_opens_its_panel_five_frames_after_the_press_and_the_panel_grows_for_ten) {
  wait(40);
  const vec2 sign = worldmap_dungeon::place(damned_rock);
  press(sign);
  EXPECT_EQ(drawn(sprite::worldmap_dungeon2).at(0).frame, 1);
  // The sign has already taken the press, so leaving it before the release cancels nothing.
  // Counting the press as frame 0, the move is 1, the release 2, and the panel comes at 5.
  move({10, 10});
  release();
  EXPECT_EQ(drawn(sprite::worldmap_dungeon2).at(0).frame, 0);
  wait(2);
  EXPECT_FALSE(stage.exists<dunginfo>());
  wait(1);
  ASSERT_TRUE(stage.exists<dunginfo>());
  EXPECT_EQ(global.dg, damned_rock);
  EXPECT_THAT(heard, testing::Not(Contains("click")));

  // Growing, it answers nothing.
  tap(the<dunginfo>(), dunginfo::close_zone);
  wait(5);
  EXPECT_FALSE(the<dunginfo>().grown());
  // The press lands while the panel is still growing and is lost, although the growth is over by
  // the end of the tap, 2 + 5 + 2 = 9 frames after the panel appeared.
  tap(the<dunginfo>(), dunginfo::close_zone);
  EXPECT_TRUE(the<dunginfo>().grown());
  ASSERT_TRUE(stage.exists<dunginfo>());

  // Close works from a challenge's sheet as well.
  tap(the<dunginfo>(), dunginfo::row_zone(challenge_rat_hunt));
  EXPECT_EQ(the<dunginfo>().challengeselect(), challenge_rat_hunt);
  tap(the<dunginfo>(), dunginfo::close_zone);
  EXPECT_FALSE(stage.exists<dunginfo>());
  EXPECT_FALSE(stage.modal());
}

TEST_F(world_map, calls_the_guide_thirty_frames_in_until_its_lesson_is_seen_or_lessons_are_off) {
  for (const bool lessons_off : {false, true}) {
    global.guid[chain_world_map] = false;
    global.guid_off = lessons_off;
    // Entering the map again starts the count of thirty frames afresh for the second case.
    stage.enter(scene::map);
    wait(29);
    EXPECT_FALSE(stage.is_open(panel::guide));
    wait(1);
    EXPECT_EQ(stage.is_open(panel::guide), !lessons_off);
  }
}

TEST_F(world_map, back_acts_on_a_release_over_it) {
  // The button needs ten frames to slide into its place. After that neither a press that leaves it
  // nor one that arrives from elsewhere acts: both press and release must be on it.
  wait(10);
  drag(button_back::place, {10, 10});
  drag({10, 10}, button_back::place);
  EXPECT_EQ(stage.current_scene(), scene::map);
  tap(button_back::place);
  EXPECT_EQ(stage.current_scene(), scene::charselect);
}

TEST_F(world_map, only_an_open_challenge_of_an_unfinished_dungeon_can_be_played) {
  global.chall[challenge_gardener] = chall_done;
  global.chall[challenge_illusion] = chall_open;
  global.kills[dark_forest] = 41;
  be_in_mid_run();
  // The run is in the damned rock, yet the dark forest's panel shows its floor 7 as well. The
  // kills and the challenges done are the dark forest's own.
  const dunginfo& info = open_panel(dark_forest);
  EXPECT_THAT(texts(), IsSupersetOf({"7/25", "41", "1/5"}));

  // A challenge already done opens no sheet. Neither does an open one while its dungeon is marked
  // as done, which the next lines set and then take back.
  tap(info, dunginfo::row_zone(challenge_gardener));
  EXPECT_EQ(info.challengeselect(), no_challenge);
  global.dungeon[sign_number(dark_forest)] = dungeon_done;
  tap(info, dunginfo::row_zone(challenge_illusion));
  EXPECT_EQ(info.challengeselect(), no_challenge);
  global.dungeon[sign_number(dark_forest)] = dungeon_open;

  // The panel and global each hold a chosen challenge. A different value left in global makes it
  // visible if opening a row were to overwrite it.
  global.challengeselect = challenge_gardener;
  tap(info, dunginfo::row_zone(challenge_fairies));
  EXPECT_EQ(global.challengeselect, challenge_gardener) << "opening a row chooses nothing";
  // The fairies' challenge has not been opened, so accepting it must leave the player on the map.
  // Going back then clears both the panel's choice and the one in global.
  tap(info, dunginfo::accept_zone);
  ASSERT_EQ(stage.current_scene(), scene::map);
  EXPECT_THAT(texts(), Contains(testing::EndsWith("NO")));
  EXPECT_EQ(drawn(sprite::worldmap_button2).at(0).frame, 2) << "its disabled look";
  tap(info, dunginfo::back_zone);
  EXPECT_EQ(std::tuple(info.challengeselect(), global.challengeselect),
            std::tuple(no_challenge, no_challenge));

  tap(info, dunginfo::row_zone(challenge_illusion));
  tap(info, dunginfo::accept_zone);
  EXPECT_EQ(stage.challenge(), challenge_illusion);
  EXPECT_FALSE(global.challengego);
}

TEST_F(world_map, the_panel_counts_the_floor_its_bosses_and_its_challenges) {
  struct figures {
    int dunge;
    std::string floor, bosses;
  };
  // The rows stand on both sides of the floors where the boss count changes. Whole division of
  // dunge + 2 by 5 fits them: floor 7 gives 9 / 5 = 1, floor 8 gives 10 / 5 = 2.
  for (const figures& expected : {figures{1, "1/25", "0/5"},
                                  {2, "2/25", "0/5"},
                                  {3, "3/25", "1/5"},
                                  {7, "7/25", "1/5"},
                                  {8, "8/25", "2/5"},
                                  {12, "12/25", "2/5"},
                                  {13, "13/25", "3/5"},
                                  {22, "22/25", "4/5"},
                                  {23, "23/25", "5/5"},
                                  {25, "25/25", "5/5"}}) {
    SCOPED_TRACE(expected.dunge);
    global.dunge = expected.dunge;
    global.dungeongame = grim_castle;
    global.kills = {3, 5, 8};
    global.chall.fill(chall_open);
    // Three challenges are done but the panel shows 2/5, because one of them belongs to another
    // dungeon.
    global.chall[challenge_rat_hunt] = global.chall[5] = global.chall[6] = chall_done;
    tap(worldmap_dungeon::place(damned_rock));
    wait_until([&] { return stage.exists<dunginfo>(); });
    // The figures show while the panel grows, over the map's badges; the last is the damned rock's
    // challenges done.
    const std::vector<std::string> shown = texts();
    // Without four texts the iterators below would point before the beginning of the vector, so
    // the test has to stop here.
    ASSERT_GE(shown.size(), 4U);
    EXPECT_THAT(std::vector(shown.end() - 4, shown.end()),
                ElementsAre(expected.floor, "3", expected.bosses, "2/5"));
    // The panel is removed without a tap, so that the next row's tap reaches the sign.
    stage.destroy_all<dunginfo>();
  }
}

TEST_F(world_map, start_resumes_only_the_run_of_the_chosen_dungeon_and_close_forgets_a_run_not_begun) {
  struct choice {
    int dunge;
    dungeon_number run, chosen;
    bool resumes;
    dungeon_number after_close;
  };
  // A run is resumed only if it is past the first floor and in the chosen dungeon. On floor 1
  // nothing has begun, so closing the panel resets it to no_run; from floor 7 or 25 closing keeps
  // it, even when another dungeon's panel was open.
  for (const choice expected : {choice{1, dark_forest, dark_forest, false, no_run},
                                {1, no_dungeon, dark_forest, false, no_run},
                                {7, dark_forest, dark_forest, true, dark_forest},
                                {7, damned_rock, dark_forest, false, damned_rock},
                                {25, grim_castle, grim_castle, true, grim_castle}}) {
    SCOPED_TRACE(expected.dunge * 10 + expected.run);
    global.dunge = expected.dunge;
    global.dungeongame = expected.run;
    tap(open_panel(expected.chosen), dunginfo::start_zone);
    EXPECT_EQ(stage.exists<closing_doors>(), expected.resumes);
    EXPECT_EQ(stage.exists<difficulty_panel>(), !expected.resumes);
    // Whichever of the two was opened lies over the dungeon panel and is cleared away so that the
    // close tap gets through.
    stage.destroy_all<closing_doors>();
    stage.destroy_all<difficulty_panel>();
    tap(the<dunginfo>(), dunginfo::close_zone);
    EXPECT_FALSE(stage.exists<dunginfo>());
    EXPECT_EQ(global.dungeongame, expected.after_close);
  }
}

TEST_F(world_map, a_challenges_sheet_names_its_rows_level_gate_and_the_verdict) {
  struct gate {
    challenge_id challenge;
    int level;
    language lang;
    chall_state state;
    std::string demand, verdict;
  };
  const std::string english_demand = "To perform the job your level#should be above ";
  const std::string russian_demand = "Ваш уровень должен#быть больше ";
  const std::vector<gate> gates{
      {challenge_gardener, 5, english, chall_locked, english_demand + "5:", "#NO"},
      {static_cast<challenge_id>(7), 10, english, chall_open, english_demand + "10:", "#YES"},
      {static_cast<challenge_id>(8), 25, english, chall_locked, english_demand + "25:", "#NO"},
      {static_cast<challenge_id>(9), 30, russian, chall_open, russian_demand + "30:", "#ДА"},
      {static_cast<challenge_id>(10), 40, russian, chall_locked, russian_demand + "40:", "#НЕТ"},
  };
  // No row sets the hero's level. The verdict and the button's look follow the stored state, and
  // the level is only quoted in the demand.
  for (const gate& expected : gates) {
    SCOPED_TRACE(expected.level);
    global.lang = expected.lang;
    global.chall[expected.challenge] = expected.state;
    stage.enter(scene::map);
    const dunginfo& info = open_panel(dark_forest);
    tap(info, dunginfo::row_zone(expected.challenge));
    wait(1);
    EXPECT_THAT(texts(), IsSupersetOf({expected.demand, expected.verdict}));
    EXPECT_EQ(
        drawn(expected.lang == russian ? sprite::worldmap_button2_ru : sprite::worldmap_button2).at(0).frame,
        expected.state == chall_locked ? 2 : 0);
  }
  // The fixture's arrive() does not set the language, so the test puts it back itself.
  global.lang = english;
}

TEST_F(world_map, a_challenge_played_from_it_and_left_by_the_pause_saves_no_hero) {
  global.chall[challenge_gardener] = chall_open;
  const dunginfo& info = open_panel(dark_forest);
  tap(info, dunginfo::row_zone(challenge_gardener));
  tap(info, dunginfo::accept_zone);
  ASSERT_EQ(stage.challenge(), challenge_gardener);
  EXPECT_EQ(global.dungeongame, no_dungeon);

  wait(30);
  tap(slot::pause_zone.centre());
  tap(the<gui_pause>(), gui_pause::heroes_zone);
  EXPECT_TRUE(stage.in_scene(scene::charselect));
  // The fixture records progress but writes no slot, so a slot found here could only come from
  // playing or leaving the challenge.
  EXPECT_FALSE(stage.saves.read_slot(vor)) << "the level on the way saved its hero";
}

TEST_F(world_map, the_difficulty_arrows_act_five_frames_after_the_last_press_unless_let_go) {
  struct touch {
    const zone* control;
    int frames_after;  ///< From the press to the next touch.
    bool lifted = true;
  };
  struct turn {
    std::vector<touch> touches;
    difficulty_level result;
    std::string title;
  };
  const zone* left = &difficulty_panel::left_arrow_zone;
  const zone* right = &difficulty_panel::right_arrow_zone;
  // The choice goes round in a ring: left from medium gives easy, and left again gives hard. Two
  // quick presses of the same arrow inside one delay count as one step, while a quick left and
  // right end on medium again.
  const std::vector<turn> turns{
      {{{left, 6}}, easy, "Easy"},
      {{{left, 6}, {left, 6}}, hard, "Hard"},
      {{{right, 6}}, hard, "Hard"},
      {{{right, 6}, {right, 6}}, easy, "Easy"},
      {{{left, 2}, {right, 6}}, medium, "Medium"},
      {{{left, 2}, {left, 6}}, easy, "Easy"},
      // Ten frames after the first release, a press that is due to act three frames later is let go.
      {{{left, 8}, {right, 6, false}}, easy, "Easy"},
  };
  for (const turn& expected : turns) {
    SCOPED_TRACE(expected.title);
    global.difficulty = medium;
    const difficulty_panel& panel = open_difficulty(grim_castle);
    for (const touch& each : expected.touches) {
      // The zones are relative to their panel, so its place in the view is added to get a point on
      // the screen.
      press(in_view(panel) + each.control->centre());
      if (each.lifted) release();
      // The press and the release have used up a frame each. With 6 frames after a lifted press, 4
      // are waited here, which ends on the fifth frame after it, just when the arrow acts.
      wait(each.frames_after - (each.lifted ? 2 : 1));
    }
    release();
    EXPECT_EQ(global.difficulty, expected.result);
    EXPECT_THAT(texts(), Contains(expected.title));
    operate(difficulty_panel::back_zone);
    EXPECT_FALSE(stage.exists<difficulty_panel>());
    EXPECT_EQ(global.difficulty, expected.result);
    tap(the<dunginfo>(), dunginfo::close_zone);
  }

  global.difficulty = medium;
  press(in_view(open_difficulty(grim_castle)) + left->centre());
  // Here the arrow is held down. It acts on the fifth frame without waiting for the release.
  wait(4);
  EXPECT_EQ(global.difficulty, medium);
  wait(1);
  EXPECT_EQ(global.difficulty, easy);
}

TEST_F(world_map, the_difficulty_trims_the_kit_of_a_new_hero_alone) {
  struct start {
    difficulty_level difficulty;
    double experience;
    int cells, gold;
  };
  // Easy and hard take away from the full kit of 8 cells and 20 gold, and medium leaves it whole.
  // In the last row some experience marks the hero as no longer new, so even hard takes nothing.
  for (const start expected : {start{easy, 0, 3, 0}, {medium, 0, 8, 20}, {hard, 0, 0, 0}, {hard, 5, 8, 20}}) {
    SCOPED_TRACE(expected.difficulty);
    // The slot is deleted first, so that each row picks a new hero and not the one saved by the
    // row before.
    stage.saves.delete_slot(vor);
    arrive();
    global.ex = expected.experience;
    begin_run(grim_castle, expected.difficulty);
    EXPECT_EQ(global.difficulty, expected.difficulty);
    EXPECT_EQ(global.dungeongame, grim_castle);
    EXPECT_EQ(filled_cells(), expected.cells);
    EXPECT_EQ(global.gold, expected.gold);
  }
}

TEST_F(world_map, a_run_in_progress_changes_only_with_the_warnings_yes) {
  be_in_mid_run();
  const hero_record before = global;
  open_difficulty(dark_forest);
  // The run is on easy, so one step to the left wraps round to hard.
  operate(difficulty_panel::left_arrow_zone);
  EXPECT_THAT(texts(), Contains("Hard"));
  operate(difficulty_panel::start_zone);
  // The second start meets the warning already open and must not stack another one on it.
  operate(difficulty_panel::start_zone);
  EXPECT_EQ(stage.count<message>(), 1);
  tap(the<message>(), message::no_zone);
  wait(5);
  // The record is compared as a whole, so a refusal must leave no trace of the start that was
  // asked for.
  EXPECT_EQ(static_cast<hero_record&>(global), before);

  operate(difficulty_panel::start_zone);
  tap(the<message>(), message::yes_zone);
  // The old slot goes as soon as the answer is given, before the doors have closed and the new
  // level has begun.
  EXPECT_FALSE(stage.saves.read_slot(vor));
  wait_for(scene::mazeroom);
  EXPECT_EQ(std::tuple(global.char_, global.level, global.dungeongame, global.dunge, global.difficulty),
            std::tuple(vor, 1, dark_forest, 1, hard));
  EXPECT_EQ(filled_cells(), 0);
}

TEST_F(world_map, the_warnings_yes_leaves_it_open_under_the_closing_doors_until_the_level_starts) {
  be_in_mid_run();
  open_difficulty(dark_forest);
  operate(difficulty_panel::start_zone);
  // The point is worked out once, since the warning stays where it is and the second tap must hit
  // the same button.
  const vec2 yes = in_view(the<message>()) + message::yes_zone.centre();
  tap(yes);
  wait(5);
  // The copy is taken after the first YES has acted, so a second start would show as a difference
  // from the new run, not from the old one.
  const hero_record begun = global;
  tap(yes);
  EXPECT_TRUE(stage.exists<message>());
  EXPECT_EQ(static_cast<hero_record&>(global), begun) << "a second YES began it again";
  wait_until([&] { return stage.in_scene(scene::mazeroom); });
  EXPECT_EQ(global.dungeongame, dark_forest);
}

TEST_F(world_map, the_new_run_over_another_is_the_bare_template_trimmed_by_the_chosen_difficulty) {
  struct start {
    difficulty_level difficulty;
    const zone* arrow;
    int cells, gold;
  };
  // The old run is on easy, so no arrow keeps easy, one to the right gives medium and one to the
  // left wraps to hard. Unlike a fresh hero's medium kit, this one has none of the legacy's
  // extras.
  for (const start& expected :
       {start{easy, nullptr, 3, 0}, start{medium, &difficulty_panel::right_arrow_zone, 3, 10},
        start{hard, &difficulty_panel::left_arrow_zone, 0, 0}}) {
    SCOPED_TRACE(expected.difficulty);
    arrive();
    be_in_mid_run();
    open_difficulty(dark_forest);
    if (expected.arrow != nullptr) operate(*expected.arrow);
    operate(difficulty_panel::start_zone);
    tap(the<message>(), message::yes_zone);
    EXPECT_EQ(std::tuple(global.difficulty, global.dg, global.dungeongame, global.dunge, global.level),
              std::tuple(expected.difficulty, dark_forest, dark_forest, 1, 1));
    EXPECT_EQ(std::tuple(global.at, global.df, global.hp, global.mana), std::tuple(5.0, 3.0, 50.0, 40.0));
    EXPECT_EQ(std::tuple(filled_cells(), global.gold), std::tuple(expected.cells, expected.gold));
    EXPECT_EQ(global.lv[vor], 20) << "the legacy stays for a hero picked later";
    // The doors are let close before the next row goes back to the map.
    wait_for(scene::mazeroom);
  }
}

TEST_F(world_map, nothing_answers_under_the_closing_doors) {
  open_difficulty(dark_forest);
  operate(difficulty_panel::start_zone);
  // Each of these would leave a mark if it got through: the arrow would turn medium into hard, and
  // closing the panel on floor 1 would reset the run to no_run.
  operate(difficulty_panel::right_arrow_zone);
  operate(difficulty_panel::back_zone);
  tap(the<dunginfo>(), dunginfo::close_zone);
  wait_for(scene::mazeroom);
  EXPECT_EQ(global.difficulty, medium);
  EXPECT_EQ(global.dungeongame, dark_forest);
}

}  // namespace
}  // namespace mirefall
