#include "bot/sorcery.h"

#include <gmock/gmock.h>

#include "bot/bot.h"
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

}  // namespace
}  // namespace mirefall
