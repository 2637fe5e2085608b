/*
 * Checks the doors that open a level and shut at its end, by counting frames from the moment they
 * start. The opening tests enter a level and follow its sounds, plaque and text until play is
 * released. The closing tests start from the startup scene and watch whether the maze follows. The
 * waits add up, so changing one shifts the frame numbers expected after it.
 */
#include "frontend/doors.h"

#include "support/frontend_fixture.h"

namespace mirefall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class doors : public frontend_test {
 protected:
  doors() { new_hero(voin); }

  // The empty function stands in for the building of the level, leaving the overlay to be watched
  // without its contents.
  void enter_bare_level() {
    stage.enter(scene::mazeroom, [] {});
  }
};

TEST_F(doors, name_the_level_and_hold_play_until_their_overlay_has_faded) {
  global.dungeongame = grim_castle;
  global.dunge = 7;
  // Entering has to reset the key count at once, before a frame has passed.
  global.key = 2;
  enter_bare_level();
  EXPECT_EQ(global.key, 0);

  wait(15);
  EXPECT_THAT(heard, IsEmpty());
  // 15 + 184 = 199 frames pass without text, and the next one, the 200th, brings it.
  wait(184);
  EXPECT_THAT(texts(), IsEmpty());
  wait(1);
  EXPECT_THAT(texts(), ElementsAre("Level 7"));
  EXPECT_EQ(drawn(sprite::perehod_dunge).at(0).frame, 2);

  // wait_until returns the frames it waited, so the sums are frames since entry. Play stays held
  // for 43 more after the panel has closed, from 286 to 329.
  EXPECT_EQ(200 + wait_until([&] { return !stage.is_open(panel::doors); }), 286);
  EXPECT_EQ(286 + wait_until([&] { return !stage.modal(); }), 329);
  EXPECT_THAT(heard, ElementsAre("circle_zvon", "pliti_go"));
}

TEST_F(doors, show_the_plaque_of_the_dungeon_and_the_level_in_the_players_language) {
  struct plaque {
    dungeon_number dungeon;
    language lang;
    const sprite_sheet* sheet;
    std::string level;
  };
  for (const plaque& expected : {plaque{damned_rock, english, &sprite::perehod_dunge, "Level 3"},
                                 plaque{dark_forest, russian, &sprite::perehod_dunge_ru, "Уровень 3"},
                                 plaque{grim_castle, russian, &sprite::perehod_dunge_ru, "Уровень 3"}}) {
    SCOPED_TRACE(expected.level + std::to_string(expected.dungeon));
    global.lang = expected.lang;
    global.dungeongame = expected.dungeon;
    global.dunge = 3;
    enter_bare_level();
    wait(41);
    EXPECT_EQ(drawn(sprite::perehod_circle).at(0).frame, expected.lang);
    EXPECT_DOUBLE_EQ(drawn(sprite::perehod_circle).at(0).style.alpha, 1);
    // Completes the 200 frames after which the level text appears.
    wait(200 - 41);
    EXPECT_EQ(drawn(*expected.sheet).at(0).frame, expected.dungeon - 1);
    EXPECT_THAT(texts(), ElementsAre(expected.level));
  }
  // Put back so that the Russian of the last row does not outlive this test.
  global.lang = english;
}

TEST_F(doors, leave_the_first_level_to_the_guide) {
  global.guid[chain_first_level] = false;
  enter_bare_level();
  // One frame before the doors close the guide must not be open. By frame 385 it is, and it keeps
  // play held past 329, where the hold would otherwise end.
  wait(285);
  EXPECT_FALSE(stage.is_open(panel::guide));
  wait(100);
  EXPECT_TRUE(stage.is_open(panel::guide));
  EXPECT_TRUE(stage.modal());
}

TEST_F(doors, shut_once_and_start_a_level_forty_frames_later) {
  stage.close_doors();
  // The second call must neither repeat the sounds nor restart the count.
  stage.close_doors();
  wait(16);
  EXPECT_THAT(heard, ElementsAre("pliti_go", "pliti_bum"));
  EXPECT_EQ(wait_for(scene::mazeroom), 40);
}

TEST_F(doors, that_are_cancelled_lead_nowhere) {
  stage.close_doors();
  // Frame 30 lies after both sounds and before the change of scene at 16 + 40 = 56; the 60 frames
  // that follow run well past it.
  wait(30);
  stage.cancel_closing_doors();
  wait(60);
  EXPECT_EQ(stage.current_scene(), scene::startup);
  EXPECT_FALSE(stage.modal());
}

}  // namespace
}  // namespace mirefall
