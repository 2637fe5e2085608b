// The warrior's active spells.

#include "core/arithmetic.h"
#include "hero/feedback.h"
#include "level/maze_ctrl.h"
#include "media/sounds.h"
#include "spells/cast.h"
#include "spells/lasting_spells.h"
#include "spells/spell_damage.h"

namespace mirefall {
namespace {

/// The longer the run-up, the harder the kick; each level makes more of both.
void furious_kick(cast& tap) {
  const int level = tap.global.level_of(voin_furious_kick);
  const int blow =
      roll_spell_damage(tap.stage.dice, {.level = level, .skill = tap.global.strength(), .factor = 4});
  // Level 2 from 120 away adds 120 / 6 = 20; with a blow of 40 the kick is (40 + 20) / 2 = 30.
  // Both divisors shrink as the level grows, and the formula needs a level below 5 to keep them
  // positive.
  const double run_up = distance(tap.hero.pos, tap.monster->pos) / (10 - 2 * level);
  tap.hero.charge_at(*tap.monster, rounded((blow + run_up) / (3 - level / 2.0)));
  tap.pay();
}

// Strength rises by the value that `at` has now, not by a fixed amount, and only if the buff has
// begun.
void berserker(cast& tap) {
  if (tap.begin_buff(brs_rage, sound::gnev))
    tap.global.change_for_now(characteristic::strength, tap.global.at);
}

void fear(cast& tap) {
  tap.show_rings({ink::silver, ink::black, {255, 128, 128}});
  tap.play(sound::gnev);
  for (enemy& foe : tap.monsters()) foe.give(e_strah);
  tap.pay();
}

// The tap must have met a monster. Its defence is cut only if it takes the effect, say from 50 to
// 30, but the price is paid either way.
void broken_shield(cast& tap) {
  constexpr int broken_share = 40;
  if (tap.monster->give(e_dfdown)) tap.monster->df -= percent(tap.monster->df, broken_share);
  tap.pay();
}

void iron_fist(cast& tap) {
  // Breaking comes first, since its result decides the rest: where no wall gives way, nothing is
  // shown or paid.
  if (!level_of(tap.stage).break_wall(tap.point)) return;
  const vec2 centre = tile_centre(tap.point);
  tap.play(sound::bochka);
  tap.stage.burst(tap.global.particles.smash2, centre, 10);
  tap.stage.burst(tap.global.particles.oskolki, centre, 20);
  tap.stage.spawn<tryaska>(centre);
  tap.pay();
}

void whirlwind(cast& tap) {
  tap.stage.spawn<effect_vihr>(tap.hero.pos);
  tap.pay();
}

constexpr auto actions = std::to_array<spell_action>({
    {voin_furious_kick, furious_kick},
    {voin_berserker, berserker},
    {voin_fear, fear},
    {voin_broken_shield, broken_shield},
    {voin_iron_fist, iron_fist},
    {voin_whirlwind, whirlwind},
});

}  // namespace

spell_book voin_spells() { return actions; }

}  // namespace mirefall
