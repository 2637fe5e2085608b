/*
 * Carries a tap through to a use. `on_press` uses the object at once when the hero is near enough;
 * otherwise `arm` sets a short timer that raises `activ`, and `on_step` makes the use when he
 * stands beside it. Both paths must pass `guards_hold`.
 */
#include "dungeon/dungeon_object.h"

#include "hero/hud.h"
#include "hero/player.h"
#include "level/maze_ctrl.h"

namespace mirefall {

void dungeon_object::arm() {
  if (guards_.on_arrival && tapped_in_frame_ != stage().frame_number()) start(timer::arming, 1);
}

void dungeon_object::on_create() {
  if (guards_.blocks) blocker::on_create();
}

void dungeon_object::on_timer(int which) {
  if (which == timer::arming) {
    activ = true;
  } else {
    on_own_timer();
  }
}

void dungeon_object::on_press() {
  if (on_a_bar(stage().finger()) || (activ && !guards_.tap_if_armed)) return;
  if (!(guards_.tap_from_afar || beside_hero()) || !guards_hold()) return;
  tapped_in_frame_ = stage().frame_number();
  use();
}

void dungeon_object::on_step() {
  const dmap_code code = map_code();
  if (code != dmap_none && (near_hero() || global().knows(guards_.seen_with))) level().dmap.set(pos, code);

  // While a guard fails the object stays armed, and is used once the guard lifts. `activ` drops
  // before `use`, so one tap gives one use.
  if (activ && beside_hero() && guards_hold()) {
    activ = false;
    use();
  }
}

void dungeon_object::on_collisions() {
  if (guards_.blocks) blocker::on_collisions();
}

void dungeon_object::on_destroy() {
  if (guards_.blocks) blocker::on_destroy();
  if (map_code() != dmap_none) level().dmap.set(pos, dmap_path);
}

bool dungeon_object::guards_hold() const {
  if (guards_.own_body && !hero().in_own_body()) return false;
  if (guards_.not_held && hero().go) return false;
  if (guards_.walk_settled && level().pth) return false;
  return !stage().modal() && usable();
}

}  // namespace mirefall
