// The turns of a hero's life outside the dungeon. Whenever one hero gives way to another, the whole
// controller is replaced, so nothing that the old one had not saved reaches the new.
#pragma once

#include "core/game_world.h"

namespace mirefall {

/// The class's saved hero; without one, a new hero with the legacy of the ended ones.
void pick_hero(game_world& stage, hero_class of);

/// Forgets the hero and his class's recorded level, for a new hero of the same class.
void start_class_afresh(game_world& stage);

/// Sends the hero into the dungeon chosen on the world map.
void start_run(game_world& stage);
/// Gives up the hero in mid-run, and sends a new one of his class there.
void start_run_anew(game_world& stage, difficulty_level difficulty);

/// After a death or a victory. Unless the run was on Easy, the hero's level is recorded and a new hero of his
/// class takes his place.
void end_run(game_world& stage);

}  // namespace mirefall
