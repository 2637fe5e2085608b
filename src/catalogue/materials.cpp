/*
 * Holds the English and Russian names of the crafting ingredients, one row per material, in an
 * array built at compile time. `materials()` hands the rows out as a read-only view, so its
 * callers share one table and nothing is set up at start-up. The rows stand in ascending id order,
 * and the `static_assert` stops the build when a new one is put out of place.
 */
#include <algorithm>
#include <array>

#include "catalogue/rows.h"

namespace mirefall::rows {

namespace {

// Every row uses this one phrase, so a change here rewords the description of all the materials at
// once.
constexpr phrase ingredient{"Ingredient for making items", "Ингредиент для крафта"};

// clang-format off
constexpr auto table = std::to_array<item_row>({
    {.id = material_id(craft_iron_ore), .name = {"Iron ore", "Железная руда"}, .line = ingredient},
    {.id = material_id(craft_golden_ore), .name = {"Golden ore", "Золотая руда"}, .line = ingredient},
    {.id = material_id(craft_amethyst_ore), .name = {"Amethyst ore", "Аметистовая руда"}, .line = ingredient},
    {.id = material_id(craft_garnet_ore), .name = {"Garnet ore", "Гранатовая руда"}, .line = ingredient},
    {.id = material_id(craft_sapphire_ore), .name = {"Sapphire ore", "Сапфировая руда"}, .line = ingredient},
    {.id = material_id(craft_bone), .name = {"Bone", "Кость"}, .line = ingredient},
    {.id = material_id(craft_amanita), .name = {"Amanita", "Мухомор"}, .line = ingredient},
    {.id = material_id(craft_pale_mushroom), .name = {"Pale mushroom", "Бледный гриб"}, .line = ingredient},
    {.id = material_id(craft_night_mushroom), .name = {"Night mushroom", "Ночной гриб"}, .line = ingredient},
    {.id = material_id(craft_scarlet_flower), .name = {"Scarlet flower", "Алый цветок"}, .line = ingredient},
    {.id = material_id(craft_blue_flower), .name = {"Blue flower", "Синий цветок"}, .line = ingredient},
    {.id = material_id(craft_chicken_paw), .name = {"Chicken paw", "Куриная лапка"}, .line = ingredient},
    {.id = material_id(craft_burning_feather), .name = {"Burning feather", "Горящее перо"}, .line = ingredient},
    {.id = material_id(craft_icy_feather), .name = {"Icy feather", "Ледяное перо"}, .line = ingredient},
    {.id = material_id(craft_radiant_feather), .name = {"Radiant feather", "Лучистое перо"}, .line = ingredient},
    {.id = material_id(craft_claw), .name = {"Claw", "Коготь"}, .line = ingredient},
    {.id = material_id(craft_dragon_tears), .name = {"Dragon tears", "Слеза дракона"}, .line = ingredient},
});
// clang-format on
static_assert(std::ranges::is_sorted(table, {}, &item_row::id));

}  // namespace

// The view points into static storage and stays valid for the whole run. Its 17 rows match the
// count that `sheets.cpp` gives for `sheet::craft`; keep the two in step.
std::span<const item_row> materials() { return table; }

}  // namespace mirefall::rows
