/*
 * Checks how windows stack on a stage: the one black overlay they share, the hold they put on the
 * hero, and which of them a press reaches. A message box is opened over or beside a second window
 * that covers the view, then taps and counted frames drive both. The outcome is read from the
 * stage, the hero and the global state, so a window's effect is seen where play would meet it.
 */
#include "core/window.h"

#include "core/message.h"
#include "dungeon/banners.h"
#include "support/level_fixture.h"

namespace mirefall {
namespace {

constexpr phrase notice{"Notice", "Сообщение"};

/// Covers the view, and counts the presses that reach it.
class backdrop final : public window {
 public:
  int presses = 0;

  backdrop() : window(layer::window, hero_hold::hold) { fixed_box = rect{0, 0, view_width, view_height}; }
  std::string_view kind() const override { return "backdrop"; }

 private:
  void on_press_at(vec2 /*point*/) override { ++presses; }
};

using windows = level_test;

TEST_F(windows, share_one_overlay_that_goes_with_the_last_of_them) {
  auto& lower = stage.spawn<backdrop>({});
  message& upper = message::tell(stage, notice);
  EXPECT_EQ(stage.count<black>(), 1);
  // The overlay sits at the layer of the topmost window: on the message layer while the box is up,
  // back on the window layer once only the backdrop is left.
  EXPECT_EQ(the<black>().depth, layer::message);
  tap(upper, message::ok_zone);
  EXPECT_EQ(the<black>().depth, layer::window);

  message& last = message::tell(stage, notice);
  // Here the older window goes first. The stage must stay modal for the message that is still
  // open.
  lower.destroy();
  EXPECT_TRUE(stage.modal());
  tap(last, message::ok_zone);
  EXPECT_FALSE(stage.modal());
}

TEST_F(windows, free_the_hero_when_the_last_goes_in_whatever_order_they_close) {
  for (const bool lower_first : {false, true}) {
    level({"@."});
    window* first = &stage.spawn<backdrop>({});
    window* last = &message::tell(stage, notice);
    // With lower_first false the two pointers trade places, so the message closes first and the
    // backdrop last.
    if (!lower_first) std::swap(first, last);

    first->destroy();
    wait(10);
    EXPECT_TRUE(hero().go);
    last->destroy();
    // The hold ends five frames after the last window, not at once. The tap that follows must then
    // make him walk.
    EXPECT_EQ(wait_until([&] { return !hero().go; }), 5);
    tap_tile(1, 0);
    wait(20);
    EXPECT_EQ(hero().pos, centre(1, 0));
  }
}

TEST_F(windows, the_press_that_closes_one_casts_no_spell_under_its_button) {
  new_hero(mag);
  level({"@", ".", "m"});
  wait(1);
  const vec2 target = in_view(monster()) - vec2{0, 40};
  message& box = message::tell(stage, notice);
  // Puts the centre of the OK button exactly on the target: box.pos + ok_zone.centre() = target.
  box.pos = target - message::ok_zone.centre();
  hero().spell = mag_fireball;
  hero().spellcena = global.spells[1].spellcena;

  tap(target);
  ASSERT_FALSE(stage.modal());
  EXPECT_EQ(global.mana, global.maxmana);
  // The same point, tapped again, does cast. Without this the unchanged mana above could just mean
  // that nothing there could be hit.
  wait(5);
  tap(target);
  EXPECT_LT(global.mana, global.maxmana);
}

TEST_F(windows, the_press_that_closes_one_reaches_nothing_under_it) {
  message& box = message::tell(stage, notice);
  const auto& lower = stage.spawn<backdrop>({});
  tap(box, message::ok_zone);
  EXPECT_EQ(lower.presses, 0);
  tap({10, 10});
  EXPECT_EQ(lower.presses, 1);
}

TEST_F(windows, a_question_acts_on_yes_alone_and_closes_five_frames_after_no) {
  int answers = 0;
  const auto ask = [&]() -> message& { return message::ask(stage, notice, [&](game_world&) { ++answers; }); };
  // The button stays held through the five frames, so the question closes without waiting for the
  // release.
  press(ask().pos + message::no_zone.centre());
  EXPECT_EQ(wait_until([&] { return !stage.modal(); }), 5);
  release();
  EXPECT_EQ(answers, 0);
  tap(ask(), message::yes_zone);
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(stage.modal());
}

TEST_F(windows, the_back_key_leaves_a_level_for_the_menu_over_an_open_question) {
  level({"@."});
  message::ask(stage, notice, [](game_world&) {});
  back();
  EXPECT_EQ(stage.current_scene(), scene::menu);
}

TEST_F(windows, a_question_whose_yes_leaves_the_scene_stays_open_until_the_scene_changes) {
  struct exit {
    challenge_id challenge;
    int dunge;
    scene next;
    bool stays;
  };
  // From the last level or out of a challenge, yes leads to another scene and the question must
  // still be drawn. One level earlier he stays in the maze, and it must be gone at once.
  for (const exit& each : {exit{no_challenge, levels_per_dungeon, scene::book3, true},
                           exit{no_challenge, levels_per_dungeon - 1, scene::mazeroom, false},
                           exit{challenge_treasure_search, 1, scene::map, true}}) {
    SCOPED_TRACE(each.dunge);
    new_hero(voin);
    global.dungeongame = damned_rock;
    global.dunge = each.dunge;
    global.chall[challenge_treasure_search] = chall_done;
    level({"@H"}, each.challenge);
    tap_tile(1, 0);
    wait_until([&] { return stage.exists<message>(); });
    const std::string question(the<message>().text());
    press(in_view(the<message>()) + message::yes_zone.centre());
    EXPECT_EQ(std::ranges::count(texts(), question) > 0, each.stays);
    release();
    wait_until([&] { return stage.in_scene(each.next) && !stage.scene_resumed(); });
  }
}

TEST_F(windows, no_at_the_hatch_of_a_challenge_lets_it_go_on) {
  level({"@H"}, challenge_treasure_search);
  tap_tile(1, 0);
  wait_until([&] { return stage.exists<message>(); });
  press(in_view(the<message>()) + message::no_zone.centre());
  // Two waits of five frames follow each other: the question closes first, then the hero is let
  // go.
  EXPECT_EQ(wait_until([&] { return !stage.modal(); }), 5);
  EXPECT_EQ(wait_until([&] { return !hero().go; }), 5);
  release();
  EXPECT_TRUE(stage.in_scene(scene::challenge));
  EXPECT_EQ(ctrl().outcome(), challenge_outcome::open);
  EXPECT_FALSE(stage.exists<ques_failed>());
}

}  // namespace
}  // namespace mirefall
