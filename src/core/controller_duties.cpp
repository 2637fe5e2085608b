#include "core/controller_duties.h"

#include <algorithm>
#include <utility>

namespace mirefall {
namespace {

/// To the coin: a purse that jumps past it earns nothing.
constexpr int rich_mans_gold = 100;

}  // namespace

void controller_duties::on_scene_start() {
  if (const std::optional<scene> next = std::exchange(global().sbr, std::nullopt))
    return stage().go_to(*next);
  if (!stage().in_scene(scene::mazeroom) || stage().scene_resumed()) return;
  // A curse or a weakness may have struck him as the doors closed, and its cause has gone with that level.
  global().drop_temporary_changes();
  stage().open_doors();
  stage().saves.write_slot();
}

void controller_duties::on_step() {
  if (!stage().in_dungeon()) return;
  global_controll& hero = global();
  hero.hp = std::max(std::min(hero.hp, hero.maxhp), 0.0);
  hero.mana = std::max(std::min(hero.mana, hero.maxmana), 0.0);

  if (hero.gold == rich_mans_gold) stage().unlock(achiv_rich_man);
  if (hero.spells[spell_slots].spell != 0) stage().unlock(achiv_wiseacre);
}

void controller_duties::on_back_key() {
  switch (stage().current_scene()) {
    case scene::mazeroom:
      // Only the page of death records a dead hero's level, so it is not to be skipped.
      return stage().go_to(stage().is_open(panel::game_over) ? scene::book2 : scene::menu);
    case scene::map:
      return stage().go_to(scene::charselect);
    case scene::charselect:
      return stage().go_to(scene::menu);
    case scene::menu:
      return stage().end_game();
    default:
      return;
  }
}

}  // namespace mirefall
