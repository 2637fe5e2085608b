// The tests that the casts and the floor's highlight share.
#pragma once

#include "core/game_world.h"
#include "level/tiles.h"

namespace mirefall {

class enemy;

/// Heavenly punishment falls on monsters nearer than this.
inline constexpr double punishment_reach = 160;
/// A monster whose resistance is higher can be neither turned into a skeleton nor possessed.
inline constexpr int susceptible_resistance = 50;

/// Whether the hero is in the point's row or column, within five tiles, with no wall between.
bool in_line_with_hero(game_world& stage, vec2 point);
bool adjacent_to_hero(game_world& stage, vec2 point);
/// Whether the warrior is free to charge, and has a clear run of more than a tile to the point.
bool open_to_charge(game_world& stage, vec2 point);
/// Whether another monster stands on a tile beside this one's.
bool has_neighbour(enemy& foe);
/// Whether the armed spell, one that looks for room, finds it on the tile. The highlight shows this, and a
/// tap anywhere on the tile casts by it, so that a lit tile takes the cast and an unlit one never; only where
/// the top bar covers the tile does a tap on it cast nothing (`cast::finds_room`).
bool room_on(game_world& stage, tile floor);

}  // namespace mirefall
