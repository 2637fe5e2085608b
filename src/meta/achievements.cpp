/*
 * Holds the words the player reads for each achievement, in English and Russian, and finds them by
 * the achievement's number. Rows are reached by position, so their order matters: the assertion
 * stops a build in which ids run backwards, but equal or skipped ids pass it, and each new row
 * needs the next number. Figures in a condition are text alone; changing one here changes no rule.
 * A row without `on_scroll` shows its title on the popup's scroll. That choice looks at the
 * English text only, so "Great paladin" is repeated there just to let the Russian title break in
 * two.
 */
#include "meta/achievements.h"

#include <algorithm>
#include <array>

namespace mirefall {
namespace {

// clang-format off
constexpr std::array<achievement_row, achievement_count> table{{
    {.id = achiv_fighter_100, .title = {"Fighter of monsters", "Истребитель монстров"},
     .condition = {"Kill the 100 monsters", "Убейте 100 монстров"},
     .on_scroll = {"Fighter of#monsters", "Убийца#монстров"}},
    {.id = achiv_fighter_500, .title = {"Fighter of monsters", "Истребитель монстров"},
     .condition = {"Kill the 500 monsters", "Убейте 500 монстров"},
     .on_scroll = {"Fighter of#monsters", "Убийца#монстров"}},
    {.id = achiv_fighter_999, .title = {"Fighter of monsters", "Истребитель монстров"},
     .condition = {"Kill the 999 monsters", "Убейте 999 монстров"},
     .on_scroll = {"Fighter of#monsters", "Убийца#монстров"}},
    {.id = achiv_great_thief, .title = {"Great thief", "Великий вор"},
     .condition = {"Reach 20 level, playing#for the thief", "Достигнуть 20 уровня, играя#за воровку"}},
    {.id = achiv_great_wizard, .title = {"Great wizard", "Великий маг"},
     .condition = {"Reach 20 level, playing#for the wizard", "Достигнуть 20 уровня, играя#за мага"}},
    {.id = achiv_great_warrior, .title = {"Great warrior", "Великий воин"},
     .condition = {"Reach 20 level, playing#for the warrior", "Достигнуть 20 уровня, играя#за воина"}},
    {.id = achiv_great_paladin, .title = {"Great paladin", "Великий паладин"},
     .condition = {"Reach 20 level, playing#for the paladin", "Достигнуть 20 уровня, играя#за паладина"},
     .on_scroll = {"Great paladin", "Великий#паладин"}},
    {.id = achiv_great_necromancer, .title = {"Great necromancer", "Великий некромант"},
     .condition = {"Reach 20 level, playing#for the necromancer",
                   "Достигнуть 20 уровня, играя#за некроманта"},
     .on_scroll = {"Great#necromancer", "Великий#некромант"}},
    {.id = achiv_great_demoness, .title = {"Great demoness", "Великий демон"},
     .condition = {"Reach 20 level, playing#for the demoness", "Достигнуть 20 уровня, играя#за демонессу"},
     .on_scroll = {"Great#demoness", "Великий#демон"}},
    {.id = achiv_dragon_dark_forest, .title = {"Dragon slayer", "Убийца драконов"},
     .condition = {"Kill the dragon in the#dark forest", "Убить дракона в темном лесу"},
     .on_scroll = {"Dragon slayer", "Убийца#драконов"}},
    {.id = achiv_dragon_grim_castle, .title = {"Dragon slayer", "Убийца драконов"},
     .condition = {"Kill the dragon in the#grim castle", "Убить дракона в мрачном#замке"},
     .on_scroll = {"Dragon slayer", "Убийца#драконов"}},
    {.id = achiv_dragon_damned_rock, .title = {"Dragon slayer", "Убийца драконов"},
     .condition = {"Kill the dragon in the#damned rock", "Убить дракона на проклятой#скале"},
     .on_scroll = {"Dragon slayer", "Убийца#драконов"}},
    {.id = achiv_trader, .title = {"Trader", "Торговец"},
     .condition = {"Buy 10 items in the#store", "Купить 10 предметов#в магазине"}},
    {.id = achiv_lucky, .title = {"Lucky", "Везунчик"},
     .condition = {"Loses possession pirate#5 times in a row", "Обыграть пирата 5 раз#подряд"}},
    {.id = achiv_blacksmith, .title = {"Blacksmith", "Кузнец"},
     .condition = {"Create an item from a#blacksmith", "Создать предмет у кузнеца"}},
    {.id = achiv_alchemist, .title = {"Alchemist", "Алхимик"},
     .condition = {"Brew a potion from a#alchemist", "Сварить зелье у алхимика"}},
    {.id = achiv_rich_man, .title = {"Rich man", "Богач"},
     .condition = {"Collect 100 coins", "Накопить 100 монет"}},
    {.id = achiv_five_damned_rock, .title = {"5 out of 5", "5 из 5-ти"},
     .condition = {"Complete all the quests#in the damned rock",
                   "Выполнить все задания на#проклятой скале"}},
    {.id = achiv_five_dark_forest, .title = {"5 out of 5", "5 из 5-ти"},
     .condition = {"Complete all the quests#in the dark forest", "Выполнить все задания в#темном лесу"}},
    {.id = achiv_five_grim_castle, .title = {"5 out of 5", "5 из 5-ти"},
     .condition = {"Complete all the quests#in the grim castle", "Выполнить все задания в#мрачном замке"}},
    {.id = achiv_loser, .title = {"Loser", "Неудачник"},
     .condition = {"Die 10 times", "Погибнуть 10 раз"}},
    {.id = achiv_wiseacre, .title = {"Wiseacre", "Умник"},
     .condition = {"Explore 6 skills", "Изучить 6 навыков"}},
    {.id = achiv_circle_heroes, .title = {"Circle heroes", "Круг героев"},
     .condition = {"Play for each character", "Поиграть за каждого персонажа"}},
    {.id = achiv_rara_avis, .title = {"Rara avis", "Диковинка"},
     .condition = {"Kill rare monster", "Победить редкого монстра"}},
    {.id = achiv_newcomer, .title = {"Newcomer", "Новичок"},
     .condition = {"Find the dragon on \"Easy\"", "Найти дракона на#сложности \"Легко\""}},
    {.id = achiv_master, .title = {"Master", "Мастер"},
     .condition = {"Find the dragon on \"Medium\"", "Найти дракона на#сложности \"Средне\""}},
    {.id = achiv_expert, .title = {"Expert", "Эксперт"},
     .condition = {"Find the dragon on \"Hard\"", "Найти дракона на#сложности \"Сложно\""}},
    {.id = achiv_collector, .title = {"Collector", "Коллекционер"},
     .condition = {"Collect all the items", "Собрать все предметы"}},
}};
// clang-format on
static_assert(std::ranges::is_sorted(table, {}, &achievement_row::id));

}  // namespace

// Numbers start at 1 and the array at 0, hence the step down: 1 reads index 0, the first row, and
// 4 reads index 3, "Great thief". The row's own id is not compared with `which`, so the match
// rests on the table's order. Zero wraps to a huge index, and `at` throws `std::out_of_range` for
// it as for a number past the end. The reference points into a constant table that lasts as long
// as the program, so callers may keep it, and the scroll can ask again at every draw at the cost
// of one indexed read.
const achievement_row& row_of(achievement which) { return table.at(which - 1); }

}  // namespace mirefall
