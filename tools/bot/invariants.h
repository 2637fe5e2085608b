#pragma once

#include <optional>
#include <string_view>

#include "core/game_world.h"

namespace mirefall {

/// The first of the rules that hold between any two frames to be broken, in words.
std::optional<std::string_view> broken_invariant(game_world& stage);

}  // namespace mirefall
