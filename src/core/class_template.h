// What a new hero starts with.
#pragma once

#include <vector>

#include "core/global_controll.h"

namespace mirefall {

/// Makes a fresh record, with its skill grid laid out, into a level-1 hero of a class.
void apply_class_template(hero_record& hero, hero_class of);

/// What a class's ended heroes leave to the next one.
struct accumulation {
  struct gift {
    place cell;
    item_id id;
    int count = 1;
  };

  int gold = 0;  ///< In place of the template's. With none, nothing at all is left.
  std::vector<gift> gifts;

  /// By the best level that they reached.
  static accumulation of_level(int recorded_level);
  void grant(hero_record& hero) const;
};

/// Takes away what the difficulty does not allow a run to start with: on Easy the gold and the legacy, on
/// Hard the class's kit as well. A hero who has played keeps everything.
void trim_start_kit(hero_record& hero);

}  // namespace mirefall
