/*
 * Offers one randomly chosen characteristic, raises it on the first use and then fades out. The
 * frame stores the choice, and spent_ both bars a second use and starts the fade in on_step.
 */
#include "dungeon/obelisk.h"

#include <string>

#include "core/arithmetic.h"
#include "core/stat_line.h"
#include "core/text_up.h"

namespace mirefall {

obelisk::obelisk() : dungeon_object(sprite::obelisk, {.walk_settled = true, .tap_if_armed = true}) {}

void obelisk::on_create() {
  dungeon_object::on_create();
  frame = static_cast<int>(dice().pick(all_characteristics));
}

void obelisk::use() {
  spent_ = true;
  const int amount = global().knows(demonessa_offering) && dice().one_in(2) ? 2 : 1;
  global().raise(static_cast<characteristic>(frame), amount);
  // The frame serves as enumerator above and as index here, so all_characteristics must list the
  // values in order from 0.
  text_up(*this, initials_of(all_characteristics.at(frame), lang()) + " +" + std::to_string(amount),
          text_ink::word);
}

void obelisk::on_step() {
  if (look.alpha == 0) return destroy();
  dungeon_object::on_step();
  if (!spent_) return;
  approach(look.alpha, 0, 0.05);
  stage().scatter(presets().pt1, pos, {21, 21}, 3);
}

}  // namespace mirefall
