#pragma once
// Between fights: the bot looks after itself, runs its errands, and then makes for the hatch.

namespace mirefall {

struct bot;
class gui_locationmap;

void explore(bot& me);
/// A walking tap on the first free tile beside the hero; false if there is none.
bool step_off(bot& me);
void answer(bot& me, const gui_locationmap& map);

/// Whether to leave for a challenge on the world map. Only a saved hero knows of it there.
bool due_on_world_map(const bot& me);

}  // namespace mirefall
