#pragma once
// Skill points go towards the nearest skill not yet learned, spells before passive skills.

#include <optional>

#include "core/hero_state.h"

namespace mirefall {

struct bot;
class gui_prokach;

/// Nothing if he has no point, or nothing to spend it on.
std::optional<node_place> next_to_learn(const hero_state& hero);
void answer(bot& me, const gui_prokach& book);

}  // namespace mirefall
