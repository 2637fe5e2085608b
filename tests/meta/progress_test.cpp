/*
 * Checks the screen that sums up the progress of all heroes: the percentage with its bar, the
 * counters, and a scrolling grid of achievement tiles that explain themselves while pressed. The
 * global state is filled in before the screen opens, and the checks then read the drawn texts,
 * sprites and places. Presses go to places in the view, so after scrolling the same spot can
 * belong to another tile.
 */
#include "meta/progress.h"

#include "support/fixture.h"

namespace mirefall {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;

class progress_screen : public game_test {
 protected:
  void open() {
    stage.spawn<progress>({});
    wait(20);
  }
  double first_row() { return the<progress_achivment>().pos.y; }
};

TEST_F(progress_screen, sums_up_all_heroes) {
  global.progress = {33.25, 33.25, 33.25};
  global.killer = 123;
  // Item 3 is missing, so the count stops at 2 although item 4 is there.
  global.collection[1] = global.collection[2] = global.collection[4] = zeliy_cats;
  global.achiv[achiv_fighter_500] = true;
  open();
  EXPECT_THAT(texts(), IsSupersetOf({"100%", "Found items: 2/545", "Killed monsters: 123"}));
  // The dungeons add up to 99.75, which the text rounds to 100%. The bar keeps the fraction:
  // 0.9975 of its full 322 pixels is 321.195.
  EXPECT_NEAR(drawn(sprite::progress_line).at(0).part->width(), 321.195, 1e-6);

  const auto tiles = drawn(sprite::achiv_tile);
  ASSERT_EQ(tiles.size(), 12U);
  EXPECT_EQ(tiles[0].frame, 28);
  EXPECT_EQ(tiles[1].frame, 1);
}

TEST_F(progress_screen, a_pressed_tile_tells_of_itself_within_the_view) {
  open();
  press({108, 510});
  EXPECT_THAT(texts(), Contains("Kill the 100 monsters"));
  // The text opens 100 below the tile, and is moved 100 to the right because this near the edge it
  // would not fit within the view.
  EXPECT_EQ(drawn(sprite::gui_scroll).at(0).at, (vec2{208, 610}));
  release();
  EXPECT_THAT(drawn(sprite::gui_scroll), IsEmpty());

  press({354, 682});
  EXPECT_THAT(texts(), Contains("Kill the dragon in the#damned rock"));
  EXPECT_EQ(drawn(sprite::gui_scroll).at(0).at, (vec2{254, 582}));
  release();

  // Rows are 86 apart, so this is the fourth, which lies too low to take a press.
  press({108, 768});
  EXPECT_THAT(drawn(sprite::gui_scroll), IsEmpty());
}

TEST_F(progress_screen, the_thumb_scrolls_the_list_and_jumps_at_its_ends) {
  open();
  press({426, 470});
  move({300, 570});
  // The list moves 1.2 pixels for each pixel of the thumb, so 100 down gives 120 up. The drag goes
  // on although the finger has left the thumb sideways.
  EXPECT_DOUBLE_EQ(first_row(), 510 - 120);
  move({300, 400});
  EXPECT_EQ(first_row(), 510);
  move({300, 790});
  release();
  EXPECT_EQ(first_row(), 510 - 340);
  press({354, 686});
  EXPECT_THAT(texts(), Contains("Collector"));
  release();

  tap(progress::close_zone.centre());
  EXPECT_FALSE(stage.modal() || stage.exists<progress_piece>());
}

TEST_F(progress_screen, takes_presses_on_its_fixed_spots_already_as_it_slides_in) {
  stage.spawn<progress>({});
  wait(10);
  ASSERT_GT(the<progress>().pos.x, 0);
  press(in_view(the<progress_achivment>()));
  EXPECT_THAT(texts(), Contains("Kill the 100 monsters"));
  release();
  tap(progress::close_zone.centre());
  EXPECT_FALSE(stage.modal() || stage.exists<progress_piece>());
}

TEST_F(progress_screen, rounds_the_percentage_but_not_the_bar_and_counts_items_to_the_first_gap) {
  struct {
    std::array<double, 3> dungeons;
    std::string percent;
    double bar;
  } const cases[]{{{0, 0, 0}, "0%", 0}, {{33.25, 0, 0}, "33%", 107.065}, {{1.33, 2.66, 0}, "4%", 12.8478}};
  // In the last case 1.33 + 2.66 = 3.99 is shown as 4%, while the bar is 322 * 0.0399 = 12.8478
  // wide. Item 1 is missing in every case, so item 2 does not count.
  for (const auto& each : cases) {
    SCOPED_TRACE(each.percent);
    std::ranges::copy(each.dungeons, global.progress.begin());
    global.collection[2] = zeliy_cats;
    open();
    EXPECT_THAT(texts(), Contains(each.percent));
    EXPECT_THAT(texts(), Contains("Found items: 0/545"));
    const auto bar = drawn(sprite::progress_line);
    EXPECT_NEAR(bar.empty() ? 0 : bar.at(0).part->width(), each.bar, 1e-6);
    tap(progress::close_zone.centre());
  }
}

TEST_F(progress_screen, a_tile_tells_below_down_to_the_second_row_and_above_it_further_down) {
  open();
  const auto tooltip_at = [&](vec2 tile) -> std::optional<vec2> {
    press(tile);
    const auto scroll = drawn(sprite::gui_scroll);
    release();
    return scroll.empty() ? std::nullopt : std::optional{scroll.at(0).at};
  };
  EXPECT_EQ(tooltip_at({190, 510}), (vec2{190, 610}));
  EXPECT_EQ(tooltip_at({190, 596}), (vec2{190, 696}));
  EXPECT_EQ(tooltip_at({272, 682}), (vec2{272, 582}));

  press({426, 470});
  move({300, 790});
  release();
  // With the list scrolled by 340, rows stand at 428, 514, 600 and 686. The side is chosen by the
  // place on the screen, not in the list: 514 tells below and 600 above, while 428 is too high to
  // take a press.
  EXPECT_EQ(tooltip_at({190, 428}), std::nullopt);
  EXPECT_EQ(tooltip_at({190, 514}), (vec2{190, 614}));
  EXPECT_EQ(tooltip_at({190, 600}), (vec2{190, 500}));
  EXPECT_EQ(tooltip_at({108, 686}), (vec2{208, 586}));
}

}  // namespace
}  // namespace mirefall
