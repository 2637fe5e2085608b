// The fifteen challenges: five to a dungeon, each a level of its own with a goal and a prize.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>

#include "catalogue/item.h"
#include "core/codes.h"
#include "level/level_recipe.h"
#include "media/language.h"
#include "platform/resources.h"

namespace mirefall {

struct challenge_portrait {
  const sprite_sheet* sheet = nullptr;
  int frame = 0;
};

struct challenge_prize {
  std::array<item_id, 3> potions{};  ///< In the order in which the chest gives them.
  int gold = 0;
  int point = 0;
  bool locked = false;  ///< The chest stands in a niche from the start, and unlocking it is the goal.
  std::array<int, 3> shown{0, 1, 2};  ///< Which potion the offer shows on the left, the right and on top.
};

struct challenge_row {
  phrase title{};
  phrase description{};
  challenge_portrait portrait{};
  challenge_prize prize{};
  level_recipe build{};
  std::initializer_list<int> kinds{};  ///< Each of its monsters is one of these.
  std::optional<int> target{};         ///< The kind of the one monster that a hunt is for.
  challenge_goal goal = challenge_goal::kill_all;
  challenge_twist twist = challenge_twist::none;
};

/// Not for `no_challenge`.
const challenge_row& row_of(challenge_id challenge);

/// The hero's level at which it is offered.
int offer_level(challenge_id challenge);

/// A dungeon's five, from the easiest.
std::array<challenge_id, challenges_per_dungeon> challenges_of(dungeon_number dungeon);

}  // namespace mirefall
