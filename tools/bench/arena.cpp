/*
 * Sets up a game for timing and drives it. The constructor prepares a hero and enters a level,
 * surround_hero waits for the doors and crowds him, and fight and cast then act by presses on the
 * view. A scene position becomes a view position by taking off the view's corner.
 */
#include "bench/arena.h"

#include "core/class_template.h"
#include "enemies/enemy.h"
#include "hero/player.h"
#include "level/maze_ctrl.h"

namespace mirefall {
namespace {

constexpr int ample_health = 10000;

}  // namespace

arena::arena(hero_class of) {
  global_controll& global = stage_.global;
  apply_class_template(global, of);
  global.dg = global.dungeongame = dark_forest;
  global.dunge = 5;
  global.guid.fill(true);
  next_level();
}

void arena::surround_hero() {
  while (stage_.is_open(panel::doors) || stage_.modal()) stage_.run_frame();
  maze_ctrl& level = level_of(stage_);
  while (const auto spot = level.free_tile_beside_hero()) {
    enemy& foe = stage_.spawn<enemy>(*spot);
    foe.special = sp_none;
    foe.dkrit = true;  // A duel would stop the fight.
    ++level.enemycol;
  }
}

void arena::fight() {
  // Health is refilled before the frame runs, so wounds do not add up from one call to the next.
  stage_.global.hp = stage_.global.maxhp = ample_health;
  const player& hero = hero_of(stage_);
  if (hero.obj) {
    hero.obj->hp = hero.obj->maxhp = ample_health;
    // He taps only on his own turn, with no press still pending.
    if (hero.hod == hod_hero && !hero.press && !stage_.finger_down()) tap(*hero.obj);
  }
  stage_.run_frame();
}

void arena::cast(spell_id spell, const entity& target) {
  stage_.global.spells[2] = {.spell = number_of(spell), .spelllevel = 1};
  hero_of(stage_).spell = spell;
  tap(target);
}

void arena::tap(const entity& target) {
  stage_.press(target.pos - stage_.view().corner);
  stage_.release();
}

}  // namespace mirefall
