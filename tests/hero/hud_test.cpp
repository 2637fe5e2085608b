/*
 * Checks what the display around the playing field draws and which windows it opens, by setting
 * the global figures or pressing the screen, running frames and reading back sprites and texts.
 * The last test plays several classes in turn and watches the achievements.
 */
#include "hero/hud.h"

#include "hero/hud_buttons.h"
#include "hero/status.h"
#include "support/level_fixture.h"

namespace mirefall {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;

using hud = level_test;

TEST_F(hud, an_orb_is_covered_as_far_as_it_is_spent) {
  level({"@"});
  wait(1);
  EXPECT_THAT(drawn(sprite::gui_manahp), IsEmpty());

  global.maxhp = 80;
  global.hp = 40;
  global.mana = 0;
  wait(1);
  // The cover grows with what is missing: 40 of 80 covers half of the 76, which is 38, and no mana
  // covers the full 76. Health comes first.
  const auto covers = drawn(sprite::gui_manahp);
  ASSERT_EQ(covers.size(), 2);
  EXPECT_DOUBLE_EQ(covers[0].part->height(), 38);
  EXPECT_DOUBLE_EQ(covers[1].part->height(), 76);
}

TEST_F(hud, a_finger_on_the_health_orb_explains_every_status_until_it_is_lifted) {
  level({"@"});
  for (const status_kind kind : {effect_poison, effect_fire, effect_blood, effect_perelom})
    give_status(stage, kind, 2);
  press(status_help::spot);
  move({240, 300});
  EXPECT_EQ(drawn(sprite::effect_back).size(), 3);
  const auto panels = drawn(sprite::help_panel);
  ASSERT_EQ(panels.size(), 4);
  // Four panels 100 apart, stacked upwards, so the first and the last are 300 apart. The finger
  // has left the orb by then, and they still show.
  EXPECT_EQ(panels[0].at.y - panels[3].at.y, 300);
  EXPECT_THAT(texts(), IsSupersetOf({"Unable to hold a#weapon", "Amount of fights: 2"}));
  release();
  EXPECT_THAT(drawn(sprite::help_panel), IsEmpty());
}

TEST_F(hud, the_buttons_open_their_windows_but_not_in_a_fight_or_a_borrowed_body) {
  for (int which = 0; which < 3; ++which) {
    // Looks the button up when called and not before, since `level` is run again between the taps.
    const auto tap_button = [&] { tap(*std::next(stage.all<hud_button>().begin(), which)); };
    new_hero(necromant);
    level({"@m"});
    wait(1);
    tap_button();
    EXPECT_FALSE(stage.modal());
    EXPECT_THAT(texts(), Contains("NEARBY ENEMIES"));

    level({"@."});
    hero().summon(body_ghost, centre(1, 0));
    wait(1);
    tap_button();
    EXPECT_FALSE(stage.modal());

    hero().dismiss_body();
    wait(1);
    tap_button();
    EXPECT_TRUE(stage.modal()) << which;
  }
}

TEST_F(hud, pause_takes_a_press_and_a_release_on_its_button) {
  level({"@"});
  drag(slot::pause_zone.centre(), {200, 60});
  drag({200, 60}, slot::pause_zone.centre());
  EXPECT_FALSE(stage.modal());
  tap(slot::pause_zone.centre());
  EXPECT_TRUE(stage.modal());
}

TEST_F(hud, the_badge_swells_settles_and_then_brings_its_hint) {
  level({"@"});
  global.guid[11] = false;
  global.point = 1;
  EXPECT_EQ(wait_until([&] { return stage.oldest_hint() == hint_improvements; }), 39);
  EXPECT_EQ(drawn(sprite::gui_levelup).at(0).style.scale.x, 1);
}

TEST_F(hud, the_portrait_calms_down_after_a_second) {
  level({"@"});
  hero().look_hurt();
  wait(30);
  hero().look_glad();
  wait(29);
  EXPECT_EQ(drawn(sprite::portrets_voin).at(0).frame, mood_glad);
  // The second look did not start the count again: 30 + 29 + 1 = 60 frames since he was hurt.
  wait(1);
  EXPECT_EQ(drawn(sprite::portrets_voin).at(0).frame, mood_calm);
}

using fame = level_test;

TEST_F(fame, the_sixth_class_played_and_the_last_level_are_honoured_after_four_seconds) {
  // `mag` comes twice, so these are six games but five classes, and nothing is honoured yet.
  for (const hero_class played : {mag, vor, mag, voin, paladin, necromant}) {
    new_hero(played);
    level({"@"});
    wait(240);
  }
  EXPECT_THAT(host.calls, IsEmpty());

  new_hero(demonessa);
  global.dunge = levels_per_dungeon;
  global.difficulty = hard;
  level({"@"});
  EXPECT_EQ(wait_until([&] { return global.achiv[achiv_circle_heroes]; }), 240);
  EXPECT_TRUE(global.achiv[achiv_expert]);
}

}  // namespace
}  // namespace mirefall
