#include "bot/invariants.h"

#include <algorithm>

#include "catalogue/catalogue.h"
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

constexpr int armour_per_boss = 10;

bool hero_on_floor(game_world& stage) {
  const vec2 place = hero_of(stage).pos;
  return tile::at(place).inside_ring() && !level_of(stage).wall_at(place);
}

bool overlay_has_window(game_world& stage) {
  const auto* overlay = stage.first<window_overlay>();
  if (stage.exists<window>()) return stage.count<window_overlay>() == 1;
  return overlay == nullptr || overlay->fading();
}

// Once the level is done, those that are left only wait to be seen, and go.
bool monsters_counted(game_world& stage) {
  const int counted = level_of(stage).enemycol;
  if (counted < 0 || (counted == 0 && stage.in_scene(scene::challenge))) return true;
  const int hidden = stage.all_with_sleepers<bochka_quest>().count() + stage.count<black_hole>() +
                     (hero_of(stage).priziv == body_puppet ? 1 : 0);
  return counted == stage.all_with_sleepers<enemy>().count() + hidden;
}

bool grid_matches_level(game_world& stage) {
  const maze_ctrl& level = level_of(stage);
  const luck* hatch = stage.first<luck>();
  wall_map taken = level.walls;
  for (const enemy& foe : stage.all_with_sleepers<enemy>()) taken.set(foe.home(), true);
  for (const entity& figure : stage.all_with_sleepers<effect_bolvan>()) taken.set(figure.pos, true);
  for (const entity& object : stage.all_with_sleepers<dungeon_object>()) {
    if (&object != hatch) taken.set(object.pos, true);
  }
  return std::ranges::all_of(
      every_tile, [&](tile at) { return !at.inside_ring() || level.grid.blocked(at.centre()) == taken[at]; });
}

bool sums_match_worn_items(game_world& stage) {
  const hero_state& hero = stage.global;
  item_bonus rest = hero.items.sums;
  for (int slot = 1; slot <= ekip_slots; ++slot) {
    const item_row* worn = find_item(hero.items[place::ekip(slot)].id());
    if (hero.items.spec[slot] != (worn != nullptr ? worn->special : spec_none)) return false;
    if (worn != nullptr) rest.add(worn->bonus, -1);
  }
  for (const skill_node& node : hero.skills.nodes) {
    if (!node.is_skill() || node.proopen != pro_learned || hero.char_ == no_class) continue;
    const skill_gain& gain = row_of(spell_of(hero.char_, node.spell_number())).gain;
    rest.add({.atk = gain.atk, .brn = gain.brn}, -node.prolevel);
  }
  const int from_bosses = std::exchange(rest.brn, 0);
  return rest == item_bonus{} && from_bosses >= 0 && from_bosses % armour_per_boss == 0;
}

bool no_negative_count(game_world& stage) {
  const global_controll& hero = stage.global;
  const auto sound = [&](place where) { return hero.items[where].empty() || hero.items[where].count >= 0; };
  for (int cell = 1; cell <= bag_cells; ++cell) {
    if (!sound(place::bag(cell))) return false;
  }
  for (int slot = 1; slot <= quick_slots; ++slot) {
    if (!sound(place::quick(slot))) return false;
  }
  return hero.gold >= 0 && hero.key >= 0 && hero.point >= 0 && hero.ex >= 0;
}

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
});

}  // namespace

std::optional<std::string_view> broken_invariant(game_world& stage) {
  for (const invariant& rule : invariants) {
    if ((!rule.of_a_level || stage.in_dungeon()) && !rule.holds(stage)) return rule.if_broken;
  }
  return std::nullopt;
}

}  // namespace mirefall
