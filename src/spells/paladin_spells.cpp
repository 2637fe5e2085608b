// The paladin's active spells.

#include "media/sounds.h"
#include "spells/cast.h"
#include "spells/missiles.h"
#include "spells/projectiles.h"
#include "spells/spell_damage.h"

namespace mirefall {
namespace {

// Below 10 mana it returns before asking to stay armed; with health nearly full it stays armed but
// does nothing. With a maximum of 100, a hero at 94 is healed to 99, while one at 95 is refused,
// because 95 + 5 already reaches the maximum.
void healing(cast& tap) {
  constexpr int least_mana = 10;
  constexpr int healed = 5;
  if (tap.global.mana < least_mana) return;
  tap.stays_armed = true;
  if (tap.global.hp + healed >= tap.global.maxhp) return;
  tap.play(sound::magick);
  tap.hero.show(fx_heal);
  tap.global.hp += healed;
  tap.pay();
  tap.hero.restart_scan();
}

// The rings show and the price is paid even when none of the monsters is undead.
void prayer(cast& tap) {
  tap.show_rings({colour{255, 255, 128}, ink::silver, ink::yellow});
  tap.play(sound::paladin_circle);
  for (enemy& foe : tap.monsters()) {
    if (foe.undead()) foe.hurt(holy_damage(tap.global));
  }
  tap.pay();
}

void light_ray(cast& tap) {
  // This is a reference, so the shared preset itself is turned. That has to come before the light
  // is shown, and the same heading goes to the ray that does the striking.
  particle_type& light = tap.global.particles.luch.type;
  light.direction.start_at(tap.heading());
  light.orientation.start_at(tap.heading());
  tap.hero.show(fx_light_ray);
  tap.stage.spawn<effect_luch>(tap.hero.pos, tap.heading());
  tap.pay();
}

// The tap must have met a monster. A boss or a living one costs nothing, but past that test the
// price is taken before the dice are thrown, so a failed attempt is paid for too.
void exile_undead(cast& tap) {
  enemy& foe = *tap.monster;
  if (foe.is_boss() || !foe.undead()) return;
  tap.pay();
  if (!tap.stage.dice.one_in(2)) return;

  tap.play(sound::create);
  // A copy, unlike the light ray's preset: the soul takes on this monster's picture and frame
  // without changing the shared particles.
  particle_preset soul = tap.global.particles.prevr;
  soul.type.shape = foe.picture;
  soul.type.frame = foe.frame;
  soul.type.life = {50};
  tap.stage.burst(soul, foe.pos, 1);
  foe.item = false;
  foe.destroy();
}

// The sound is played once here because the bolts themselves make none. All five go to the same
// monster, which the tap must have met.
void heavenly_punishment(cast& tap) {
  constexpr int bolts = 5;
  tap.play(sound::molniya);
  for (int k = 0; k < bolts; ++k) loose_lightning(tap.stage, skill_paladin, *tap.monster);
  tap.pay();
}

// If the buff doesn't begin, resistance is left as it was.
void divine_shield(cast& tap) {
  if (tap.begin_buff(brs_divine_shield, sound::magick))
    tap.global.change_for_now(characteristic::resistance, 50);
}

constexpr auto actions = std::to_array<spell_action>({
    {paladin_healing, healing},
    {paladin_prayer, prayer},
    {paladin_light_ray, light_ray},
    {paladin_exile_undead, exile_undead},
    {paladin_heavenly_punishment, heavenly_punishment},
    {paladin_divine_shield, divine_shield},
});

}  // namespace

spell_book paladin_spells() { return actions; }

}  // namespace mirefall
