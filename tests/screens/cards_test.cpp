#include "screens/gui_karti.h"
#include "support/fixture.h"

namespace mirefall {
namespace {

class cards : public game_test {
 protected:
  void sit_down(int gold) {
    global.gold = gold;
    stage.open_cards();
    wait(5);
  }
  gui_karti& table() { return the<gui_karti>(); }

  void push(const zone& control, int times = 1) {
    for (int i = 0; i < times; ++i) {
      tap(table(), control);
      wait(4);
    }
  }
  karta& any_face_down() {
    return *stage.all<karta>().find([](const karta& card) { return card.face_down(); });
  }
  void play_hand() {
    push(gui_karti::raise_zone);
    do {
      tap(any_face_down());
      wait_until([&] { return table().hod() == karti_player; });
    } while (table().hand_running());
  }
  /// The player turns the first card, and the pirate the next.
  void play_rigged_hand(bool won) {
    for (int n = 0; karta & card : stage.all<karta>()) card.dead = n++ == (won ? 1 : 0);
    force(0, 3, 0);
    play_hand();
  }
  int saved_streak() { return game{files, host, 2}.global.win_pirat; }
};

TEST_F(cards, the_stake_is_paid_as_it_is_raised_within_the_purse_and_the_limit) {
  sit_down(2);
  tap(any_face_down());
  EXPECT_FALSE(table().hand_running());

  push(gui_karti::raise_zone, 3);
  EXPECT_EQ(table().stavka(), 2);
  EXPECT_EQ(global.gold, 0);
  push(gui_karti::lower_zone, 3);
  EXPECT_EQ(global.gold, 2);

  global.gold = 500;
  push(gui_karti::raise_zone, 101);
  EXPECT_EQ(table().stavka(), 99);
  EXPECT_EQ(global.gold, 401);
}

TEST_F(cards, the_pirate_loses_two_hands_in_five_and_pays_double) {
  constexpr int hands = 150;
  sit_down(1000);
  for (int hand = 0; hand < hands; ++hand) play_hand();
  const auto wins = std::ranges::count(heard, "pirat_win");
  EXPECT_NEAR(wins, 60, 14);
  EXPECT_EQ(std::ranges::count(heard, "pirat_fail"), hands - wins);
  EXPECT_EQ(global.gold, 1000 - hands + 2 * wins);
}

TEST_F(cards, a_hand_keeps_its_pace) {
  force(0, 4, 1);
  force(0, 3, 0);
  sit_down(1);
  push(gui_karti::raise_zone);
  press(gui_karti::card_centre(0));
  EXPECT_EQ(wait_until([&] { return table().hod() == karti_pirate; }), 45);
  EXPECT_EQ(wait_until([&] { return table().hod() == karti_pirate_card; }), 30);
  EXPECT_EQ(wait_until([&] { return global.gold == 2; }), 55);
}

TEST_F(cards, the_streak_is_saved_and_takes_five_wins_without_a_loss) {
  sit_down(20);
  for (const bool won : {true, true, true, true, false, true, true, true, true}) play_rigged_hand(won);
  EXPECT_EQ(saved_streak(), 4);
  EXPECT_FALSE(global.achiv[achiv_lucky]);

  play_rigged_hand(true);
  EXPECT_TRUE(global.achiv[achiv_lucky]);
  play_rigged_hand(true);
  EXPECT_EQ(saved_streak(), 5);
  play_rigged_hand(false);
  EXPECT_EQ(saved_streak(), 0);
}

TEST_F(cards, the_stake_stands_during_a_hand_and_leaving_forfeits_it) {
  sit_down(10);
  global.win_pirat = 3;
  push(gui_karti::raise_zone, 4);
  tap(any_face_down());
  push(gui_karti::lower_zone);
  EXPECT_EQ(table().stavka(), 4);

  tap(table(), gui_karti::close_zone);
  wait(200);
  EXPECT_FALSE(stage.exists<karta>());
  EXPECT_EQ(global.gold, 6);
  EXPECT_EQ(global.win_pirat, 3);
}

}  // namespace
}  // namespace mirefall
