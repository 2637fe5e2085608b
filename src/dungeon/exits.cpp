#include "dungeon/exits.h"

#include <algorithm>

#include "hero/status.h"
#include "level/maze_ctrl.h"

namespace mirefall {
namespace {

/// In percent of the whole game.
constexpr double progress_per_level = 1.33;

constexpr one_based<scene, dungeon_count> victory_pages{scene::book3, scene::book4, scene::book5};

/// A scene that ends runs no handlers, so whatever is temporary must come off before.
void shed_temporary_changes(game_world& stage) {
  end_all_statuses(stage);
  stage.global.drop_temporary_changes();
}

void record_progress(global_controll& global) {
  const int sign = sign_number(global.setting());
  if (global.dungeon[sign] == dungeon_done) return;
  global.progress[sign] = std::max(global.progress[sign], progress_per_level * global.dunge);
}

void complete_dungeon(game_world& stage) {
  global_controll& global = stage.global;
  for (dungeon_state& state : global.dungeon) state = std::max(state, dungeon_open);
  global.dungeon[sign_number(global.setting())] = dungeon_done;
  stage.saves.write_progress(progress_part::completion);
  global.dunge = 1;
  stage.go_to(victory_pages[global.setting()]);
}

}  // namespace

void descend(game_world& stage) {
  // He may have fallen since his last step, and his death, which is seen to in his next, comes first.
  if (stage.global.hp <= 0) return;
  record_progress(stage.global);
  stage.saves.write_progress(progress_part::descent);
  shed_temporary_changes(stage);

  if (stage.global.dunge >= levels_per_dungeon) return complete_dungeon(stage);
  ++stage.global.dunge;
  stage.close_doors();
}

void finish_challenge(game_world& stage) {
  if (stage.global.chall[stage.global.challengeselect] != chall_done) return level_of(stage).fail_challenge();
  shed_temporary_changes(stage);
  // The statuses that he came with have waited in the kept level, and go on there.
  const hero_state& entrant = level_of(stage).snapshot.value();
  for (const characteristic which : changeable_characteristics)
    stage.global.change_for_now(which, entrant.temporary(which));
  stage.leave_challenge();
}

}  // namespace mirefall
