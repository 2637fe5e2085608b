// The warrior's charge. However it ends, he stands on a free tile and no monster stays stunned by it.

#include <utility>

#include "enemies/enemy.h"
#include "hero/player.h"
#include "level/maze_ctrl.h"
#include "media/sounds.h"

namespace mirefall {

void player::charge_at(enemy& foe, int damage) {
  constexpr double charge_speed = 16;
  // Holds the whole field still for the charge; `end_charge` must run to undo it.
  for (enemy& monster : stage().all<enemy>()) monster.eff = cond_stunned;
  put_at(pos);
  launch(charge_speed, direction_to(pos, foe.pos));
  charge_ = charge{.target = foe, .arrow = damage, .footing = tile_centre(pos)};
}

void player::watch_charge() {
  if (!charge_) return;
  // Remembers the last free tile he crossed, for `end_charge` to put him back on if he stops
  // inside something blocked.
  if (!level().grid.blocked(pos)) charge_->footing = tile_centre(pos);
  const bool target_gone = !charge_->target || charge_->target->dead;
  if (target_gone || speed() == 0) end_charge();
}

void player::on_collisions() {
  if (!charge_ || stage().touching<enemy>(*this) == nullptr) return;
  for (enemy& monster : stage().all<enemy>()) {
    if (!monster.bounds().overlaps(bounds())) continue;
    stage().burst(presets().smash2, monster.pos, 10);
    play(sound::pinok);
    // The first monster touched takes all the damage and leaves 0 for the rest: with 12, two
    // monsters get 12 and 0.
    monster.hurt(std::exchange(charge_->arrow, 0));
  }
  end_charge();
}

void player::end_charge() {
  if (level().grid.blocked(pos)) put_at(charge_->footing);
  charge_.reset();
  velocity = {};
  if (!following()) level().stop_hero();
  // Sleepers are included, so one that fell asleep during the charge doesn't stay stunned.
  for (enemy& monster : stage().all_with_sleepers<enemy>()) monster.eff = cond_normal;
}

}  // namespace mirefall
