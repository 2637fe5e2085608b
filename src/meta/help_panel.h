#pragma once

#include "core/game_entity.h"

namespace mirefall {

/// A hint: a label with a bouncing arrow that points at one control. It blocks nothing but the walking taps
/// of its first half second.
class help_panel final : public game_entity {
 public:
  /// Shows the hint unless it has been shown, or is one that waits until no other is up.
  static void show(game_world& stage, hint_kind kind);

  explicit help_panel(hint_kind kind) : hint_(kind) {}

  std::string_view kind() const override { return "help_panel"; }

  hint_kind hint() const { return hint_; }

 private:
  void on_create() override;
  /// Reached only in a level that was kept for a challenge.
  void on_scene_start() override { destroy(); }
  void on_step() override;
  void on_draw(canvas& out) const override;

  hint_kind hint_;
  double bounce_ = 0;
};

}  // namespace mirefall
