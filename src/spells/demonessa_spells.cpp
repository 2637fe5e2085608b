// The demoness's active spells.

#include "core/arithmetic.h"
#include "hero/feedback.h"
#include "hero/status.h"
#include "media/sounds.h"
#include "spells/cast.h"
#include "spells/lasting_spells.h"
#include "spells/missiles.h"
#include "spells/targeting.h"

namespace mirefall {
namespace {

// Pairs a status of the hero with the one that monsters get when it is dispelled. With e_none it
// ends and goes to nobody.
struct ailment {
  status_kind of_hero;
  enemy_status passed_on = e_none;
};

constexpr auto dispelled = std::to_array<ailment>({
    {effect_poison, e_poison},
    {effect_fire, e_fire},
    {effect_proklyat, e_proklyat},
    {effect_blood, e_blood},
    {effect_brain},
    {effect_balance},
    {effect_slepota},
    {effect_illuzia},
    {effect_perelom},
});

// The null test comes first, so this may be asked about a tap on empty floor.
bool on_living_ordinary_monster(const cast& tap) {
  return tap.monster != nullptr && !tap.monster->is_boss() && tap.monster->hp > 0 && !tap.monster->dead;
}

void temptation(cast& tap) {
  tap.play(sound::create);
  // The sound has already played, but a refusal here costs no mana.
  if (tap.monster->hp <= 0 || !has_neighbour(*tap.monster)) return;
  tap.monster->gipno = tap.global.level_of(demonessa_temptation);
  tap.pay();
}

void power_daemon(cast& tap) {
  // The order matters: begin_buff pays, so prev has to be ruled out before it is called.
  if (tap.hero.prev != 0 || !tap.begin_buff(brs_rage, sound::gnev)) return;
  for (const characteristic which : changeable_characteristics) {
    // The temporary change is half the present value, so 40 gives a change of 20.
    tap.global.change_for_now(which, percent(tap.global.value(which), 50));
  }
}

void pass_on(const cast& tap, enemy_status status) {
  for (enemy& foe : tap.monsters()) {
    foe.give(status);
    if (status == e_poison) show_poison(foe);
    if (status == e_fire) show_impact(foe, tap.global.particles.fireballudar);
  }
}

/// Only poison and fire cost mana to be rid of.
void dispel_magic(cast& tap) {
  // Tested before the loop, which ends these statuses. Having both still costs a single payment.
  if (has_status(tap.stage, effect_poison) || has_status(tap.stage, effect_fire)) tap.pay();
  tap.play(sound::blast);
  for (const ailment& ill : dispelled) {
    if (!has_status(tap.stage, ill.of_hero)) continue;
    tap.show_ring();
    end_status(tap.stage, ill.of_hero);
    if (ill.passed_on != e_none) pass_on(tap, ill.passed_on);
  }
}

void separation_pain(cast& tap) {
  if (tap.monster->hp <= 0) return;
  tap.monster->give(e_razdel);
  tap.pay();
}

void pick_up_monster(cast& tap) {
  tap.play(sound::magick);
  // A tap on a dying ordinary monster picks up nothing but keeps the spell armed; one on a boss or
  // on no monster disarms it.
  tap.stays_armed = tap.monster != nullptr && !tap.monster->is_boss();
  if (!on_living_ordinary_monster(tap)) return;
  // The hole copies the kind, health and key in its constructor, so it is made before the monster
  // vanishes.
  tap.stage.spawn<black_hole>(tap.monster->home(), *tap.monster);
  tap.monster->vanish();
}

void move_monster(cast& tap) {
  // Whether a hole exists is the only record of which tap this is. The first tap picks up for
  // free, the second pays if it puts the monster down, and a tap without room sends it back
  // unpaid.
  auto* hole = tap.stage.first<black_hole>();
  if (hole == nullptr) {
    pick_up_monster(tap);
  } else if (tap.finds_room()) {
    tap.play(sound::magick);
    hole->put_down(tile_centre(tap.point));
    tap.pay();
  } else {
    hole->send_back();
  }
}

// Neither a boss, whose hold on the hatch would never end, nor a dying monster is taken over: a body
// at 0 health would die at once for the full price. Such a tap costs nothing.
void puppet(cast& tap) {
  // While a puppet is held, a tap on the hero releases it for free, and a tap elsewhere leaves it
  // be.
  if (tap.hero.priziv == body_puppet) {
    if (tap.on_hero) tap.hero.dismiss_body();
  } else if (tap.hero.in_own_body() && on_living_ordinary_monster(tap) &&
             tap.monster->re <= susceptible_resistance) {
    tap.play(sound::create);
    tap.hero.possess(*tap.monster);
    tap.pay();
  }
}

// No row has a shrugs_off, so a tap off target disarms these spells.
constexpr auto actions = std::to_array<spell_action>({
    {demonessa_temptation, temptation},
    {demonessa_power_daemon, power_daemon},
    {demonessa_dispel_magic, dispel_magic},
    {demonessa_separation_pain, separation_pain},
    {demonessa_black_hole, move_monster},
    {demonessa_puppet, puppet},
    {demonessa_hell, veil_screen},
});

}  // namespace

spell_book demonessa_spells() { return actions; }

}  // namespace mirefall
