#pragma once

#include "level/level_entity.h"

namespace mirefall {

/// Puts a button for each filled spell slot on the bottom bar, in place of any that are there.
void build_spell_bar(game_world& stage);

/// Arms its spell for the next tap. The classes' buttons differ by a row of habits.
class spell_button final : public level_entity {
 public:
  const spell_id type;
  const int cena;  ///< Its price in mana.

  spell_button(spell_id spell, int price) : type(spell), cena(price) {}

  std::string_view kind() const override { return picture->name; }

 private:
  void on_create() override;
  void on_press() override;
  void on_draw(canvas& out) const override;

  /// Whether its spell made the body that is played, and so can end it, at no cost.
  bool ends_body() const;
  bool usable() const;

  bool pressed_ = false;  ///< Only a button that has armed its spell lights up while it is armed.
};

}  // namespace mirefall
