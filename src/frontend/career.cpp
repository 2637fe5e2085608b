/*
 * Swaps one hero for another and carries over by hand the few values that must outlive the swap.
 * Each swap replaces the whole controller, so what is to survive is copied first and written back
 * afterwards. Starting a run ends with the doors closing.
 */
#include "frontend/career.h"

#include <algorithm>

#include "core/class_template.h"

namespace mirefall {
namespace {

/// Deletes the hero's slot and makes a new hero of his class, without a legacy.
void replace_hero(game_world& stage) {
  const hero_class of = stage.global.char_;
  stage.saves.delete_slot(of);
  stage.replace_controller();
  apply_class_template(stage.global, of);
}

void record_level(game_world& stage, int level) {
  stage.global.lv[stage.global.char_] = level;
  stage.saves.write_progress(progress_part::recorded_levels);
}

}  // namespace

void pick_hero(game_world& stage, hero_class of) {
  stage.replace_controller();
  hero_record& hero = stage.global;
  if (const auto saved = stage.saves.read_slot(of)) {
    hero = *saved;
    stage.global.debug = true;
  } else {
    apply_class_template(hero, of);
    accumulation::of_level(stage.global.lv[of]).grant(hero);
  }
}

void start_class_afresh(game_world& stage) {
  replace_hero(stage);
  record_level(stage, 0);
}

void start_run(game_world& stage) {
  stage.global.dungeongame = stage.global.dg;
  trim_start_kit(stage.global);
  stage.close_doors();
}

void start_run_anew(game_world& stage, difficulty_level difficulty) {
  // Copied out because replace_hero renews the controller. It must be back before start_run, which
  // reads dg.
  const dungeon_number chosen = stage.global.dg;
  replace_hero(stage);
  stage.global.dg = chosen;
  stage.global.difficulty = difficulty;
  start_run(stage);
}

void end_run(game_world& stage) {
  global_controll& global = stage.global;
  const difficulty_level difficulty = global.difficulty;
  if (difficulty == easy) return;
  // Has to come before the swap, which renews the level. The record never falls: 7 on record and a
  // hero of level 5 leave 7.
  record_level(stage, std::max(global.lv[global.char_], global.level));
  replace_hero(stage);
  global.difficulty = difficulty;
}

}  // namespace mirefall
