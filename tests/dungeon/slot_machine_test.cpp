/*
 * Plays the slot machine that appears once a level has no monsters left. Dragging the lever takes
 * it from waiting to spinning, it stops by itself and pays, and only then does the button close
 * it. Another window or a whole challenge may come first, and the machine must still be there to
 * play afterwards.
 */
#include "dungeon/gui_slotmachin.h"
#include "dungeon/quest_open.h"
#include "support/level_fixture.h"

namespace mirefall {
namespace {

using testing::IsEmpty;

class slot_machine : public level_test {
 protected:
  // Setting the count of monsters to zero stands in for the last kill; 21 frames later the machine
  // is there to use.
  void clear_level() {
    level({".@."});
    ctrl().enemycol = 0;
    wait(21);
  }

  reel_state state() { return the<gui_slotmachin>().state(); }

  void pull(double length = 40) {
    drag(gui_slotmachin::lever_grip, gui_slotmachin::lever_grip + vec2{0, length});
    wait(10);
  }

  int spin_out() {
    return wait_until([&] { return state() == reel_state::stopped; });
  }

  void press_ok() {
    tap(the<gui_slotmachin>(), gui_slotmachin::ok_zone);
    wait(4);
  }
};

TEST_F(slot_machine, pays_the_one_symbol_that_stops_in_its_window) {
  for (const reel_symbol prize : {reel_mana, reel_gold, reel_point, reel_hp}) {
    clear_level();
    global.hp = global.mana = global.gold = global.point = 1;
    // The reel shows the symbol before the one drawn, wrapping round: prize 3 needs a draw of (3 +
    // 1) % 4 = 0.
    force(reel_mana, reel_hp, (prize + 1) % 4);
    pull();
    EXPECT_NEAR(spin_out(), 265, 10);
    wait(30);

    ASSERT_EQ(drawn(sprite::gui_slotmachin_item).size(), 1U);
    EXPECT_EQ(drawn(sprite::gui_slotmachin_item).front().frame, prize);
    EXPECT_EQ(global.mana, prize == reel_mana ? global.maxmana : 1);
    EXPECT_EQ(global.gold, prize == reel_gold ? 11 : 1);
    EXPECT_EQ(global.point, prize == reel_point ? 2 : 1);
    EXPECT_EQ(global.hp, prize == reel_hp ? global.maxhp : 1);
  }
}

TEST_F(slot_machine, a_short_drag_only_ends_the_hint) {
  clear_level();
  EXPECT_EQ(drawn(sprite::gui_slotmachin_help).size(), 1U);
  // A drag of exactly this length is still too short to start the reel.
  pull(gui_slotmachin::pull_length);
  EXPECT_EQ(state(), reel_state::waiting);
  EXPECT_THAT(drawn(sprite::gui_slotmachin_help), IsEmpty());
}

TEST_F(slot_machine, spins_once_and_closes_only_when_it_has_stopped) {
  clear_level();
  press_ok();
  pull();
  // This press falls in the middle of the spin; had it closed the machine, the wait below would
  // find none.
  press_ok();
  spin_out();
  pull();
  EXPECT_EQ(state(), reel_state::stopped);

  press_ok();
  EXPECT_FALSE(stage.modal());
  EXPECT_THAT(drawn(sprite::gui_slotmachin_richag), IsEmpty());
  wait(5);
  tap_tile(0, 0);
  EXPECT_TRUE(hero().following());
}

TEST_F(slot_machine, waits_behind_an_offer_that_came_with_the_same_kill) {
  clear_level();
  auto& offer = stage.spawn<quest_open>({}, challenge_rat_hunt);
  pull();
  EXPECT_EQ(state(), reel_state::waiting);
  tap(offer, quest_open::later_zone);
  EXPECT_TRUE(stage.modal());
  pull();
  EXPECT_EQ(state(), reel_state::spinning);
}

TEST_F(slot_machine, waits_through_the_challenge_that_the_same_kill_offered) {
  clear_level();
  tap(stage.spawn<quest_open>({}, challenge_rat_hunt), quest_open::accept_zone);
  ASSERT_TRUE(stage.in_scene(scene::challenge));
  // Running out of health ends the challenge and leads back to the maze.
  global.hp = 0;
  wait_until([&] { return stage.in_scene(scene::mazeroom); });
  EXPECT_FALSE(stage.exists<quest_open>());
  EXPECT_TRUE(stage.modal());
  pull();
  spin_out();
  press_ok();
  wait(2);
  EXPECT_FALSE(stage.modal());
}

}  // namespace
}  // namespace mirefall
