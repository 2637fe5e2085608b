#include "bot/sorcery.h"

#include <gmock/gmock.h>

#include <functional>

#include "bot/bot.h"
#include "enemies/razboy_metka.h"
#include "support/spell_fixture.h"

namespace mirefall {
namespace {

/// A foe as hard to hurt as a mirror's copy of a strong hero: the fight lasts many minutes without a kill,
/// unless spells shorten it. Each curse cuts its defence again.
class long_fight : public spell_test {};

TEST_F(long_fight, has_the_bot_cast_every_spell_again_each_half_minute_that_brings_no_kill) {
  begin(necromant_mighty_curse, {"@m"});
  global.en = global.in = 10'000;
  global.update_maxima();
  global.hp = global.maxhp;
  global.mana = global.maxmana;
  monster().hp = monster().maxhp = 1'000'000;
  monster().df = 1'000;

  const bot_orders orders;
  hand finger{stage, [] {}};
  bot player{.stage = stage, .global = global, .orders = orders, .finger = finger, .whim = random_source{1}};
  const int two_minutes = 2 * 60 * frames_per_second;
  while (stage.frame_number() < two_minutes) player.move();

  EXPECT_EQ(global.killer, 0);
  EXPECT_EQ(monster().df, 240);  // Four curses, at 0, 30, 60 and 90 seconds: 1000, 700, 490, 343, 240.
}

/// An ambush spot sets a monster on the tile of the ghost summoned onto it. Neither fights the other, and the
/// tap that would dismiss the ghost meets the monster too, and is refused.
class borrowed_body : public spell_test {
 protected:
  /// Lets the bot play until the hero is back in his own body, for so many seconds at most; the watch sees
  /// every frame.
  void play_for(
      int seconds, const std::function<void()>& watch = [] {}) {
    const bot_orders orders;
    hand finger{stage, watch};
    bot player{
        .stage = stage, .global = global, .orders = orders, .finger = finger, .whim = random_source{1}};
    const std::int64_t began = stage.frame_number();
    while (!hero().in_own_body() && stage.frame_number() - began < seconds * frames_per_second) player.move();
    ways_out = player.ways_out;
  }

  way_out_counts ways_out{};
};

// A player steps off onto a free tile beside him, fights what he leaves behind, and then dismisses the body:
// all before the bot would look for a way out, and without a dismissal that the game refuses.
TEST_F(borrowed_body, is_left_by_the_bot_where_a_monster_shares_its_tile_by_a_step_off_and_a_fight) {
  begin(necromant_summon_ghost, {"@", ".", "a", ".", "H"});
  global.en = 1'000;
  global.update_maxima();
  global.mana = global.maxmana;
  cast(necromant_summon_ghost, 0, 2);
  wait(2);
  ASSERT_EQ(hero().priziv, body_ghost);
  ASSERT_EQ(stage.at_point<enemy>(hero().pos)->pos, hero().pos);

  int refused = 0;
  const auto watch = [&] {
    const bool shared = stage.at_point<enemy>(hero().pos) != nullptr;
    refused += static_cast<int>(shared && hero().spell == necromant_summon_ghost);
  };
  play_for(20, watch);  // Before any way out.

  EXPECT_TRUE(hero().in_own_body());
  EXPECT_EQ(global.killer, 1);
  EXPECT_EQ(refused, 0);
  EXPECT_THAT(ways_out, testing::Each(0));
}

// She takes one of two monsters that stand on a tile, and the other stays under her; walled in by rock and
// her own figure, she has no tile to step off to. Her release is heard all the same.
TEST_F(borrowed_body, of_a_puppet_is_left_by_the_bot_where_a_monster_shares_its_tile_and_there_is_no_room) {
  begin(demonessa_puppet, {"m#",  //
                           "@#H"});
  call_up_monster(stage, monster().pos);
  global.mana = global.maxmana;
  await_turn();
  cast(demonessa_puppet, 0, 0);
  wait(2);
  ASSERT_EQ(hero().priziv, body_puppet);
  ASSERT_NE(stage.at_point<enemy>(hero().pos), nullptr);

  play_for(20);
  EXPECT_TRUE(hero().in_own_body());
}

// Here the monster comes under the ghost whenever the dismissal is armed, and goes again when it is put away:
// the bot cannot foresee the refusal, but it gives up the move after ten in a row, and walks to and fro by
// the hatch that lies out of his reach instead, until the half minute is over.
TEST_F(borrowed_body, whose_dismissal_the_game_refuses_over_and_over_is_left_alone_for_a_while) {
  begin(necromant_summon_ghost, {"@..#H"});
  global.mana = global.maxmana;
  cast(necromant_summon_ghost, 2, 0);
  wait(2);
  ASSERT_EQ(hero().priziv, body_ghost);

  enemy& lurker = call_up_monster(stage, centre(0, 3));
  wait(120);  // Until the flashes of the summons are over.
  int dismissals = 0;
  bool armed = false;
  const auto lurk = [&] {
    const bool arms = hero().spell == necromant_summon_ghost;
    dismissals += static_cast<int>(arms && !std::exchange(armed, arms));
    armed = arms;
    lurker.put_at(arms ? hero().pos : centre(0, 3));
  };
  play_for(25, lurk);

  EXPECT_EQ(hero().priziv, body_ghost);
  EXPECT_EQ(dismissals, refusal_memory::most_in_a_row);
  EXPECT_THAT(ways_out, testing::Each(0));
}

}  // namespace
}  // namespace mirefall
