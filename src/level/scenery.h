// The maze itself: walls, floor, and what is only there to be seen.
#pragma once

#include "level/level_entity.h"

namespace mirefall {

class wall final : public blocker {
 public:
  std::string_view kind() const override { return "wall"; }

  /// Takes the frame that joins it to the walls now beside it.
  void fit();

 private:
  struct timer {
    enum { decorate };
  };

  void on_create() override;
  void on_timer(int /*timer*/) override;
  void on_step() override;
  void on_outside_view() override;
  /// Walls stand from the build on and no path leads into one, so unlike other blockers they need not watch
  /// for the hero.
  void on_collisions() override {}
  void on_destroy() override;

  handle<entity> ornament_;
};

/// Unlike all else in a level, it is created at its tile's top-left corner.
class floor_tile final : public level_entity {
 public:
  bool st = false;  ///< Archers have shot at the hero during his stay on it.

  std::string_view kind() const override { return "path"; }

 private:
  enum class trail { untouched, trodden, trap_laid };

  void on_create() override;
  void on_step() override;
  void on_outside_view() override { sleep_out_of_view(); }
  void on_draw(canvas& out) const override;

  void lay_trail(bool under_hero);

  trail trail_ = trail::untouched;
};

/// The ground that shows between the forest's trees.
class forest_background final : public game_entity {
 public:
  forest_background() { depth = layer::background; }
  std::string_view kind() const override { return "background"; }

 private:
  void on_draw(canvas& out) const override;
};

}  // namespace mirefall
