#pragma once
// Merchants, the smith, the alchemist and the card player.

namespace mirefall {

struct bot;
class gui_craft;
class gui_karti;
class gui_magazin;

void answer(bot& me, const gui_magazin& stall);
void answer(bot& me, const gui_craft& bench);
void answer(bot& me, const gui_karti& table);

}  // namespace mirefall
