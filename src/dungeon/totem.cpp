/*
 * Buffs enemies within three tiles, each frame, with the one effect rolled at creation. A touch
 * starts a fade, and the totem goes on buffing until that ends.
 */
#include "dungeon/totem.h"

#include "core/arithmetic.h"
#include "enemies/enemy.h"
#include "hero/feedback.h"

namespace mirefall {
namespace {

/// By `totem_kind`.
constexpr std::array buffs{e_health, e_attack, e_defenc};

constexpr double reach = 3 * tile_size;

}  // namespace

totem::totem()
    : dungeon_object(sprite::totem, {.own_body = false, .not_held = false, .tap_if_armed = true}) {}

void totem::on_create() {
  dungeon_object::on_create();
  frame = dice().integer(totem_hp, totem_df);
}

void totem::on_step() {
  dungeon_object::on_step();
  for (enemy& foe : stage().all<enemy>()) {
    // Measured between the boxes, not the centres.
    if (gap(bounds(), foe.bounds()) <= reach) foe.buff(buffs.at(frame), *this);
  }
  // Full opacity means untouched. use() sets 0.9, and steps of 0.05 down to 0.1 take about 16
  // frames.
  if (look.alpha < 1 && approach(look.alpha, 0.1, 0.05)) {
    spawn<effect_dead>(pos);
    destroy();
  }
}

}  // namespace mirefall
