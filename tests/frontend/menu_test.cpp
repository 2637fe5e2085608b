/*
 * Drives the main menu frame by frame and checks what is drawn, which sounds and host calls are
 * made and which scene follows. The fixture's stage is the shared state: a test steps it with
 * wait, press and tap, then reads the picture, the windows or the current scene. Press and release
 * take one frame each, so the frame counts include the touches themselves. The credits tests spawn
 * their window directly, while the other windows are opened through the buttons.
 */
#include "frontend/menu.h"

#include "frontend/credits.h"
#include "frontend/share_links.h"
#include "meta/progress.h"
#include "screens/gui_options.h"
#include "support/frontend_fixture.h"

namespace mirefall {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class menu : public frontend_test {
 protected:
  menu() { stage.enter(scene::menu); }
};

TEST_F(menu, is_reached_from_the_title_picture_by_way_of_one_advert) {
  stage.enter(scene::startup);
  EXPECT_EQ(wait_for(scene::reklama), 5);
  EXPECT_EQ(drawn(sprite::menu_background).size(), 1U);
  EXPECT_EQ(wait_for(scene::menu), 10);
  EXPECT_THAT(host.calls, ElementsAre("advert"));
}

TEST_F(menu, fades_in_from_black_while_the_start_button_shows_and_the_side_buttons_slide_in) {
  const auto darkness = [&] {
    for (const draw_command& command : stage.picture()) {
      if (const auto* fill = std::get_if<fill_command>(&command)) return fill->alpha;
    }
    return 0.0;
  };
  const auto shown = [&](const sprite_sheet& sheet) {
    const auto drawn_now = drawn(sheet);
    // A sprite that is not drawn yet gives a default command, so the frames before its entrance
    // can be measured without reading from an empty list.
    return drawn_now.empty() ? sprite_command{} : drawn_now.front();
  };
  std::vector<int> darkening, showing, sliding;
  for (int frame = 1; frame <= 31; ++frame) {
    wait(1);
    if (darkness() > 0) darkening.push_back(frame);
    if (shown(sprite::start_game).style.alpha > 0 && shown(sprite::start_game).style.alpha < 1)
      showing.push_back(frame);
    if (shown(sprite::about_game).at != menu_button::credits.place) sliding.push_back(frame);
    if (frame == 1) {
      EXPECT_DOUBLE_EQ(darkness(), 0.95);
    } else if (frame == 6) {
      EXPECT_DOUBLE_EQ(shown(sprite::start_game).style.alpha, 0.04);
    }
  }
  // Losing 0.05 a frame from 0.95 at frame 1, the fill is down to 0.05 at frame 19 and gone at 20.
  EXPECT_EQ(darkening.back(), 19);
  // The size of 24 equals 29 - 6 + 1, which shows that the button's fade has no gap.
  EXPECT_EQ(std::tuple(showing.front(), showing.back(), showing.size()), std::tuple(6, 29, 24U));
  EXPECT_EQ(sliding.back(), 9);
  EXPECT_EQ(shown(sprite::achiv_game).at, menu_button::achievements.place);
}

TEST_F(menu, start_waits_for_its_entrance_and_acts_ten_frames_after_the_last_press) {
  // The tap below falls on frames 29 and 30, and the button is fully shown only at 30, so its
  // press is refused without a click.
  wait(28);
  tap(start_game::place);
  EXPECT_THAT(heard, testing::Not(Contains("click")));
  tap(start_game::place);
  // This press restarts the delay: the scene changes 10 frames after it, not after the tap before
  // it.
  press(start_game::place);
  EXPECT_EQ(wait_for(scene::book1), 10);
  EXPECT_EQ(std::ranges::count(heard, "click"), 2);
}

TEST_F(menu, a_window_opened_from_its_first_frame_does_not_stop_the_start) {
  tap(menu_button::options.place);
  EXPECT_TRUE(stage.exists<gui_options>());
  tap(the<gui_options>(), gui_options::close_zone);
  wait_until([&] { return !stage.modal(); });

  wait_until([&] { return the<start_game>().ready(); });
  tap(start_game::place);
  tap(menu_button::options.place);
  EXPECT_TRUE(stage.exists<gui_options>());
  // The start's release and the two frames of the options tap make 3 frames since its press, which
  // leaves 7 to wait.
  EXPECT_EQ(3 + wait_for(scene::book1), 10);
}

TEST_F(menu, opens_one_window_at_a_time_and_none_by_a_button_still_sliding) {
  wait(8);
  tap(menu_button::credits.place);
  EXPECT_FALSE(stage.modal());

  tap(menu_button::credits.place);
  tap(menu_button::options.place);
  // The credits were tapped first, so theirs is the window that stays.
  EXPECT_EQ(stage.count<window>(), 1);
  wait(30);
  tap(the<about_us>(), about_us::close_zone);
  tap(menu_button::options.place);
  tap(the<gui_options>(), gui_options::close_zone);
  wait_until([&] { return !stage.modal(); });
  tap(menu_button::achievements.place);
  EXPECT_TRUE(stage.exists<progress>());
}

TEST_F(menu, the_dragon_smokes_now_and_then_but_not_over_a_window) {
  const auto smoking = [&] { return !drawn(sprite::particle_smoke).empty(); };
  // The first quiet spell lasts 90 to 240 frames.
  wait(89);
  EXPECT_FALSE(smoking());
  EXPECT_LE(89 + wait_until(smoking, 200), 241);
  // Thirty frames of bursts, whose smoke lasts 20 to 40 frames more.
  wait(30 + 40);
  EXPECT_FALSE(smoking());

  tap(menu_button::options.place);
  // 600 frames are more than twice the longest first quiet spell with its bursts, 240 + 30, so
  // smoke that ignored the window would show.
  for (int frame = 0; frame < 600; ++frame) {
    wait(1);
    ASSERT_FALSE(smoking()) << frame;
  }
}

TEST_F(menu, the_credits_begin_after_the_slide_and_run_in_a_loop) {
  stage.spawn<about_us>(about_us::place);
  wait(29);
  EXPECT_THAT(texts(), IsEmpty());
  wait(1);
  EXPECT_THAT(texts(), ElementsAre("Gamedesign"));
  // This carries the count from frame 30 to 1159. The first line is back at 1160, 1130 frames
  // after it first showed.
  wait(1135 - 30 + 24);
  EXPECT_THAT(texts(), IsEmpty());
  wait(1);
  EXPECT_THAT(texts(), ElementsAre("Gamedesign"));
}

TEST_F(menu, the_credits_rise_line_by_line_and_close_even_while_sliding_in) {
  const auto lines = [&] {
    std::vector<text_command> shown;
    for (const draw_command& command : stage.picture()) {
      if (const auto* text = std::get_if<text_command>(&command)) shown.push_back(*text);
    }
    return shown;
  };
  stage.spawn<about_us>(about_us::place);
  wait(10);
  tap(the<about_us>(), about_us::close_zone);
  EXPECT_FALSE(stage.exists<about_us>());
  EXPECT_FALSE(stage.modal());

  stage.spawn<about_us>(about_us::place);
  wait(30);
  ASSERT_EQ(lines().size(), 1U);
  EXPECT_EQ(lines()[0].at, (vec2{240, 574}));
  // The list's step comes every 35 frames at first: the tenth brings in two lines at once.
  wait(324 - 30);
  EXPECT_EQ(lines().size(), 9U);
  wait(1);
  EXPECT_EQ(lines().size(), 11U);
  // Six more steps of 35 frames put the sixteenth at 325 + 210 = 535, so the line is still there
  // at 534.
  wait(534 - 325);
  EXPECT_THAT(texts(), Contains("and all who shared an idea"));
  wait(1);
  EXPECT_THAT(texts(), testing::Not(Contains("and all who shared an idea")));
  // From the sixteenth on, every 25 frames.
  wait(24);
  EXPECT_THAT(texts(), Contains("Programming"));
  wait(1);
  EXPECT_THAT(texts(), testing::Not(Contains("Programming")));
}

TEST_F(menu, the_share_icons_open_their_links_even_under_a_window) {
  tap(menu_button::options.place);
  // ElementsAre compares the order too, so the expected links follow the order in which the stage
  // lists its icons.
  for (const social_icon& each : stage.all<social_icon>()) tap(each);
  const std::string page = "https://store.example/store/apps/details?id=example.mirefall";
  EXPECT_THAT(host.calls, ElementsAre("link http://vk.com/share.php?url=" + page +
                                          "&title=Mirefall&description=Roguelike/RPG"
                                          "&image=http://mirefall.example/icon.png&noparse=true",
                                      "link https://www.facebook.com/sharer/sharer.php?u=" + page,
                                      "link https://plus.google.com/share?url=" + page,
                                      "link https://twitter.com/share?url=" + page + "&text=Mirefall"));
}

}  // namespace
}  // namespace mirefall
