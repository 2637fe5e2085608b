#pragma once

#include "core/game_world.h"

namespace mirefall {

/// Puts a button for each filled spell slot on the bottom bar, in place of any that are there.
void build_spell_bar(game_world& stage);

}  // namespace mirefall
