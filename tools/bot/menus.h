#pragma once
// From the title screen to a dungeon or a challenge.

namespace mirefall {

struct bot;
class difficulty_panel;
class dunginfo;

/// A move in a scene outside the dungeon, with no window open.
void head_for_dungeon(bot& me);

void answer(bot& me, const dunginfo& panel);
void answer(bot& me, const difficulty_panel& panel);
/// Its START with the difficulty as it stands. A run in progress is given up: the warning is answered YES.
void start_as_it_stands(bot& me, const difficulty_panel& panel);

}  // namespace mirefall
