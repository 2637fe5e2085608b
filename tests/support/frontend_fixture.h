// Finds its way through the scenes outside the dungeon as a player would: by taps alone.
#pragma once

#include "core/message.h"
#include "frontend/difficulty_panel.h"
#include "frontend/dungeon_panel.h"
#include "frontend/hero_ring.h"
#include "frontend/hero_window.h"
#include "support/fixture.h"

namespace mirefall {

class frontend_test : public game_test {
 protected:
  /// Returns the frames that it took.
  int wait_for(scene awaited);

  icon& icon_of(hero_class of);
  /// In hero selection, up to the grown window.
  void pick(hero_class of);
  /// From the menu, through the story and hero selection.
  void go_to_map(hero_class of);

  /// On the world map, up to the grown panel.
  dunginfo& open_panel(dungeon_number dungeon);
  difficulty_panel& open_difficulty(dungeon_number dungeon);
  /// Taps a button of the difficulty panel and waits for it to act.
  void operate(const zone& control);
  /// From the world map into a level whose doors have gone.
  void begin_run(dungeon_number dungeon, difficulty_level difficulty);
  void wait_for_level();
};

}  // namespace mirefall
