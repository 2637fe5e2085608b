// What ails or strengthens the hero for a number of kills.
#pragma once

#include "level/level_entity.h"

namespace mirefall {

enum status_kind {
  effect_poison,
  effect_fire,
  effect_blood,
  effect_brain,     ///< Spells cost double.
  effect_perelom,   ///< A fracture: he can hold no weapon.
  effect_balance,   ///< Strikes take mana as well.
  effect_slepota,   ///< Blindness.
  effect_illuzia,   ///< Monsters are not what they seem.
  effect_proklyat,  ///< A curse.
  effect_strengh,   ///< The four potion buffs.
  effect_durabil,
  effect_agil,
  effect_resist,
};

/// A running status, which floats over the hero's head. There is at most one of a kind.
class effect final : public level_entity {
 public:
  /// The frame of its picture that stands for it on the bottom bar.
  static constexpr int icon_frame = 1;

  const status_kind which;
  int step;  ///< Kills left.

  /// Only for `give_status`.
  effect(status_kind of, int kills) : which(of), step(kills) {}

  std::string_view kind() const override;
  std::string_view description() const;

 private:
  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_destroy() override;

  void take_place();
};

bool has_status(game_world& stage, status_kind kind);
/// Starts a status, with its change to the characteristics, unless one of the kind runs; true if it did.
bool give_status(game_world& stage, status_kind kind, int kills);
void end_status(game_world& stage, status_kind kind);
void end_potion_buff(game_world& stage);
void end_all_statuses(game_world& stage);

/// Halves the changeable characteristics for a number of kills, unless he is weak already.
void weaken_hero(game_world& stage, int kills);

/// Takes every temporary change off, and applies afresh those whose cause still runs.
void rebuild_temporary_changes(game_world& stage);

}  // namespace mirefall
