// From a plan to a level that stands.

#include "dungeon/bochka.h"
#include "dungeon/challenges.h"
#include "dungeon/chasha.h"
#include "dungeon/lovushka.h"
#include "dungeon/luck.h"
#include "dungeon/obelisk.h"
#include "dungeon/obelisk_quest.h"
#include "dungeon/shop.h"
#include "dungeon/sunduk.h"
#include "dungeon/totem.h"
#include "dungeon/zabluda.h"
#include "enemies/enemy.h"
#include "enemies/razboy_metka.h"
#include "hero/hud.h"
#include "hero/player.h"
#include "hero/status.h"
#include "level/maze_ctrl.h"
#include "level/scenery.h"

namespace mirefall {
namespace {

constexpr int tap_lock_frames = 20;
constexpr int illusion_kills = 100;

}  // namespace

void build_level(game_world& stage) {
  stage.reseed();
  const challenge_id challenge = stage.challenge();
  const level_recipe recipe =
      challenge == no_challenge ? dungeon_recipe(stage.global.dunge) : row_of(challenge).build;
  random_source layout{stage.dice.bits()};
  stage.spawn<maze_ctrl>({}, plan_level(recipe, layout));
}

void maze_ctrl::on_create() {
  depth = layer::countdown;
  if (stage().challenge() != no_challenge) twist_ = row_of(stage().challenge()).twist;
  // A timer fires ahead of its frame's input.
  start(timer::tap_lock, tap_lock_frames + 1);

  lay_tiles();
  for (const placement& placed : plan_.pieces) create(placed);
  if (under(challenge_twist::illusion)) give_status(stage(), effect_illuzia, illusion_kills);
  if (plan_.count(piece::boss) > 0 && stage().in_scene(scene::mazeroom)) {
    for (luck& hatch : stage().all<luck>()) hatch.frame = luck_closed;
  }
  spawn<GUI>(pos);
  spawn<slot>(pos);
}

// Every wall takes its frame from the finished plan, niches and clearings already cut, so that the walls
// beside a niche close around it, in a challenge too. The merchants, who come after the niches, fit them so
// anyway.
void maze_ctrl::lay_tiles() {
  walls = plan_.walls;
  if (global().setting() == dark_forest) spawn<forest_background>({});
  for (const tile at : every_tile) {
    if (walls[at]) {
      spawn<wall>(at.centre());
    } else {
      spawn<floor_tile>(at.corner());
    }
  }
}

void maze_ctrl::create(const placement& placed) {
  const vec2 at = placed.at.centre();
  // clang-format off
  switch (placed.what) {
    case piece::player:        spawn<player>(at); break;
    case piece::luck:          spawn<luck>(at); break;
    case piece::enemy1:        spawn<enemy>(at).key = placed.carries; ++enemycol; break;
    case piece::boss:          spawn<enemy>(at, rank::boss); ++enemycol; break;
    case piece::sunduk:        spawn<sunduk>(at).kristall = placed.carries; break;
    case piece::sunduk2:       spawn<sunduk2>(at); break;
    case piece::sunduk_prize:  spawn<sunduk_prize>(at); break;
    case piece::bochka:        spawn<bochka>(at); break;
    case piece::bochka_quest:  spawn<bochka_quest>(at); ++enemycol; break;
    case piece::obelisk:       spawn<obelisk>(at); break;
    case piece::obelisk_quest: spawn<obelisk_quest>(at); break;
    case piece::chasha:        spawn<class chasha>(at); break;
    case piece::shop:          spawn<shop>(at); break;
    case piece::lovushka:      spawn<lovushka>(at); break;
    case piece::totem:         spawn<totem>(at); break;
    case piece::zabluda:       spawn<zabluda>(at); break;
    case piece::razboy_metka:  spawn<razboy_metka>(at); break;
  }
  // clang-format on
}

}  // namespace mirefall
