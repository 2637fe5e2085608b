/*
 * Chooses one move per call while a monster is beside the hero. fight() tries to mend him first,
 * even out of his turn, and then waits for the turn, drinks or casts, or strikes the worst
 * neighbour. The name from strike_at() goes both to begin_move() and to dropped(), so a foe must
 * get the same text in both places.
 */
#include "bot/fighting.h"

#include "bot/bot.h"
#include "bot/exploring.h"
#include "bot/packing.h"
#include "bot/sorcery.h"
#include "enemies/enemy.h"
#include "hero/player.h"
#include "level/maze_ctrl.h"

namespace mirefall {
namespace {

// Shares of the maximum.
constexpr double low_health = 0.45;
constexpr double low_health_before_boss = 0.6;
constexpr double low_mana = 0.2;

/// How often it tries one of the rarer potions.
constexpr int kills_per_potion = 8;

std::string strike_at(const enemy& foe) { return named_at("strike", foe.pos); }

/// Whoever hits hardest. A boss has no end of helpers, so it is never left for last.
const enemy* worst_neighbour(bot& me) {
  // A boss with at 10 scores 40 and goes before a neighbour with 39. On a tie the foe met first
  // stays.
  const auto threat = [](const enemy& foe) { return foe.is_boss() ? 4 * foe.at : foe.at; };
  const enemy* worst = nullptr;
  for (const enemy& foe : me.stage.all<enemy>()) {
    const bool can_be_struck =
        foe.beside_hero() && !foe.dead && (foe.gipno == 0 || foe.is_boss()) && !me.dropped(strike_at(foe));
    if (can_be_struck && (worst == nullptr || threat(foe) > threat(*worst))) worst = &foe;
  }
  return worst;
}

}  // namespace

void fight(bot& me) {
  const player& hero = hero_of(me.stage);
  if (mend_hero(me)) return;
  if (hero.hod != hod_hero) return me.finger.wait();
  // A lost girl can only run.
  if (hero.priziv == body_zabluda) return explore(me);
  const enemy* foe = worst_neighbour(me);
  if (foe == nullptr) return me.finger.wait();
  // Integer division gives kills 0 to 7 the name "potion 0" and kills 8 to 15 "potion 1", so
  // once() is asked about a new name after every eighth kill.
  const std::string dose = "potion " + std::to_string(me.global.killer / kills_per_potion);
  if ((me.once(dose) && drink_potion(me, for_anything_else)) || arm_spell(me)) return;
  me.deeds.emplace(foe->kind());
  me.begin_move(strike_at(*foe));
  me.finger.tap(*foe);
  me.finger.wait(2);
}

bool restart_waiting_round(bot& me) {
  const player& hero = hero_of(me.stage);
  const maze_ctrl& level = level_of(me.stage);
  if (!hero.stop || hero.press || level.pth) return false;
  const auto beside = [](const enemy& foe) { return foe.beside_hero() && !foe.dead; };
  // With boy set, the round must be the enemies' with no obj; otherwise a living monster beside
  // the hero is enough.
  const bool waits =
      hero.boy ? hero.hod == hod_enemy && !hero.obj : me.stage.all<enemy>().find(beside) != nullptr;
  if (!waits) return false;
  for (const way_out way : {way_out::step_aside, way_out::floor_tap}) {
    if (take(me, way)) {
      note(me, way);
      return true;
    }
  }
  return false;
}

bool mend_hero(bot& me) {
  const hero_state& hero = me.global;
  const bool boss_near =
      me.stage.all<enemy>().find([](const enemy& foe) { return foe.is_boss(); }) != nullptr;
  // With a maximum of 100 the line lies at 45, or at 60 while a boss is found on the stage, even
  // far from the hero. If no health potion can be drunk, low mana still gets its turn.
  return (hero.hp < (boss_near ? low_health_before_boss : low_health) * hero.maxhp &&
          drink_potion(me, for_health)) ||
         (hero.mana < low_mana * hero.maxmana && drink_potion(me, for_mana));
}

}  // namespace mirefall
