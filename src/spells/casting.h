// What a tap does while a spell is armed, and where it would do it.
#pragma once

#include "core/game_world.h"
#include "level/tiles.h"

namespace mirefall {

/// Resolves a press against the armed spell. It does nothing with none armed, on the bottom bar, or while
/// the hero's turn is lost. The release that fires a blood ball needs no call.
void cast_armed_spell(game_world& stage, vec2 scene_point);

/// Whether a floor tile is shown as a target of the armed spell; never with none armed.
bool lights_tile(game_world& stage, tile floor);

}  // namespace mirefall
