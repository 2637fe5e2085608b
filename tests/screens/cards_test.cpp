/*
 * Plays the card game against the pirate through taps on its table, as a player would, and checks
 * the money, the timing, the saved streak and the look of the stake buttons. The fixture's helpers
 * build on one another: sit_down opens the table, push works a button, play_hand stakes one coin
 * and turns cards until the hand is over, and play_rigged_hand first chooses who will meet the
 * dead card. Gold and streak live in the shared global state, which tests set and read directly.
 */
#include <optional>

#include "screens/gui_karti.h"
#include "support/fixture.h"

namespace mirefall {
namespace {

class cards : public game_test {
 protected:
  void sit_down(int gold) {
    global.gold = gold;
    // The wait matters: a button tapped before the cards are dealt is not carried out at once.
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
    // The result is dereferenced unchecked, so a face-down card must be on the table.
    return *stage.all<karta>().find([](const karta& card) { return card.face_down(); });
  }
  void play_hand() {
    push(gui_karti::raise_zone);
    // A hand can take several rounds. Each one ends when the turn is back with the player, and the
    // loop stops once no hand is running.
    do {
      tap(any_face_down());
      wait_until([&] { return table().hod() == karti_player; });
    } while (table().hand_running());
  }
  /// The player turns the first card, and the pirate the next.
  void play_rigged_hand(bool won) {
    // The dead card loses for whoever turns it: card 0 falls to the player, card 1 to the pirate.
    for (int n = 0; karta & card : stage.all<karta>()) card.dead = n++ == (won ? 1 : 0);
    force(0, 3, 0);
    play_hand();
  }
  // A second game is built on the same files, so this reads what was saved and not what the
  // running game holds in memory.
  int saved_streak() { return game{files, host, 2}.global.win_pirat; }
};

TEST_F(cards, the_stake_is_paid_as_it_is_raised_within_the_purse_and_the_limit) {
  sit_down(2);
  // Without a stake, tapping a card starts nothing.
  tap(any_face_down());
  EXPECT_FALSE(table().hand_running());

  push(gui_karti::raise_zone, 3);
  // The third raise finds an empty purse and changes nothing; in the same way the third lowering
  // stops at 0.
  EXPECT_EQ(table().stavka(), 2);
  EXPECT_EQ(global.gold, 0);
  push(gui_karti::lower_zone, 3);
  EXPECT_EQ(global.gold, 2);

  global.gold = 500;
  push(gui_karti::raise_zone, 101);
  // The stake stops at 99 however often it is raised, leaving 500 - 99 = 401.
  EXPECT_EQ(table().stavka(), 99);
  EXPECT_EQ(global.gold, 401);
}

TEST_F(cards, the_pirate_loses_two_hands_in_five_and_pays_double) {
  constexpr int hands = 150;
  sit_down(1000);
  for (int hand = 0; hand < hands; ++hand) play_hand();
  // "pirat_win" is heard when the player wins, as the gold below confirms.
  const auto wins = std::ranges::count(heard, "pirat_win");
  // Two in five of 150 hands is 60. The standard deviation is 6, so 14 allows for a little over
  // two of them.
  EXPECT_NEAR(wins, 60, 14);
  EXPECT_EQ(std::ranges::count(heard, "pirat_fail"), hands - wins);
  // One coin goes in per hand and two come back per win: 60 wins would leave 1000 - 150 + 120 =
  // 970.
  EXPECT_EQ(global.gold, 1000 - hands + 2 * wins);
}

TEST_F(cards, a_hand_keeps_its_pace) {
  force(0, 4, 1);
  force(0, 3, 0);
  sit_down(1);
  push(gui_karti::raise_zone);
  press(gui_karti::card_centre(0));
  // wait_until gives the number of frames that passed, so these lines fix the length of each
  // pause.
  EXPECT_EQ(wait_until([&] { return table().hod() == karti_pirate; }), 45);
  EXPECT_EQ(wait_until([&] { return table().hod() == karti_pirate_card; }), 30);
  EXPECT_EQ(wait_until([&] { return global.gold == 2; }), 55);
}

TEST_F(cards, the_streak_is_saved_and_takes_five_wins_without_a_loss) {
  sit_down(20);
  for (const bool won : {true, true, true, true, false, true, true, true, true}) play_rigged_hand(won);
  // Four wins, a loss and four wins make 4 and not 8, as the loss starts the count again.
  EXPECT_EQ(saved_streak(), 4);
  EXPECT_FALSE(global.achiv[achiv_lucky]);

  play_rigged_hand(true);
  EXPECT_TRUE(global.achiv[achiv_lucky]);
  play_rigged_hand(true);
  // A sixth win in a row leaves the saved streak at 5.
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
  // Four of the 10 coins were staked and are not given back, yet the streak of 3 is left alone.
  EXPECT_EQ(global.gold, 6);
  EXPECT_EQ(global.win_pirat, 3);
}

TEST_F(cards, a_stake_button_pressed_before_the_deal_waits_for_the_next_press) {
  global.gold = 3;
  stage.open_cards();
  tap(table(), gui_karti::raise_zone);
  wait(10);
  // The tap came before the deal, so it is pending: no coin has moved, and the button shows frame
  // 2.
  EXPECT_EQ(table().stavka(), 0);
  EXPECT_EQ(drawn(sprite::gui_raise).at(0).frame, 2);

  // The next press, at 240, 300 on the table, carries out the waiting raise, and 3 - 1 leaves 2
  // coins.
  press(table().pos + vec2{240, 300});
  release();
  wait(4);
  EXPECT_EQ(table().stavka(), 1);
  EXPECT_EQ(global.gold, 2);
}

/// What the two stake buttons show: a frame, or nothing while the other one is pending.
struct stake_buttons_case {
  std::string_view name;
  // What is left in the purse once the raises are paid, not what the player sits down with.
  int gold;
  int raises;
  std::optional<zone> pending;
  bool hand;
  std::optional<int> raise_frame;
  std::optional<int> lower_frame;
};

TEST_F(cards, the_stake_buttons_show_what_they_would_do) {
  const auto frame_of = [&](const sprite_sheet& sheet) -> std::optional<int> {
    const auto shown = drawn(sheet);
    // An empty optional means that the button isn't drawn at all.
    return shown.empty() ? std::nullopt : std::optional{shown.at(0).frame};
  };
  const std::vector<stake_buttons_case> cases{
      {"nothing staked", 5, 0, {}, false, 0, 1},
      {"a stake", 5, 2, {}, false, 0, 0},
      {"a raise pending", 5, 2, gui_karti::raise_zone, false, 2, std::nullopt},
      {"a lowering pending", 5, 2, gui_karti::lower_zone, false, std::nullopt, 2},
      {"a raise pending with nothing to stake", 0, 0, gui_karti::raise_zone, false, 1, 1},
      {"an empty purse", 0, 0, {}, false, 1, 1},
      {"the highest stake", 200, 99, {}, false, 1, 0},
      {"a hand running", 5, 2, {}, true, 1, 1},
      {"a raise pending in a hand", 5, 2, gui_karti::raise_zone, true, 1, 1},
  };
  for (const stake_buttons_case& each : cases) {
    SCOPED_TRACE(each.name);
    // The stake is added on top, so the highest-stake case sits down with 299 and has 200 left
    // after 99 raises.
    sit_down(each.gold + each.raises);
    push(gui_karti::raise_zone, each.raises);
    if (each.hand) tap(any_face_down());
    // No frames are waited for after this tap, so the buttons are looked at while it is still
    // pending.
    if (each.pending) tap(table(), *each.pending);
    EXPECT_EQ(frame_of(sprite::gui_raise), each.raise_frame);
    EXPECT_EQ(frame_of(sprite::gui_reduce), each.lower_frame);
    tap(table(), gui_karti::close_zone);
  }
}

}  // namespace
}  // namespace mirefall
