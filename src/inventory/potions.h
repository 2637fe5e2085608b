#pragma once

#include "core/game_world.h"

namespace mirefall {

/// What one unit of a potion does to the hero and the level. Anything else does nothing.
void drink(game_world& stage, item_id potion);

}  // namespace mirefall
