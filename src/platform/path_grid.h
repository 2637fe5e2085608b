#pragma once

#include <optional>
#include <vector>

#include "platform/geometry.h"

namespace mirefall {

/// Square cells from the scene's corner on, each free or blocked. Blockers are counted, so a cell that
/// two of them share is free only when both have gone.
class path_grid {
 public:
  /// Whether a route may end in a blocked cell, to walk up to what stands there.
  enum class goal { must_be_free, may_be_blocked };

  path_grid(int columns, int rows, double cell_size);

  void block(vec2 point);
  void unblock(vec2 point);
  /// All that lies outside the grid is blocked.
  bool blocked(vec2 point) const;

  /// A shortest way by side steps: the centres of the cells between the two points, then `to` itself.
  /// The start cell counts as free.
  std::optional<std::vector<vec2>> route(vec2 from, vec2 to, goal end = goal::must_be_free) const;

 private:
  std::optional<int> cell_at(vec2 point) const;
  vec2 centre_of(int cell) const;

  int columns_;
  int rows_;
  double cell_size_;
  std::vector<int> blockers_;
};

}  // namespace mirefall
