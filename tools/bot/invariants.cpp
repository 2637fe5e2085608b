/*
 * Tests the game's state against a table of rules and puts the first failure into words. Each rule
 * is a function that takes the stage and returns whether it holds; broken_invariant() goes through
 * them in the table's order, so an earlier failure hides a later one. unreadable_slot() stands
 * apart from the table: it loads freshly written save slots again.
 */
#include "bot/invariants.h"

#include <algorithm>
#include <array>

#include "catalogue/catalogue.h"
#include "core/depths.h"
#include "core/saved_files.h"
#include "core/spell_table.h"
#include "core/window.h"
#include "dungeon/bochka.h"
#include "dungeon/luck.h"
#include "enemies/enemy.h"
#include "hero/effect_bolvan.h"
#include "hero/player.h"
#include "level/maze_ctrl.h"
#include "level/scenery.h"
#include "spells/lasting_spells.h"

namespace mirefall {
namespace {

// The ring is tested first, so wall_at() is not asked about a place outside it.
bool hero_on_floor(game_world& stage) {
  const vec2 place = hero_of(stage).pos;
  return tile::at(place).inside_ring() && !level_of(stage).wall_at(place);
}

// There is one overlay at most. While a window is open the overlay stands just behind the frontmost; once
// the last has closed, it may only fade away.
bool overlay_has_window(game_world& stage) {
  const int overlays = stage.count<window_overlay>();
  const auto* overlay = stage.first<window_overlay>();
  if (overlays > 1) return false;
  if (!stage.exists<window>()) return overlay == nullptr || overlay->fading();
  if (overlay == nullptr) return false;
  const window* front = frontmost_window(stage);
  // An open window with no frontmost one passes; otherwise the depths must differ by exactly
  // layer::window_lead.
  return front == nullptr || overlay->depth == front->depth + layer::window_lead;
}

// Once the level is done, those that are left only wait to be seen, and go.
bool monsters_counted(game_world& stage) {
  const int counted = level_of(stage).enemycol;
  // A negative count switches the comparison off in any scene, a count of 0 only in a challenge.
  if (counted < 0 || (counted == 0 && stage.in_scene(scene::challenge))) return true;
  // These are counted in enemycol without being enemies on the stage. Three enemies, one
  // bochka_quest and one black_hole need a count of 5, and a hero in a puppet's body adds one
  // more.
  const int hidden = stage.all_with_sleepers<bochka_quest>().count() + stage.count<black_hole>() +
                     (hero_of(stage).priziv == body_puppet ? 1 : 0);
  return counted == stage.all_with_sleepers<enemy>().count() + hidden;
}

// Builds the expected map afresh from the walls and whatever stands on the level, sleepers
// included, and compares it with the path grid both ways: a tile wrongly blocked fails as surely
// as one wrongly free. Tiles outside the ring are not compared.
bool grid_matches_level(game_world& stage) {
  const maze_ctrl& level = level_of(stage);
  const luck* hatch = stage.first<luck>();
  wall_map taken = level.walls;
  // An enemy takes up its home() tile, which need not be where it is drawn; the figures and
  // objects below go by their pos.
  for (const enemy& foe : stage.all_with_sleepers<enemy>()) taken.set(foe.home(), true);
  for (const entity& figure : stage.all_with_sleepers<effect_bolvan>()) taken.set(figure.pos, true);
  for (const entity& object : stage.all_with_sleepers<dungeon_object>()) {
    // The hatch alone among the dungeon objects does not block its tile.
    if (&object != hatch) taken.set(object.pos, true);
  }
  return std::ranges::all_of(
      every_tile, [&](tile at) { return !at.inside_ring() || level.grid.blocked(at.centre()) == taken[at]; });
}

bool sums_match_worn_items(game_world& stage) { return stage.global.sums_are_earned(); }

/// Whether the test holds for all that the bag and the quick slots hold.
template <class Test>
bool all_carried(const global_controll& hero, Test holds) {
  // Cells and slots are numbered from 1, and the search ends at the first stack that fails.
  for (int cell = 1; cell <= bag_cells; ++cell) {
    if (!holds(hero.items[place::bag(cell)])) return false;
  }
  for (int slot = 1; slot <= quick_slots; ++slot) {
    if (!holds(hero.items[place::quick(slot)])) return false;
  }
  return true;
}

// Health and mana are no counts: a blow may take them below 0 until the controller's next step.
bool no_negative_count(game_world& stage) {
  const global_controll& hero = stage.global;
  // A stack that is not empty but has a count of 0 passes here; no_empty_pile() deals with that.
  if (!all_carried(hero, [](const item_stack& stack) { return stack.empty() || stack.count >= 0; }))
    return false;
  for (int slot = 1; slot <= spell_slots; ++slot) {
    const spell_slot& known = hero.spells[slot];
    // A level below 0 is allowed in one case: paladin_resurrection marked with resurrection_spent.
    // The same mark on another spell breaks the rule.
    const bool spent = hero.spell_in(slot) == paladin_resurrection && known.spelllevel == resurrection_spent;
    if (known.spellcena < 0 || (known.spelllevel < 0 && !spent)) return false;
  }
  for (int dungeon = 1; dungeon <= dungeon_count; ++dungeon) {
    if (hero.kills[dungeon] < 0) return false;
  }
  for (int of = 1; of <= class_count; ++of) {
    if (hero.lv[of] < 0) return false;
  }
  return std::ranges::all_of(std::to_array({hero.gold, hero.key, hero.point, hero.level, hero.killer,
                                            hero.death, hero.buy_itm, hero.win_pirat}),
                             [](int count) { return count >= 0; }) &&
         hero.ex >= 0 && hero.exup >= 0 && hero.maxhp >= 0 && hero.maxmana >= 0;
}

/// A potion or a material whose last unit is spent leaves its place empty.
bool no_empty_pile(game_world& stage) {
  // Types that do not pile up pass whatever their count is.
  return all_carried(stage.global, [](const item_stack& stack) {
    return stack.empty() || !piles_up(stack.type) || stack.count > 0;
  });
}

// With of_a_level set, the rule is asked only in a dungeon. A new rule that needs the hero or the
// level must set it, as it is false by default.
struct invariant {
  bool (*holds)(game_world&);
  std::string_view if_broken;
  bool of_a_level = false;
};

constexpr auto invariants = std::to_array<invariant>({
    {hero_on_floor, "the hero is off the floor", true},
    {monsters_counted, "the count of monsters does not match the level", true},
    {grid_matches_level, "the path grid does not match the level", true},
    {overlay_has_window, "the overlay and the windows have parted"},
    {sums_match_worn_items, "the bonus sums do not match the worn items"},
    {no_negative_count, "a count is negative"},
    {no_empty_pile, "a pile of nothing stays in its place"},
});

}  // namespace

std::optional<std::string_view> broken_invariant(game_world& stage) {
  for (const invariant& rule : invariants) {
    // The scene is checked before the rule is called, because the level's rules go straight to the
    // hero or the level controller.
    if ((!rule.of_a_level || stage.in_dungeon()) && !rule.holds(stage)) return rule.if_broken;
  }
  return std::nullopt;
}

std::optional<std::string> unreadable_slot(game_world& stage, slot_watch& files) {
  for (const slot_watch::written_slot& slot : files.take_written()) {
    // The storage holds this one slot and nothing else, so no other file can make up for what its
    // bytes lack. The first failure returns at once and leaves the rest of the batch unread.
    memory_storage alone;
    alone.files[saved_files::slot_name(slot.of)] = slot.bytes;
    if (!saved_files(alone, stage.global).read_slot(slot.of))
      return "the slot just written for class " + std::to_string(slot.of) + " would not load";
  }
  return std::nullopt;
}

}  // namespace mirefall
