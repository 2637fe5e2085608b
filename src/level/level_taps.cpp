// What a press on the level does. A blow at a neighbour, and the use of an object beside the hero, belong to
// what is pressed, which has heard the press by now.

#include "dungeon/dungeon_object.h"
#include "dungeon/item_find.h"
#include "enemies/enemy.h"
#include "hero/hud.h"
#include "hero/player.h"
#include "level/maze_ctrl.h"
#include "spells/casting.h"

namespace mirefall {
namespace {

/// A monster further away than this is walked up to; the nearest such stands diagonally.
constexpr double striking_distance = 100;
constexpr int fresh_walk_frames = frames_per_second / 2;

}  // namespace

void maze_ctrl::on_press_anywhere() {
  if (stage().modal()) return;
  provoke_monsters(stage());
  if (hero().spell != no_spell) return cast_armed_spell(stage(), pointer());
  if (!takes_walking_tap()) return;

  if (enemy* foe = stage().at_point<enemy>(pointer())) {
    if (walks_up_to(*foe)) set_off(path_grid::goal::may_be_blocked);
  } else {
    tap_floor();
  }
}

bool maze_ctrl::walks_up_to(const enemy& foe) const {
  return hero().spell == no_spell && takes_walking_tap() && stage().at_point<enemy>(pointer()) == &foe &&
         distance(hero().pos, foe.pos) > striking_distance;
}

bool maze_ctrl::takes_walking_tap() const {
  const bool recoiling = !stage().view().target.is(hero());
  return !running(timer::tap_lock) && !hero().go && !recoiling && !on_a_bar(stage().finger());
}

void maze_ctrl::tap_floor() {
  const vec2 point = pointer();
  if (hero().press || hero().bounds().contains(point) || wall_at(point)) return;
  // Where a pickup lies is no place to walk to, even once this very press has taken it into the bag. A
  // monster under one is still walked up to.
  if (stage().press_began_on<item_find>()) return;

  auto* object = stage().at_point<dungeon_object>(point);
  if (object != nullptr) object->arm();
  hero().enstep = 0;
  hero().find = false;
  set_off(object != nullptr ? path_grid::goal::may_be_blocked : path_grid::goal::must_be_free);
}

void maze_ctrl::set_off(path_grid::goal end) {
  hero().break_off();
  if (!pth) pth = compute(pointer(), end);
  if (running(timer::frees_hero)) return;
  freed_by_window_ = false;
  start(timer::frees_hero, fresh_walk_frames);
}

}  // namespace mirefall
