// What YES does at the hatch.
#pragma once

namespace mirefall {

class game_world;

/// Records the progress and goes down; from the last level, to the dungeon's page of victory.
void descend(game_world& stage);

/// Leaves a challenge that is won, and loses any other.
void finish_challenge(game_world& stage);

}  // namespace mirefall
