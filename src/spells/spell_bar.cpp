/*
 * Lays out the spell buttons from the hero's slots, and turns a press into an armed spell. A press
 * only writes the spell and its price to the hero; no mana is taken here. Each button compares its
 * own spell with the hero's armed one, so arming another puts out the first without the buttons
 * knowing of each other. A table of habits, looked up by class, steers both the press and the
 * drawing.
 */
#include "spells/spell_bar.h"

#include "core/message.h"
#include "core/spell_table.h"
#include "hero/hud.h"
#include "hero/player.h"
#include "hero/status.h"
#include "media/sounds.h"

namespace mirefall {
namespace {

constexpr phrase not_enough_mana{"Not enough mana.", "Недостаточно маны."};

/// From the corner of the bottom bar.
constexpr vec2 first_button{4, 54};
constexpr vec2 button_pitch{78, 0};

struct button_habits {
  const sprite_sheet* icons = nullptr;
  bool second_tap_disarms = false;
  bool waits_for_turn = false;
  bool barred_during_escort = true;  ///< Shows the sign then. It refuses either way.
};

// Looked up by the hero's class number, counted from 1, so the rows must keep the order of the
// classes. A field that a row leaves out keeps the default above.
constexpr one_based<button_habits, class_count> habits{{{
    {.icons = &sprite::vor_spell},
    {.icons = &sprite::mag_spell, .second_tap_disarms = true, .waits_for_turn = true},
    {.icons = &sprite::voin_spell},
    {.icons = &sprite::paladin_spell, .second_tap_disarms = true},
    {.icons = &sprite::necromant_spell, .barred_during_escort = false},
    {.icons = &sprite::demonessa_spell},
}}};

}  // namespace

void build_spell_bar(game_world& stage) {
  stage.destroy_all<spell_button>();
  for (int k = 1; k <= spell_slots; ++k) {
    const spell_id spell = stage.global.spell_in(k);
    if (spell == no_spell) continue;
    // The place follows the slot's number, so an empty slot leaves a gap: slot 3 stands 156 to the
    // right of slot 1 even if slot 2 is empty.
    const vec2 place = bottom_bar_box.corner() + first_button + button_pitch * (k - 1);
    stage.spawn<spell_button>(place, spell, stage.global.spells[k].spellcena);
  }
}

void spell_button::on_create() {
  pin_to_view();
  depth = layer::bar_controls;
  picture = habits[global().char_].icons;
  // The sheet's frames count from 0, so number 1 shows frame 0.
  frame = number_of(type) - 1;
}

bool spell_button::ends_body() const {
  const priziv_body body = hero().priziv;
  return (body == body_skeleton && type == necromant_summon_skeleton) ||
         (body == body_ghost && type == necromant_summon_ghost) ||
         (body == body_puppet && type == demonessa_puppet);
}

bool spell_button::usable() const { return hero().in_own_body() || ends_body(); }

void spell_button::on_press() {
  if (!usable() || row_of(type).passive()) return;
  player& caster = hero();
  const button_habits& habit = habits[global().char_];
  // This comes before the tests for a window and for the turn, so a second tap can disarm the
  // spell even when arming it would be refused.
  if (habit.second_tap_disarms && caster.spell == type) {
    caster.spell = no_spell;
    return;
  }
  // The turn matters only in a fight, and only to a class that waits for it.
  if (stage().modal() || (habit.waits_for_turn && caster.boy && caster.hod != hod_hero)) return;

  play(sound::click);
  if (global().mana < cena && !ends_body()) {
    message::tell(stage(), not_enough_mana);
    return;
  }
  caster.spell = type;
  // The price is fixed at the press: with the status a spell of 10 is armed at 20, and stays so if
  // the status then ends.
  caster.spellcena = has_status(stage(), effect_brain) ? 2 * cena : cena;
  pressed_ = true;
}

void spell_button::on_draw(canvas& out) const {
  level_entity::on_draw(out);
  if (pressed_ && hero().spell == type) out.sprite(sprite::spell_effect, 0, pos);
  // In body_zabluda the sign is left out for a class whose row says so; in other bodies it shows
  // on every button that can't be used.
  if (!usable() && (hero().priziv != body_zabluda || habits[global().char_].barred_during_escort)) {
    out.sprite(sprite::worldmap_point, 0, bounds().centre());
  }
}

}  // namespace mirefall
