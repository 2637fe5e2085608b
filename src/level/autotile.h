// Which of its 29 frames a wall shows.
#pragma once

#include "level/tile_map.h"
#include "platform/random.h"

namespace mirefall {

/// The frame that joins the wall on a tile to those beside it. A lone pillar has two to choose from.
int wall_frame(const wall_map& walls, tile at, random_source& looks);

/// Whether the frame shows a face on which something may grow or hang.
bool is_decoration_frame(int frame);

}  // namespace mirefall
