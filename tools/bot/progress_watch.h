#pragma once

#include <cstdint>

#include "core/game_world.h"
#include "level/maze_ctrl.h"

namespace mirefall {

/// Tells a game that goes on from one that only seems to: a kill advances it, and so does a blow that leaves
/// the level's monsters, sleepers included, weaker than they have been since the last kill. So a fight with a
/// foe as hard to hurt as a mirror's copy of a strong hero advances, though it may last longer than any
/// watch without a kill; a foe healed as fast as it is struck never goes lower, and does not.
class progress_watch {
 public:
  /// Whether the game has advanced since the last call. A level that it has not seen before starts the
  /// count afresh, and is no advance of its own.
  bool advanced(game_world& stage);

 private:
  int kills_ = 0;
  handle<maze_ctrl> level_{};
  std::int64_t lowest_health_ = 0;
};

}  // namespace mirefall
