/*
 * Gives each potion a name and a description of its effect, both in English and Russian. The texts
 * sit in one compile-time array, which `potions()` exposes as a read-only view. Rows follow the id
 * and not the strength, which is why the 50% potions come before the 30% and 40% ones; the
 * `static_assert` refuses to build a table that breaks this order. The figures in the descriptions
 * are words alone: no effect is computed from them here, so when an effect changes, its text has
 * to be changed as well.
 */
#include <algorithm>
#include <array>

#include "catalogue/rows.h"

namespace mirefall::rows {

namespace {

// clang-format off
constexpr auto table = std::to_array<item_row>({
    // Found and sold.
    {.id = zeliy_hp_big, .name = {"Health potion (B)", "Лечебное зелье (Б)"},
     .line = {"Restores 50% health", "Восстанавливает 50%#здоровья"}},
    {.id = zeliy_mana_big, .name = {"Magic potion (B)", "Магическое зелье (Б)"},
     .line = {"Restores 50% mana", "Восстанавливает 50%#маны"}},
    {.id = zeliy_strength, .name = {"Strength potion", "Зелье силы"},
     .line = {"Strength +50%#3 battle", "Сила +50%#На 3 боя"}},
    {.id = zeliy_stone_skin, .name = {"Potion stone skin", "Зелье каменной кожи"},
     .line = {"Durability +50%#3 battle", "Стойкость +50%#На 3 боя"}},
    {.id = zeliy_cats, .name = {"Potion cats", "Кошачье зелье"},
     .line = {"Agility +50%#3 battle", "Ловкость +50%#На 3 боя"}},
    {.id = zeliy_resistance, .name = {"Potion resistance", "Зелье сопротивления"},
     .line = {"Resistance +50%#3 battle", "Сопротивление +50%#На 3 боя"}},
    {.id = zeliy_hp_small, .name = {"Health potion (S)", "Лечебное зелье (М)"},
     .line = {"Restores 30% health", "Восстанавливает 30%#здоровья"}},
    {.id = zeliy_hp_medium, .name = {"Health potion (M)", "Лечебное зелье (С)"},
     .line = {"Restores 40% health.", "Восстанавливает 40%#здоровья"}},
    {.id = zeliy_mana_small, .name = {"Magic potion (S)", "Магическое зелье (М)"},
     .line = {"Restores 30% mana", "Восстанавливает 30%#маны"}},
    {.id = zeliy_mana_medium, .name = {"Magic potion (M)", "Магическое зелье (С)"},
     .line = {"Restores 40% mana.", "Восстанавливает 40%#маны"}},

    // Brewed by the alchemist.
    {.id = zeliy_healing_salve, .name = {"Healing salve", "Целебная мазь"},
     .line = {"Restores 35% health", "Восстанавливает 35%#здоровья"}},
    {.id = zeliy_magic_salve, .name = {"Magic salve", "Волшебная мазь"},
     .line = {"Restores 35% mana", "Восстанавливает 35%#маны"}},
    {.id = zeliy_vivacity, .name = {"Potion vivacity", "Эликсир бодрости"},
     .line = {"Restores 35% health#and mana.", "Восстанавливает 35%#жизней и маны"}},
    {.id = zeliy_purification, .name = {"Purification potion", "Зелье очищения"},
     .line = {"Removes all effects from#the hero.", "Снимает все эффекты с героя."}},
    {.id = zeliy_flame_bottle, .name = {"Flame in bottle", "Пламя в бутылке"},
     .line = {"Sets fire enemies.", "Поджигает врагов."}},
    {.id = zeliy_cold_bottle, .name = {"Cold in bottle", "Холод в бутылке"},
     .line = {"Freeze enemies.", "Замораживает врагов."}},
    {.id = zeliy_poison_bottle, .name = {"Poison in bottle", "Яд в бутылке"},
     .line = {"Poisons enemies.", "Травит врагов."}},
    {.id = zeliy_lightning_bottle, .name = {"Lightning in bottle", "Молния в бутылке"},
     .line = {"Creates lightning.", "Создает молнии."}},
    {.id = zeliy_invisibility, .name = {"Invisibility potion", "Зелье невидимости"},
     .line = {"Makes invisible hero.", "Делает героя невидимым."}},
    {.id = zeliy_recovery_hp, .name = {"Recovery potion", "Зелье восстановления"},
     .line = {"Restores full health.", "Полностью восстанавливает#здоровье."}},
    {.id = zeliy_recovery_mana, .name = {"Recovery potion", "Зелье восстановления"},
     .line = {"Restores full mana.", "Полностью восстанавливает#ману."}},
    {.id = zeliy_recovery_full, .name = {"Recovery potion", "Зелье восстановления"},
     .line = {"Restores full mana#and health.", "Полностью восстанавливает#ману и здоровье."}},
    {.id = zeliy_eternal_at, .name = {"Eternal strength", "Вечная сила"},
     .line = {"+3 strength forever.", "+3 к силе навсегда."}},
    {.id = zeliy_eternal_df, .name = {"Eternal durability", "Вечная стойкость"},
     .line = {"+3 durability forever.", "+3 к стойкости навсегда."}},
    {.id = zeliy_eternal_ag, .name = {"Eternal agility", "Вечная ловкость"},
     .line = {"+3 agility forever.", "+3 к ловкости навсегда."}},
    {.id = zeliy_eternal_re, .name = {"Eternal resistance", "Вечное сопротивение"},
     .line = {"+3 resistance forever.", "+3 к сопротивлению#навсегда."}},
    {.id = zeliy_eternal_en, .name = {"Eternal energy", "Вечная энергия"},
     .line = {"+3 energy forever.", "+3 к энергии навсегда."}},
    {.id = zeliy_eternal_in, .name = {"Eternal intellect", "Вечный интеллект"},
     .line = {"+3 intellect forever.", "+3 к интеллекту навсегда."}},
    {.id = zeliy_cognition, .name = {"Potion of cognition", "Зелье познания"},
     .line = {"+1 point.", "+1 очко умений."}},
    {.id = zeliy_vampire, .name = {"Vampire potion", "Зелье вампира"},
     .line = {"Makes immortal hero.#1 battle.", "Делает героя бессмертным.#1 бой."}},
});
// clang-format on
static_assert(std::ranges::is_sorted(table, {}, &item_row::id));

}  // namespace

// The view covers 30 rows, 10 found or sold and then 20 brewed, the same counts that `sheets.cpp`
// gives for `sheet::zeliy` and `sheet::zeliy_craft`. A name does not identify a row: three are
// called "Recovery potion" and differ only in id and description, so tell them apart by id. The
// size letters depend on the language: the English (M) marks the medium potion, while the Russian
// (М) marks the small one and (С) the medium. Six of the first ten rows have another English
// description for the shop in `wordings.cpp`, so an edit to one may need its twin there.
std::span<const item_row> potions() { return table; }

}  // namespace mirefall::rows
