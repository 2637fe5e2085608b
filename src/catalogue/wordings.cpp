/*
 * Keeps the texts that differ from the tooltip's in two windows, the shop and crafting, as two
 * separate compile-time lists. Each entry pairs an item id with replacement words and leaves the
 * rest empty, which stands for the tooltip's text. The lists are sparse: an item is here only if
 * at least one of its texts is replaced, and no item is in both. Each list must stay sorted by id,
 * sheet first and then frame, and its own `static_assert` stops the build if an entry is out of
 * place. The accessors at the end return read-only views of the static arrays.
 */
#include <algorithm>
#include <array>

#include "catalogue/rows.h"

namespace mirefall::rows {

namespace {

// clang-format off
constexpr auto in_shop = std::to_array<rewording>({
    {.id = zeliy_strength, .line = {.en = "Strength +50%#Three battle"}},
    {.id = zeliy_stone_skin, .line = {.en = "Durability +50%#Three battle"}},
    {.id = zeliy_cats, .line = {.en = "Agility +50%#Three battle"}},
    {.id = zeliy_resistance, .line = {.en = "Resistance +50%#Three battle"}},
    {.id = zeliy_hp_medium, .line = {.en = "Restores 40% health"}},
    {.id = zeliy_mana_medium, .line = {.en = "Restores 40% mana"}},
    {.id = {sheet::weapon2, 2}, .name = {.en = "Rapier Musketeers"}},
    {.id = {sheet::weapon2, 4}, .name = {.en = "Dirk of the Samurai"}},
    {.id = {sheet::weapon2, 5}, .name = {.en = "Brigand's dagger"}},
    {.id = {sheet::weapon2, 13}, .name = {.en = "Paladin's chain"}},
    {.id = {sheet::weapon2, 14}, .name = {.en = "Wand of Red lizard"}},
    {.id = {sheet::weapon2, 19}, .name = {.en = "Stylish knife", .ru = "Стильный нож"}},
    {.id = {sheet::weapon2, 21}, .name = {.en = "Stylish hatchet", .ru = "Стильный топор"}},
    {.id = {sheet::weapon3, 5}, .name = {.en = "Storm Hammer"}},
    {.id = {sheet::weapon3, 6}, .name = {.en = "Superior Storm Hammer"}},
    {.id = {sheet::weapon3, 18}, .name = {.en = "Gold chain"}},
    {.id = {sheet::weapon4, 4}, .name = {.en = "the Ravager"}},
    {.id = {sheet::weapon5, 1}, .name = {.en = "Elemental Mage Wand"}},
    {.id = {sheet::weapon5, 2},
     .name = {.en = "Wand Magician light"},
     .line = {.ru = "АТ: +210; ИН: +14#Дополнительный урон по нежити"}},
    {.id = {sheet::weapon5, 7}, .name = {.en = "Spear of Gala", .ru = "Копье Гала"}},
    {.id = {sheet::weapon5, 9}, .name = {.en = "Dirk holy Guardian"}},
    {.id = {sheet::armor2, 10}, .name = {.en = "Heavy Battle vest"}},
    {.id = {sheet::armor2, 12}, .name = {.en = "Heavy Scout shirt"}},
    {.id = {sheet::armor2, 22}, .name = {.en = "Light magic Vest"}},
    {.id = {sheet::armor2, 23}, .name = {.en = "Cloak of Sorcerer apprentice", .ru = "Плащ ученика Чародея"}},
    {.id = {sheet::armor2, 24}, .name = {.en = "Cloak of the Sorcerer", .ru = "Плащ Чародея"}},
    {.id = {sheet::armor3, 2}, .name = {.en = "Steel shell the barbarian"}},
    {.id = {sheet::armor4, 0}, .name = {.en = "Chain mail basilisk"}},
    {.id = {sheet::armor4, 5}, .name = {.en = "Chain mail exile"}},
    {.id = {sheet::armor4, 6}, .name = {.en = "Chain mail magical knowledge"}},
    {.id = {sheet::armor4, 7}, .name = {.en = "Armor Flame Keeper"}},
    {.id = {sheet::armor4, 8}, .name = {.en = "Armor defender Fire"}},
    {.id = {sheet::armor4, 9}, .name = {.en = "Armor of Guardsman barbarians"}},
    {.id = {sheet::armor4, 10},
     .name = {.en = "Fire Mage Armor"},
     .line = {.ru = "БР: +55; ИН: +6; ЭН: +7#урон огнем"}},
    {.id = {sheet::armor4, 11}, .name = {.en = "Armor Higher guard"}},
    {.id = {sheet::armor4, 12}, .name = {.en = "Armor King approximate"}},
    {.id = {sheet::armor5, 2}, .name = {.en = "Armor King East"}},
    {.id = {sheet::armor5, 3}, .name = {.en = "Elemental Mage Armor"}},
    {.id = {sheet::armor5, 7}, .name = {.en = "Full Metal Jacket"}},
    {.id = {sheet::shlem2, 7}, .name = {.en = "The Sorcerer's mask"}},
    {.id = {sheet::shlem2, 8}, .name = {.en = "The druid's helm"}},
    {.id = {sheet::shlem2, 9},
     .name = {.en = "light bowler"},
     .line = {.en = "AR: +15; ST: +4#Protection from Stun"}},
    {.id = {sheet::shlem2, 14}, .name = {.en = "Hangman's mask"}},
    {.id = {sheet::shlem2, 16}, .name = {.en = "Roman helm of minion", .ru = "Шлем римского прислужника"}},
    {.id = {sheet::shlem3, 5}, .name = {.ru = "Шлем Мага крови"}},
    {.id = {sheet::shlem3, 9}, .name = {.en = "Small Helmet archangel"}},
    {.id = {sheet::shlem3, 11}, .name = {.en = "Expensive helmet Legionnaire"}},
    {.id = {sheet::shlem3, 13}, .name = {.en = "Horned helm gladiator", .ru = "Рогатый шлем гладиатора"}},
    {.id = {sheet::shlem3, 15}, .name = {.en = "Steel cap Sikir", .ru = "Стальная шапка Сикира"}},
    {.id = {sheet::shlem4, 0}, .name = {.en = "Helmet King north"}},
    {.id = {sheet::shlem4, 3}, .name = {.en = "Crusader Helm"}},
    {.id = {sheet::shlem4, 4}, .name = {.en = "Helmet Paladin"}},
    {.id = {sheet::shlem4, 5}, .name = {.en = "Golden Paladin Helmet"}},
    {.id = {sheet::shlem4, 6}, .name = {.en = "Magic Paladin Helmet"}},
    {.id = {sheet::shlem4, 7}, .name = {.en = "Magic hat Grunow", .ru = "Магическая шапка Груна"}},
    {.id = {sheet::shlem4, 10}, .name = {.en = "Mask higher powers", .ru = "Маска высшей силы"}},
    {.id = {sheet::shlem5, 2}, .name = {.ru = "Шлем воина Холода"}},
    {.id = {sheet::shlem5, 5}, .name = {.en = "Helmet Guardian winters"}},
    {.id = {sheet::shlem5, 8}, .name = {.en = "Mask leader Druids"}},
    {.id = {sheet::ojerel2, 9},
     .line = {.en = "IN: +5#Protection from water", .ru = "ИН: +5#Защита от воды"}},
    {.id = {sheet::ojerel5, 1},
     .name = {.en = "Necklace Queen East"},
     .line = {.ru = "ИН: +10; СП: +7#Регенерация маны"}},
    {.id = {sheet::ojerel5, 3}, .name = {.en = "Necklace of North Queen"}},
    {.id = {sheet::ring2, 6}, .name = {.en = "the Green Vault"}},
    {.id = {sheet::ring3, 1}, .name = {.en = "Shards of a bright star"}},
    {.id = {sheet::ring3, 3}, .name = {.en = "Black Death"}},
    {.id = {sheet::ring3, 6}, .name = {.en = "Star Power"}},
    {.id = {sheet::ring4, 0}, .name = {.en = "Shards of Purple Heart"}},
    {.id = {sheet::ring5, 3}, .name = {.ru = "Кольцо Первого эльфа"}},
    {.id = {sheet::perchat, 12}, .name = {.ru = "Перчатка воина"}},
    {.id = {sheet::perchat2, 13}, .name = {.en = "Elite Guards Glove"}},
    {.id = {sheet::perchat3, 9}, .line = {.en = "AR: +35; IN: +8; RS: +3", .ru = "БР: +35; ИН: +8; СП: +3"}},
    {.id = {sheet::perchat3, 10}, .name = {.ru = "Тяжелый обруч"}},
    {.id = {sheet::perchat4, 3}, .name = {.en = "Bracer Royal Assassin"}},
    {.id = {sheet::perchat5, 0}, .name = {.en = "Gloves Burn magma", .ru = "Перчатка Раскаленной магмы"}},
    {.id = {sheet::perchat5, 1}, .name = {.en = "Glove Magic protection", .ru = "Перчатка Волшебной защиты"}},
});
// clang-format on
static_assert(std::ranges::is_sorted(in_shop, {}, &rewording::id));

// clang-format off
constexpr auto in_crafting = std::to_array<rewording>({
    {.id = zeliy_healing_salve, .line = {.en = "Restores 35% health.", .ru = "Восстанавливает 35% жизней."}},
    {.id = zeliy_magic_salve,
     .name = {.ru = "Магическая мазь"},
     .line = {.en = "Restores 35% mana.", .ru = "Восстанавливает 35% маны."}},
    {.id = zeliy_vivacity, .line = {.ru = "Восстанавливает 35% жизней#и маны."}},
    {.id = {sheet::weapon_craft, 5}, .line = {.ru = "АТ: +120; СП: +10#Против нежети"}},
    {.id = {sheet::ring_craft, 1}, .line = {.ru = "СТ: +4; СЛ: +4#Урон огнём"}},
});
// clang-format on
static_assert(std::ranges::is_sorted(in_crafting, {}, &rewording::id));

}  // namespace

// Name and description, English and Russian, are four texts that are replaced one by one. The
// strength potion's entry fills only the English description, "Strength +50%#Three battle" against
// "Strength +50%#3 battle" in `potions.cpp`; its name and its Russian description stay the
// tooltip's. The entry for `{sheet::weapon5, 2}` replaces the English name and the Russian
// description. A difference can be as small as a full stop, as in "Restores 40% health", so
// compare letter by letter before dropping an entry as a copy. As empty means the tooltip's text,
// an entry cannot be used to blank one out.
std::span<const rewording> shop_wording() { return in_shop; }
// Five entries: three brewed potions and two crafted items. The magic salve takes another Russian
// name here, "Магическая мазь" for "Волшебная мазь", while its English name stays the tooltip's.
// The vivacity potion changes in Russian only. The second number of an id is a frame of the sheet
// and not a count of items: `{sheet::weapon_craft, 5}` is listed although `sheets.cpp` gives that
// sheet 4 items. Rewording a potion in `potions.cpp` does not reach the texts replaced here, so
// check this list too.
std::span<const rewording> crafting_wording() { return in_crafting; }

}  // namespace mirefall::rows
