/*
 * Answers lookups and prices from two fixed tables of recipes, one for each trade. Both are laid
 * out page after page, four rows to a page, and recipe_at relies on that order. A mode other than
 * smith_mode gets the alchemist's table. The spans and references handed out point into constants,
 * so they stay valid as long as the program runs.
 */
#include "core/recipes.h"

#include <algorithm>
#include <array>

namespace mirefall {
namespace {

using recipe_book = std::array<recipe, std::size_t{recipe_pages} * recipes_per_page>;

/// A page for each kind of equipment, and on every page a row for each ore.
constexpr recipe_book smith_recipes = [] {
  recipe_book book;
  std::size_t next = 0;
  for (const int page : {sheet::weapon_craft, sheet::armor_craft, sheet::shlem_craft, sheet::perchat_craft,
                         sheet::ring_craft}) {
    int row = 0;
    for (const auto ore : {craft_garnet_ore, craft_golden_ore, craft_amethyst_ore, craft_sapphire_ore}) {
      // Rows 0 to 3 give 1, 3, 5 and 7 as the result's second number.
      book.at(next++) = {ore, craft_bone, {page, 2 * row++ + 1}};
    }
  }
  return book;
}();

// Each block of four is a page, so moving a recipe to another block also changes its price.
constexpr recipe_book alchemist_recipes{{
    {craft_scarlet_flower, craft_chicken_paw, zeliy_healing_salve},
    {craft_blue_flower, craft_chicken_paw, zeliy_magic_salve},
    {craft_amanita, craft_scarlet_flower, zeliy_vivacity},
    {craft_night_mushroom, craft_blue_flower, zeliy_purification},

    {craft_scarlet_flower, craft_burning_feather, zeliy_flame_bottle},
    {craft_blue_flower, craft_icy_feather, zeliy_cold_bottle},
    {craft_amanita, craft_pale_mushroom, zeliy_poison_bottle},
    {craft_pale_mushroom, craft_radiant_feather, zeliy_lightning_bottle},

    {craft_night_mushroom, craft_dragon_tears, zeliy_invisibility},
    {craft_pale_mushroom, craft_scarlet_flower, zeliy_recovery_hp},
    {craft_pale_mushroom, craft_blue_flower, zeliy_recovery_mana},
    {craft_scarlet_flower, craft_blue_flower, zeliy_recovery_full},

    {craft_burning_feather, craft_claw, zeliy_eternal_at},
    {craft_night_mushroom, craft_claw, zeliy_eternal_df},
    {craft_radiant_feather, craft_claw, zeliy_eternal_ag},
    {craft_icy_feather, craft_claw, zeliy_eternal_re},

    {craft_scarlet_flower, craft_claw, zeliy_eternal_en},
    {craft_blue_flower, craft_claw, zeliy_eternal_in},
    {craft_chicken_paw, craft_dragon_tears, zeliy_cognition},
    {craft_scarlet_flower, craft_dragon_tears, zeliy_vampire},
}};

const recipe_book& book_of(craft_mode mode) { return mode == smith_mode ? smith_recipes : alchemist_recipes; }

}  // namespace

std::span<const recipe> recipes(craft_mode mode) { return book_of(mode); }

const recipe& recipe_at(craft_mode mode, int page, int row) {
  // Page 2, row 3 is entry (2 - 1) * 4 + 3 = 7. Only the final index is checked: page 1, row 4
  // yields page 2's first recipe.
  return book_of(mode).at((page - 1) * recipes_per_page + row);
}

int craft_cost(const hero_state& hero, craft_mode mode, int page) {
  const bool master = hero.knows(voin_master_smith);
  if (mode == smith_mode) return master ? 3 : 5;
  // Pages 1 to 5 cost a master 1, 1, 2, 3 and 4, since the price stops at 1.
  return master ? std::max(page - 1, 1) : page;
}

}  // namespace mirefall
