#include "bot/menus.h"

#include "bot/bot.h"
#include "frontend/difficulty_panel.h"
#include "frontend/dungeon_panel.h"
#include "frontend/hero_ring.h"
#include "frontend/hero_window.h"
#include "frontend/menu.h"
#include "frontend/story.h"
#include "frontend/world_map.h"

namespace mirefall {
namespace {

/// The longest that a button takes to act.
constexpr int button_delay = 10;

/// A run in progress is never given up.
dungeon_number destination(const bot& me) {
  return me.global.dunge > 1 ? me.global.setting() : me.orders.dungeon;
}

void choose_hero(bot& me) {
  const auto* page = me.stage.first<select_windows>();
  if (page != nullptr && page->grown() && me.global.char_ == me.orders.of)
    return me.finger.tap(*page, select_windows::start_zone);
  const icon* medallion =
      me.stage.all<icon>().find([&](const icon& each) { return each.of == me.orders.of; });
  if (medallion == nullptr || medallion->circling()) return;
  me.finger.tap(*medallion);
  me.finger.wait(frames_per_second);
}

}  // namespace

void head_for_dungeon(bot& me) {
  if (const auto* start = me.stage.first<start_game>(); start != nullptr && start->ready()) {
    me.finger.tap(*start);
  } else if (me.stage.exists<book>()) {
    me.finger.tap({view_width / 2.0, view_height / 2.0});
  } else if (me.stage.in_scene(scene::charselect)) {
    choose_hero(me);
  } else if (me.stage.in_scene(scene::map)) {
    me.finger.tap(worldmap_dungeon::place(destination(me)));
  }
  me.finger.wait(button_delay);
}

void answer(bot& me, const dunginfo& panel) {
  if (!panel.grown()) return me.finger.wait();
  if (me.global.dg != destination(me)) return me.finger.tap(panel, dunginfo::close_zone);
  const challenge_id wanted = me.pending_challenge(me.global.dg);
  if (panel.challengeselect() != no_challenge)
    return me.finger.tap(panel,
                         panel.challengeselect() == wanted ? dunginfo::accept_zone : dunginfo::back_zone);
  me.finger.tap(panel, wanted != no_challenge ? dunginfo::row_zone(wanted) : dunginfo::start_zone);
}

// A run in progress keeps its difficulty, and a panel that opens over it for the run's own dungeon leaves no
// other way on: it is taken as it stands, and the warning answered YES.
void answer(bot& me, const difficulty_panel& panel) {
  const bool run_in_progress = me.global.dunge > 1;
  if (me.global.dg != destination(me)) {
    me.finger.tap(panel, difficulty_panel::back_zone);
  } else if (panel.choice() != me.orders.difficulty && !run_in_progress) {
    me.finger.tap(panel, difficulty_panel::right_arrow_zone);
  } else {
    if (run_in_progress) note(me, way_out::offer);
    return start_as_it_stands(me, panel);
  }
  me.finger.wait(button_delay);
}

void start_as_it_stands(bot& me, const difficulty_panel& panel) {
  me.gives_up_run = me.global.dunge > 1;
  me.finger.tap(panel, difficulty_panel::start_zone);
  me.finger.wait(button_delay);
}

}  // namespace mirefall
