// Casts spells by taps, at monsters whose values the test can reckon with.
#pragma once

#include "core/spell_table.h"
#include "spells/spell_bar.h"
#include "support/level_fixture.h"

namespace mirefall {

class spell_test : public level_test {
 public:
  /// A new hero with 10 in every characteristic, 50 of 100 health, 100 mana and the spell at a level, in a
  /// level whose monsters have 200 health, 8 attack, 10 defence, no resistance and no ability.
  void begin(spell_id spell, const std::vector<std::string_view>& rows, int spell_level = 1,
             challenge_id challenge = no_challenge) {
    new_hero(static_cast<hero_class>((spell - 1) / spells_per_class + 1));
    global.at = global.df = global.en = global.in = global.ag = global.re = 10;
    global.update_maxima();
    global.hp = 50;
    global.mana = 100;
    global.spells[number_of(spell) == 1 ? 1 : 2] = {number_of(spell), row_of(spell).cost_at(spell_level),
                                                    spell_level};
    level(rows, challenge);
    for (enemy& foe : stage.all<enemy>())
      foe.become(1, {.hp = 200, .maxhp = 200, .at = 8, .df = 10, .ex = 1});
    wait(1);
  }

  /// In a fight, waits for the hero's turn.
  void await_turn() {
    wait_until([&] { return !hero().boy || hero().hod == hod_hero; });
  }

  void tap_button(spell_id spell) {
    const auto* button =
        stage.all<spell_button>().find([&](const spell_button& b) { return b.type == spell; });
    if (button == nullptr) throw std::logic_error("the spell has no button");
    tap(*button);
  }

  void cast(spell_id spell, int column, int row) {
    tap_button(spell);
    tap_tile(column, row);
  }

  // For the checks in a table of cases.
  using game_test::global, game_test::stage;
  using level_test::centre, level_test::ctrl, level_test::hero, level_test::monster;
};

}  // namespace mirefall
