#pragma once

#include "app/game.h"

namespace mirefall {

/// A game in a full level of the dark forest, the costliest to draw, with its files in memory.
class arena {
 public:
  explicit arena(hero_class of);

  game& stage() { return stage_; }

  /// Drops the level for a fresh one, as a descent does.
  void next_level() { stage_.enter_scene(static_cast<int>(scene::mazeroom)); }

  /// Waits for the doors, and puts a monster on every free tile beside the hero.
  void surround_hero();
  /// One frame of a fight in which he strikes whenever he may, and nobody dies.
  void fight();
  /// Arms a spell and taps the target with it.
  void cast(spell_id spell, const entity& target);

 private:
  struct staged_game final : game {
    using game::enter_scene;
    using game::game;
  };

  void tap(const entity& target);

  memory_storage files_;
  services host_;
  staged_game stage_{files_, host_, 1};
};

}  // namespace mirefall
