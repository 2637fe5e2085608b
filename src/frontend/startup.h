// The two scenes before the menu. Each shows the title picture for a moment and moves on by itself.
#pragma once

namespace mirefall {

class game_world;

void build_startup(game_world& stage);
/// Asks the host for an advert.
void build_reklama(game_world& stage);

}  // namespace mirefall
