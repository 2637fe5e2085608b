#pragma once

#include "core/game_world.h"
#include "hero/hud.h"

namespace mirefall {

/// Below the middle of a tile, clear of anything that lies on it.
inline constexpr vec2 bare_floor{0, 36};

template <class... Kinds>
bool is_any_of(const entity& thing) {
  return ((dynamic_cast<const Kinds*>(&thing) != nullptr) || ...);
}

/// Whether a point of the level shows between the two bars, where the finger can reach it.
inline bool in_sight(game_world& stage, vec2 scene_point) {
  constexpr rect between_bars{1, top_bar_box.bottom + 1, view_width - 1, bottom_bar_box.top - 1};
  return between_bars.contains(scene_point - stage.view().corner);
}

}  // namespace mirefall
