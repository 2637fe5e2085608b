/*
 * Walks the scenes outside the dungeon by taps and frame-by-frame waits. Each helper expects the
 * scene that the one before it leaves behind: go_to_map ends on the world map, where open_panel
 * starts, and begin_run goes on from there through the difficulty panel. The waits go through
 * wait_until, so a scene that does not come fails the test.
 */
#include "support/frontend_fixture.h"

#include "frontend/doors.h"
#include "frontend/menu.h"
#include "frontend/world_map.h"

namespace mirefall {

int frontend_test::wait_for(scene awaited) {
  return wait_until([&] { return stage.in_scene(awaited); });
}

icon& frontend_test::icon_of(hero_class of) {
  const auto find = [&] { return stage.all<icon>().find([&](const icon& each) { return each.of == of; }); };
  wait_until([&] { return find() != nullptr; });
  return *find();
}

void frontend_test::pick(hero_class of) {
  const icon& chosen = icon_of(of);
  // The tap aims at the place the icon has when it is called, so the circling has to end first.
  wait_until([&] { return !chosen.circling(); });
  tap(chosen);
  wait_until([&] { return stage.exists<select_hero_art>(); });
}

void frontend_test::go_to_map(hero_class of) {
  wait_for(scene::menu);
  wait_until([&] { return the<start_game>().ready(); });
  tap(the<start_game>());
  wait_for(scene::book1);
  tap({240, 400});
  wait_for(scene::charselect);
  pick(of);
  tap(the<select_windows>(), select_windows::start_zone);
  EXPECT_EQ(stage.current_scene(), scene::map);
}

dunginfo& frontend_test::open_panel(dungeon_number dungeon) {
  tap(worldmap_dungeon::place(dungeon));
  wait_until([&] { return stage.exists<dunginfo>() && the<dunginfo>().grown(); });
  return the<dunginfo>();
}

difficulty_panel& frontend_test::open_difficulty(dungeon_number dungeon) {
  tap(open_panel(dungeon), dunginfo::start_zone);
  return the<difficulty_panel>();
}

void frontend_test::operate(const zone& control) {
  tap(the<difficulty_panel>(), control);
  wait(4);
}

void frontend_test::begin_run(dungeon_number dungeon, difficulty_level difficulty) {
  const difficulty_panel& panel = open_difficulty(dungeon);
  // The choice is read again after each tap, so a panel that already shows the difficulty gets
  // none.
  for (int turns = 0; turns < hard && panel.choice() != difficulty; ++turns) {
    operate(difficulty_panel::right_arrow_zone);
  }
  operate(difficulty_panel::start_zone);
  wait_for_level();
}

void frontend_test::wait_for_level() {
  // The doors must be seen first: with nothing modal yet, the second wait alone would end at once.
  wait_until([&] { return stage.exists<opening_doors>(); });
  wait_until([&] { return !stage.modal(); });
}

}  // namespace mirefall
