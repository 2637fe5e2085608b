/*
 * Holds what the guide says, in English and Russian, as one constant table from which a chain's
 * lessons are handed out without copying. Each row names its chain and step and carries both
 * texts, with '#' where a line breaks. The rows of a chain stand together, and their order is the
 * order of telling, since `guid` shows the front of the span it gets and drops it when the next
 * button has been pressed. The check below the table stops the build if the chains are out of
 * order, because the lookup depends on that; the order of steps within a chain it does not test.
 */
#include "meta/lessons.h"

#include <algorithm>
#include <array>

namespace mirefall {
namespace {

// clang-format off
constexpr auto table = std::to_array<lesson>({
    {chain_world_map, step_hello,
     {"Well met, traveler! I am Ilva.#I have led many a hero through#"
      "these mires, and some of them even#came back. Stay close, and I will#"
      "show you how it is done.",
      "Здравствуй, путник! Я Ильва.#Я провела через эти топи немало#"
      "героев, и кое-кто даже вернулся.#Держись рядом, и я научу тебя#"
      "всему, что знаю."}},
    {chain_world_map, step_choose_place,
     {"This is the map of our lands.#Three dungeons lie before you: the#"
      "Damned Rock, the Dark Forest and#the Grim Castle. Choose where your#"
      "road begins.",
      "Это карта наших земель.#Перед тобой три подземелья:#"
      "Проклятая скала, Тёмный лес#и Мрачный замок. Выбирай,#"
      "откуда начать свой путь."}},
    {chain_world_map, step_press_region,
     {"Tap a region to learn what awaits#you there. Looking costs nothing:#"
      "you can always come back to the map.",
      "Коснись любой области, чтобы узнать,#что тебя там ждёт. За погляд денег#"
      "не берут: к карте всегда можно#вернуться."}},

    {chain_dungeon_info, step_many_quests,
     {"Every region has five quests, and#each of them pays a reward. Tap a#"
      "quest to see what it asks of you#and what you stand to gain.",
      "В каждой области пять заданий,#и за каждое положена награда.#"
      "Коснись задания, чтобы узнать,#что нужно сделать и что за это дадут."}},
    {chain_dungeon_info, step_unavailable_quests,
     {"Locked quests will open as you grow#stronger. But keep your true goal#"
      "in mind: on the twenty-fifth level#a dragon is waiting.",
      "Закрытые задания откроются, когда#ты наберёшься опыта. Но помни#"
      "о главной цели: на двадцать пятом#уровне тебя ждёт дракон."}},

    {chain_first_level, step_move,
     {"Here we are. Mind your step!#Tap any free patch of floor, and you#"
      "will walk there by the shortest way.",
      "Вот мы и на месте. Гляди под ноги!#Коснись свободной клетки пола,#"
      "и ты пойдёшь к ней кратчайшим путём."}},
    {chain_first_level, step_keep_clicking,
     {"Everything here answers to a touch.#Tap a chest to open it, or loot to#"
      "pick it up. Stand beside a merchant#and tap to trade, or beside a monster#"
      "and tap to strike.",
      "Здесь всё решает касание. Так#открывают сундуки и подбирают#"
      "добычу. Чтобы торговать с купцом#или ударить врага, встань рядом#"
      "и коснись его."}},
    {chain_first_level, step_fight_advice,
     {"Monsters keep to their posts,#but step beside one and it strikes#"
      "first. Keep an eye on your health,#and try to face them one at a time.",
      "Монстры ждут на месте, но стоит#встать рядом — и они ударят первыми.#"
      "Следи за здоровьем и старайся#драться с ними поодиночке."}},
    {chain_first_level, step_six_cells,
     {"The six cells on the bar below hold#your skills. You know one already;#"
      "the others will fill as you learn.",
      "Шесть ячеек на нижней панели хранят#твои навыки. Один у тебя уже есть,#"
      "остальные появятся, когда ты#их изучишь."}},
    {chain_first_level, step_choose_skill,
     {"To use a skill, tap it, then tap#its target. The cells within its#"
      "reach light up green. Skills cost#mana, so spend it wisely.",
      "Чтобы применить навык, коснись его,#а затем цели. Доступные клетки#"
      "подсветятся зелёным. Навыки тратят#ману, так что береги её."}},
    {chain_first_level, step_progression,
     {"Your portrait opens the development#chart. There you can improve your#"
      "characteristics and learn new skills.",
      "Твой портрет открывает схему#развития. Там можно улучшить#"
      "характеристики и изучить#новые навыки."}},
    {chain_first_level, step_bag,
     {"The bag button opens your inventory.#All that you find ends up there.#"
      "Look in often: a sword is of little#use at the bottom of a bag.",
      "Кнопка с сумкой открывает инвентарь.#Туда попадают все твои находки.#"
      "Заглядывай почаще: от меча на дне#сумки мало проку."}},
    {chain_first_level, step_compass,
     {"Lost your way? Tap the compass#to unfold the map of this level.",
      "Не знаешь, куда идти? Коснись компаса,#и он покажет карту уровня."}},
    {chain_first_level, step_explore,
     {"That will do for a start. Search#the maze, grow strong and find the#"
      "hatch that leads further down.#Good luck, and come back alive!",
      "Для начала хватит. Исследуй лабиринт,#набирайся сил и ищи люк, ведущий#"
      "вниз. Удачи! Береги себя."}},

    {chain_first_kill, step_victory,
     {"Your first victory! Every monster#you defeat brings experience. Fill#"
      "the bar at the bottom to gain a level#and a skill point with it.",
      "Первая победа! Каждый поверженный#враг приносит опыт. Заполни полосу#"
      "внизу — и получишь новый уровень,#а с ним и очко умений."}},

    {chain_locked_chest, step_key,
     {"This chest is locked. One of the#monsters on this level has the key.#"
      "The keys you carry are counted#on the bar at the bottom.",
      "Этот сундук заперт. Ключ носит#кто-то из монстров на этом уровне.#"
      "Сколько у тебя ключей, видно#на нижней панели."}},

    {chain_level_map, step_level_map,
     {"The map shows the places you have#visited and what you saw there.#"
      "Tap a spot on it, and you will#set off that way.",
      "На карте отмечены пройденные места#и всё, что тебе там встретилось.#"
      "Коснись любой точки, чтобы#отправиться туда."}},

    {chain_inventory, step_drag,
     {"Drag weapons and armor onto their#cells to equip them. Drag potions#"
      "to the quick bar at the top, where#you can reach them in a fight.",
      "Перетащи оружие или броню в нужную#ячейку снаряжения. Зелья клади#"
      "на верхнюю панель: там они будут#под рукой даже в бою."}},
    {chain_inventory, step_bin,
     {"Drag what you do not need to the bin.#But think twice: whatever goes in#"
      "is gone for good, and a merchant#might have paid for it.",
      "Ненужное можно бросить в корзину.#Но подумай дважды: вещь пропадёт#"
      "навсегда, а торговец мог бы#за неё заплатить."}},

    {chain_skill_book, step_skill_book,
     {"This is your skill book. The golden#units are the ones you have learned.#"
      "Tap any unit to read what it gives.",
      "Это твоя книга навыков. Золотом#отмечено то, что уже изучено.#"
      "Коснись любой ячейки, чтобы узнать,#что она даёт."}},
    {chain_skill_book, step_skill_points,
     {"Learning a unit takes a skill point,#and each new level brings you one.#"
      "A learned unit opens its neighbors,#so plan your path ahead.",
      "Ячейка стоит одно очко умений,#а очки дают за новые уровни.#"
      "Изученная ячейка открывает соседние,#так что продумай путь заранее."}},

    {chain_crafting, step_craft,
     {"Here you can make things that no#merchant sells. All it takes is#"
      "components: gather ore, bones and#herbs as you explore.",
      "Здесь создают то, чего не купишь#ни у одного торговца. Нужны лишь#"
      "компоненты: собирай в пути руду,#кости и травы."}},
    {chain_crafting, step_recipe,
     {"Each item's recipe is shown to its#right: two components and how many#"
      "of each. When you have enough,#choose the item and tap Create.",
      "Рецепт указан справа от предмета:#два компонента и их количество.#"
      "Когда всего хватает, выбери предмет#и нажми «Создать»."}},
});
// clang-format on
static_assert(std::ranges::is_sorted(table, {}, &lesson::chain));

}  // namespace

// A new lesson goes among the rows of its own chain, at the place where it is to be told. A chain
// without rows gets an empty span and no error, while `guid` reads the first lesson as soon as it
// is drawn or asked for its type, so a chain that is to be shown needs at least one row. The span
// points into the table, which lasts as long as the program, so a caller may keep it and shorten
// its own copy from the front, as `guid` does.
std::span<const lesson> lessons_of(guide_chain chain) {
  // Both searches are binary and compare only the chain: the first finds the earliest row that is
  // not below `chain`, the second the earliest row above it, and the rows between them are the
  // answer. For `chain_world_map` these are three rows, from `step_hello` to `step_press_region`;
  // for `chain_first_kill` it is `step_victory` alone, so `guid` finishes after a single press.
  // For a chain that the table lacks, both stop at the same row and the span is empty. In an
  // unsorted table they could stop at the wrong place and lose rows.
  return {std::ranges::lower_bound(table, chain, {}, &lesson::chain),
          std::ranges::upper_bound(table, chain, {}, &lesson::chain)};
}

}  // namespace mirefall
