/*
 * Holds the fixed table of challenges and answers three questions about it: what a challenge
 * consists of, at which hero level it is offered, and which ones belong to a dungeon. Ids count
 * from one and run dungeon by dungeon, five to each, so an id alone gives both its row and its
 * place within its dungeon. No row stores its id, which makes the order of the rows part of the
 * contract with `challenge_id`. The table is constant, so the lookups can be made in any order.
 */
#include "dungeon/challenges.h"

#include "enemies/enemy_kinds.h"
#include "media/sprites.h"
#include "platform/one_based.h"

namespace mirefall {
namespace {

// Indexed from zero by a challenge's place within its dungeon, not by its id, so the three
// dungeons share one set of levels. They rise from left to right, in keeping with `challenges_of`,
// which promises its five from the easiest. Should `challenges_per_dungeon` grow, the missing
// entries would silently be zero; should it shrink, the list would no longer compile.
constexpr std::array<int, challenges_per_dungeon> offer_levels{5, 10, 25, 30, 40};

// Shared by the last challenge of each dungeon: the fifth, tenth and fifteenth rows. A change of
// wording here shows in all three.
constexpr phrase titans_title{"Clash of the Titans", "Битва с Титанами"};
// Common to the same three rows. Fields left out keep their defaults: no gold, `locked` false, and
// `shown` as 0, 1, 2, which puts the potions on the left, on the right and on top in the order
// listed. The first row overrides that with 0, 2, 1, so its two `zeliy_hp_big` stand left and
// right and `zeliy_mana_big` on top.
constexpr challenge_prize titans_prize{
    .potions = {zeliy_recovery_hp, zeliy_recovery_mana, zeliy_recovery_full}, .point = 1};

// In the order of `challenge_id`.
// clang-format off
constexpr one_based<challenge_row, challenge_count> challenges{{{
    // The damned rock.
    {.title = {"Hunting for mouse", "Охотник на крыс"},
     .description = {"Rats have overrun the caves,#and every night brings more.#Find their queen and slay her:#the rest will scatter.",
                     "Пещеры кишат крысами.#Убейте их королеву,#и стая разбежится."},
     .portrait = {&sprite::enemy1, 0},
     .prize = {.potions = {zeliy_hp_big, zeliy_mana_big, zeliy_hp_big}, .gold = 20, .shown = {0, 2, 1}},
     .build = {.monsters = 30},
     .kinds = {0, 1}, .target = kind_rat_queen,
     .goal = challenge_goal::kill_all},

    {.title = {"In search of treasures", "Поиск сокровищ"},
     .description = {"Three chests lie in a mine#that is about to cave in.#Open them while there's time.",
                     "Шахта вот-вот обрушится.#Успейте вынести клад#из трёх сундуков."},
     .portrait = {&sprite::enemy1, 5},
     .prize = {.potions = {zeliy_healing_salve, zeliy_magic_salve, zeliy_cold_bottle}, .gold = 30},
     .build = {.chests = 3, .monsters = 25},
     .kinds = {4},
     .goal = challenge_goal::find_treasures,
     .twist = challenge_twist::countdown},

    {.title = {"Lastminute the heels", "Горящие пятки"},
     .description = {"The floor burns behind you.#Win three keys from the#monsters and open the chest.",
                     "Пол горит у вас за спиной.#Отбейте у чудовищ три#ключа и отоприте сундук."},
     .portrait = {&sprite::enemy1, 9},
     .prize = {.potions = {zeliy_vivacity, zeliy_flame_bottle, zeliy_flame_bottle}, .locked = true},
     .build = {.monsters = 15, .locked_prize = true, .carriers = 3},
     .kinds = {9},
     .goal = challenge_goal::unlock_prize,
     .twist = challenge_twist::trail_of_traps},

    {.title = {"Elemental stones", "Камни стихий"},
     .description = {"The elements are raging. Find#three crystals in the chests#and set each in its altar.",
                     "Стихии бушуют. Найдите#в сундуках три кристалла#и верните их на алтари."},
     .portrait = {&sprite::enemy1, 17},
     .prize = {.potions = {zeliy_lightning_bottle, zeliy_lightning_bottle, zeliy_invisibility}, .point = 1},
     .build = {.chests = {8, 10}, .monsters = 20, .sockets = 3},
     .kinds = {17, 19, 20},
     .goal = challenge_goal::set_crystals},

    {.title = titans_title,
     .description = {"Two titans have woken, and#the mountain shakes. Slay#them and all who serve them.",
                     "Два титана сотрясают гору.#Сразите обоих и всех,#кто им служит."},
     .portrait = {&sprite::boss, 1},
     .prize = titans_prize,
     .build = {.bosses = 2},
     .kinds = {0},
     .goal = challenge_goal::kill_all},

    // The dark forest.
    {.title = {"Gardener", "Садовник"},
     .description = {"Three keys to a chest lie#lost in the bushes. Hack#away, but mind what bites.",
                     "Три ключа от сундука#потеряны в кустах. Ищите,#но берегите пальцы."},
     .portrait = {&sprite::enemy1, 28},
     .prize = {.potions = {zeliy_hp_big, zeliy_mana_big, zeliy_hp_big}, .locked = true},
     .build = {.barrels = 3, .quest_barrels = 10, .locked_prize = true},
     .kinds = {27, 28, 29},
     .goal = challenge_goal::unlock_prize},

    {.title = {"Power of illusion", "Под властью иллюзий"},
     .description = {"In this grove nothing is what#it seems. Kill every monster#to break the spell.",
                     "Эта роща полна видений.#Убейте всех чудовищ,#чтобы развеять морок."},
     .portrait = {&sprite::enemy1, 27},
     .prize = {.potions = {zeliy_healing_salve, zeliy_magic_salve, zeliy_flame_bottle}, .gold = 30},
     .build = {.monsters = 8},
     .kinds = {30, 32, 33, 35},
     .goal = challenge_goal::kill_all,
     .twist = challenge_twist::illusion},

    {.title = {"Annoying fairy", "Назойливые феи"},
     .description = {"Fairies have stolen three#crystals. Catch the thieves#and take the stones back.",
                     "Феи стащили три кристалла.#Поймайте воровок#и верните камни."},
     .portrait = {&sprite::enemy1, 38},
     .prize = {.potions = {zeliy_purification, zeliy_purification, zeliy_recovery_mana}, .point = 1},
     .build = {.monsters = 20, .carriers = 3},
     .kinds = {38, 39},
     .goal = challenge_goal::find_crystals},

    {.title = {"Strayed", "Заблудившиеся"},
     .description = {"Three girls are lost in a wood#full of ambushes. Lead each#of them to the hatch alive.",
                     "Три девушки заблудились,#а в лесу засады. Доведите#их до люка живыми."},
     .portrait = {&sprite::enemy1, 45},
     .prize = {.potions = {zeliy_lightning_bottle, zeliy_lightning_bottle, zeliy_recovery_hp}, .gold = 30},
     .build = {.monsters = {5, 8}, .lost_ones = 3, .ambush_spots = 7},
     .kinds = {45, 46},
     .goal = challenge_goal::lead_out_lost_ones},

    {.title = titans_title,
     .description = {"Two titans have seized the#ancient forest. Slay them#and all who serve them.",
                     "Два титана захватили лес.#Сразите обоих и всех,#кто им служит."},
     .portrait = {&sprite::boss, 6},
     .prize = titans_prize,
     .build = {.bosses = 2},
     .kinds = {0},
     .goal = challenge_goal::kill_all},

    // The grim castle.
    {.title = {"Treasures of the dead", "Сокровища мертвых"},
     .description = {"Three barrels in this cellar#hide treasure. In the others#its owners lie in wait.",
                     "В трёх бочках спрятаны#сокровища. В остальных#ждут их хозяева."},
     .portrait = {&sprite::enemy1, 56},
     .prize = {.potions = {zeliy_hp_big, zeliy_mana_big, zeliy_strength}, .gold = 20},
     .build = {.barrels = 3, .quest_barrels = 12},
     .kinds = {55, 56},
     .goal = challenge_goal::find_treasures},

    {.title = {"Catching jumpers", "Ловля прыгунов"},
     .description = {"Six jumpers have broken loose#in the castle. Kill them all#before the time runs out.",
                     "Шесть прыгунов вырвались#на волю. Перебейте их,#пока не вышло время."},
     .portrait = {&sprite::enemy1, 60},
     .prize = {.potions = {zeliy_healing_salve, zeliy_magic_salve, zeliy_vivacity}, .gold = 20},
     .build = {.monsters = 6},
     .kinds = {60},
     .goal = challenge_goal::kill_all,
     .twist = challenge_twist::countdown},

    {.title = {"Secrets of immortality", "Секрет бессмертия"},
     .description = {"The lords of this castle owe#their long lives to three#chalices. Drain every one.",
                     "Хозяева замка черпают#вечную жизнь из трёх чаш.#Осушите их до дна."},
     .portrait = {&sprite::enemy1, 63},
     .prize = {.potions = {zeliy_purification, zeliy_invisibility, zeliy_purification}, .gold = 30},
     .build = {.monsters = {25, 30}, .chalices = 3},
     .kinds = {63},
     .goal = challenge_goal::drink_chalices},

    {.title = {"The last airbender", "Повелитель стихий"},
     .description = {"The lord of the elements has#raised an army. Strike him#down, and it falls with him.",
                     "Повелитель стихий собрал#войско. Сразите его,#и оно падёт вместе с ним."},
     .portrait = {&sprite::enemy1, 88},
     .prize = {.potions = {zeliy_flame_bottle, zeliy_cold_bottle, zeliy_poison_bottle}, .point = 1},
     .build = {.monsters = {15, 20}},
     .kinds = {70, 72, 73}, .target = kind_elemental_lord,
     .goal = challenge_goal::kill_all},

    {.title = titans_title,
     .description = {"Two titans hold the throne#room. Slay them and all#who serve them.",
                     "Два титана заняли тронный#зал. Сразите обоих и всех,#кто им служит."},
     .portrait = {&sprite::boss, 11},
     .prize = titans_prize,
     .build = {.bosses = 2},
     .kinds = {0},
     .goal = challenge_goal::kill_all},
}}};
// clang-format on

}  // namespace

// Id 6, for example, gives the Gardener, the first row of the dark forest. A row inserted or moved
// without the same change in `challenge_id` would give other challenges the wrong title, goal and
// prize. The reference is to a constant with static storage, so it stays valid for the whole run.
const challenge_row& row_of(challenge_id challenge) { return challenges[challenge]; }

// Turns the one-based id into a place from 0 to 4; the remainder drops the dungeon. Id 1 gives 0
// and so level 5, and id 13 gives 12 % 5 = 2 and so level 25. Without the subtraction the fifth of
// a dungeon would wrap round to the first entry and be offered at level 5.
int offer_level(challenge_id challenge) { return offer_levels.at((challenge - 1) % challenges_per_dungeon); }

// Works out the ids by arithmetic, without looking at the table, so it relies on each dungeon
// having five consecutive ids. The dungeon is not checked and must be from 1 to 3: a fourth would
// yield ids 16 to 20, which have no rows.
std::array<challenge_id, challenges_per_dungeon> challenges_of(dungeon_number dungeon) {
  std::array<challenge_id, challenges_per_dungeon> five{};
  // One less than the dungeon's first id, since the loop adds one before each use: dungeon 2
  // starts from 5 and yields 6 to 10.
  int next = (dungeon - 1) * challenges_per_dungeon;
  for (challenge_id& challenge : five) challenge = static_cast<challenge_id>(++next);
  return five;
}

}  // namespace mirefall
