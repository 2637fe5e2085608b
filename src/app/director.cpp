// The calls that go up the house.

#include "app/game.h"
#include "dungeon/banners.h"
#include "frontend/doors.h"
#include "hero/player.h"
#include "level/maze_ctrl.h"

namespace mirefall {

void game::hold_hero() {
  if (auto* hero = first<player>()) hero->go = true;
}

void game::stop_hero() {
  if (auto* level = first<maze_ctrl>()) level->stop_hero();
}

void game::free_hero(int after_frames) {
  if (auto* level = first<maze_ctrl>()) level->free_hero(after_frames);
}

void game::open_bag() {}

void game::open_shop(shop& /*merchant*/) {}

void game::lay_out_icons() {}

void game::open_skills() {}

void game::open_crafting(craft_mode /*mode*/) {}

void game::open_cards() {}

void game::open_level_map() {}

void game::open_pause() {}

bool game::is_open(panel which) {
  switch (which) {
    case panel::bag:
      return false;
    case panel::guide:
      return false;
    case panel::achievement:
      return false;
    case panel::doors:
      return exists<perehod_controll>();
    case panel::game_over:
      return exists<game_over>();
  }
  return false;
}

bool game::show_guide(guide_chain /*chain*/) { return false; }

void game::show_hint(hint_kind /*kind*/) {}

std::optional<hint_kind> game::oldest_hint() { return std::nullopt; }

void game::remove_hints() {}

void game::show_achievement(achievement /*won*/) {}

void game::open_doors() { spawn<opening_doors>(perehod_controll::place); }

void game::close_doors() {
  if (!exists<closing_doors>()) spawn<closing_doors>(perehod_controll::place);
}

void game::cancel_closing_doors() { destroy_all<closing_doors>(); }

}  // namespace mirefall
