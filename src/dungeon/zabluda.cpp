/*
 * Stands with a random frame until tapped, then vanishes and hands her position to the hero's
 * escort.
 */
#include "dungeon/zabluda.h"

#include "hero/player.h"

namespace mirefall {

zabluda::zabluda()
    : dungeon_object(sprite::zabluda,
                     {.not_held = false, .walk_settled = true, .tap_if_armed = true, .tap_from_afar = true}) {
}

void zabluda::on_create() {
  dungeon_object::on_create();
  frame = jitter().integer(0, picture->frames - 1);
}

void zabluda::use() {
  // `pos` is still read after this, so the object must outlive the call.
  destroy();
  hero().escort(pos);
}

}  // namespace mirefall
