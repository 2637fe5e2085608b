/*
 * Chooses one move at a time. bot::move first brings its records up to date, then hands over to
 * the first that applies: a way out of a stall, an answer to the window in front, the level, or
 * the road to a dungeon. In a level, waiting for the hero comes before giving up a long challenge,
 * and an armed spell before fighting or exploring.
 */
#include "bot/bot.h"

#include "bot/exploring.h"
#include "bot/fighting.h"
#include "bot/menus.h"
#include "bot/sorcery.h"
#include "bot/windows.h"
#include "dungeon/challenges.h"
#include "hero/hud_buttons.h"
#include "hero/player.h"

namespace mirefall {
namespace {

void notice_new_level(bot& me) {
  maze_ctrl& level = level_of(me.stage);
  // The same controller means the same level, so what follows runs once for each level and an
  // attempt counts from entry, not from defeat.
  if (me.known_level.is(level)) return;
  me.known_level = level;
  me.level_began = me.stage.frame_number();
  me.chores_done.clear();
  if (me.stage.challenge() != no_challenge) ++me.attempts[me.stage.challenge()];
}

void note_victory(bot& me) {
  if (level_of(me.stage).outcome() != challenge_outcome::won) return;
  me.deeds.insert("challenge " + std::to_string(me.stage.challenge()) +
                  (me.global.challengego ? " from a level" : " from the map"));
}

void play_level(bot& me) {
  note_victory(me);
  const player& hero = hero_of(me.stage);
  // The exchange stores the new place and yields the old one. A hero who follows a route but has
  // not moved since the last call is therefore not waited for.
  const bool moved = std::exchange(me.last_place, hero.pos) != hero.pos;
  if ((hero.following() && moved) || hero.speed() > 0 || me.global.hp <= 0) return me.finger.wait();
  if (me.weary()) return me.finger.tap(slot::pause_zone.centre());
  if (hero.spell != no_spell) return cast_armed(me);
  if (restart_waiting_round(me)) return;
  hero.boy ? fight(me) : explore(me);
}

}  // namespace

void bot::move() {
  if (std::exchange(kills_seen, global.killer) != global.killer) last_kill = stage.frame_number();
  // A spell armed is half a cast, which the tap on its target ends.
  if (refusals.judging() && (!stage.in_dungeon() || hero_of(stage).spell == no_spell))
    refusals.judge(state_of(stage), stage.frame_number());
  // This has to precede play_level, where weary() measures from the level_began set here.
  if (stage.in_dungeon()) notice_new_level(*this);
  if (stall.try_way_out(*this)) return;
  if (stage.modal()) return answer_front_window(*this);
  stage.in_dungeon() ? play_level(*this) : head_for_dungeon(*this);
}

void bot::begin_move(std::string move) {
  refusals.begin(std::move(move), state_of(stage), stage.frame_number());
}

bool bot::weary() const {
  return stage.in_scene(scene::challenge) && stage.frame_number() - level_began > longest_challenge;
}

challenge_id bot::pending_challenge(dungeon_number dungeon) const {
  if (global.dungeon[sign_number(dungeon)] == dungeon_done) return no_challenge;
  for (const challenge_id challenge : challenges_of(dungeon)) {
    // With most_attempts at 3, a challenge entered twice is still offered and one entered three
    // times is not.
    if (global.chall[challenge] == chall_open && attempts[challenge] < most_attempts) return challenge;
  }
  return no_challenge;
}

}  // namespace mirefall
