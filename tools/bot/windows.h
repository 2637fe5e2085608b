#pragma once

namespace mirefall {

struct bot;

/// A move while the game is modal. What takes no taps is waited out.
void answer_front_window(bot& me);

}  // namespace mirefall
