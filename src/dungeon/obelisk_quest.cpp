/*
 * Takes a carried crystal of its own colour, marks it as set in the level's state and shows the
 * socket filled.
 */
#include "dungeon/obelisk_quest.h"

#include "level/maze_ctrl.h"

namespace mirefall {

obelisk_quest::obelisk_quest()
    : dungeon_object(sprite::obelisk_quest, {.not_held = false, .walk_settled = true, .tap_if_armed = true}) {
}

void obelisk_quest::on_create() {
  dungeon_object::on_create();
  // The count includes this socket and any sleeping ones, so three sockets get frames 0, 1 and 2.
  frame = stage().all_with_sleepers<obelisk_quest>().count() - 1;
}

void obelisk_quest::use() {
  crystal_state& crystal = level().kristall.at(frame);
  if (crystal != crystal_carried) return;
  crystal = crystal_set;
  // Socket 1 goes to frame 4, which also makes it unusable.
  frame += colours;
}

}  // namespace mirefall
