// What the smith forges and the alchemist brews, and what it costs.
#pragma once

#include <span>

#include "core/hero_state.h"

namespace mirefall {

inline constexpr int recipe_pages = 5;
inline constexpr int recipes_per_page = 4;

/// Takes the same amount of each of its two materials.
struct recipe {
  craft_material first = craft_iron_ore;
  craft_material second = craft_iron_ore;
  item_id result;
};

/// Page by page.
std::span<const recipe> recipes(craft_mode mode);
/// Pages count from 1, rows from 0.
const recipe& recipe_at(craft_mode mode, int page, int row);

/// How much of each material the recipes of a page take from this hero.
int craft_cost(const hero_state& hero, craft_mode mode, int page);

}  // namespace mirefall
