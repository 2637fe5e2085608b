#pragma once

#include <optional>
#include <vector>

#include "core/game_world.h"
#include "level/tile_map.h"

namespace mirefall {

class maze_ctrl;

/// The cheapest ways from the hero to every tile. They lead through whatever he can get out of his way, shun
/// traps and ambushes, and may end at what he cannot pass.
class route_map {
 public:
  explicit route_map(game_world& stage);

  /// Nothing if there is no way.
  std::optional<int> cost_to(tile goal) const { return cost_[goal]; }
  /// The tiles after his own, up to the goal or the first that is taken, both included.
  std::vector<tile> first_leg(tile goal) const;

 private:
  void survey(game_world& stage);
  void spread();

  const maze_ctrl& level_;
  tile start_;
  tile_map<int> toll_;  ///< For entering a tile, beyond the step itself.
  tile_map<bool> dead_end_;
  tile_map<std::optional<int>> cost_;
  tile_map<tile> came_from_;
};

}  // namespace mirefall
