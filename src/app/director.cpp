// The calls that go up the house.

#include "app/game.h"
#include "dungeon/banners.h"
#include "frontend/doors.h"
#include "hero/player.h"
#include "inventory/gui_inv.h"
#include "inventory/item_icons.h"
#include "level/maze_ctrl.h"
#include "meta/achiv_sunduk.h"
#include "meta/guid.h"
#include "meta/help_panel.h"
#include "screens/gui_craft.h"
#include "screens/gui_karti.h"
#include "screens/gui_locationmap.h"
#include "screens/gui_pause.h"
#include "shop/gui_magazin.h"
#include "skills/gui_prokach.h"

namespace mirefall {

// The flag is set on the hero himself, while stop_hero and free_hero go through the level. Where
// the scene has no hero the call does nothing.
void game::hold_hero() {
  if (auto* hero = first<player>()) hero->go = true;
}

// Without a maze_ctrl the request is dropped, and the same holds for free_hero, so both may be
// called from a scene that is no level.
void game::stop_hero() {
  if (auto* level = first<maze_ctrl>()) level->stop_hero();
}

void game::free_hero(int after_frames) {
  if (auto* level = first<maze_ctrl>()) level->free_hero(after_frames);
}

void game::open_bag() { spawn<gui_inv>({}); }

void game::open_shop(shop& merchant) { spawn<gui_magazin>({}, merchant); }

void game::lay_out_icons() { item_icons::lay_out(*this); }

bool game::potion_icon_on_quick_slot(int slot) { return item_icons::potion_on_quick_slot(*this, slot); }

void game::open_skills() { spawn<gui_prokach>({}); }

void game::open_crafting(craft_mode mode) { spawn<gui_craft>({}, mode); }

void game::open_cards() { spawn<gui_karti>({}); }

void game::open_level_map() { spawn<gui_locationmap>({}); }

void game::open_pause() { spawn<gui_pause>({}); }

// The answer comes from which objects exist at this moment, so there is no separate open flag to
// keep in step when a window goes away.
bool game::is_open(panel which) {
  switch (which) {
    case panel::bag:
      return exists<gui_inv>();
    case panel::guide:
      return exists<guid>();
    case panel::achievement:
      // Either object is enough: the panel counts as open while the queue exists, even if no
      // achiv_sunduk does.
      return exists<achiv_sunduk>() || exists<achiv_queue>();
    case panel::doors:
      return exists<perehod_controll>();
    case panel::game_over:
      return exists<game_over>();
  }
  // Reached only by a value that has no case above; a new panel reads as closed until it gets one.
  return false;
}

bool game::show_guide(guide_chain chain) { return guid::show(*this, chain); }

void game::show_hint(hint_kind kind) { help_panel::show(*this, kind); }

std::optional<hint_kind> game::oldest_hint() {
  const auto* oldest = first<help_panel>();
  // With no help_panel there is no hint to name, so the caller must test the optional before using
  // it.
  return oldest != nullptr ? std::optional{oldest->hint()} : std::nullopt;
}

void game::remove_hints() { destroy_all<help_panel>(); }

void game::show_achievement(achievement won) { achiv_queue::add(*this, won); }

void game::open_doors() { spawn<opening_doors>(perehod_controll::place); }

void game::close_doors() {
  // Repeated calls while a closing_doors exists add no second one; open_doors has no such check.
  if (!exists<closing_doors>()) spawn<closing_doors>(perehod_controll::place);
}

void game::cancel_closing_doors() { destroy_all<closing_doors>(); }

}  // namespace mirefall
