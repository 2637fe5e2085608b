// What the guide has to say.
#pragma once

#include <span>

#include "core/codes.h"
#include "media/language.h"

namespace mirefall {

enum guide_step : int {
  step_hello,
  step_choose_place,
  step_press_region,
  step_many_quests,
  step_unavailable_quests,
  step_move,
  step_keep_clicking,
  step_fight_advice,
  step_six_cells,
  step_choose_skill,
  step_progression,
  step_bag,
  step_compass,
  step_explore,
  step_victory,
  step_key,
  step_level_map,
  step_drag = 18,
  step_bin,
  step_skill_book = 21,
  step_skill_points,
  step_craft = 25,
  step_recipe,
};

/// One panel's worth: at most five lines of 38 letters, parted by '#'.
struct lesson {
  guide_chain chain{};
  guide_step step{};
  phrase text{};
};

/// In the order in which they are told.
std::span<const lesson> lessons_of(guide_chain chain);

}  // namespace mirefall
