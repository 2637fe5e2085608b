// The mage's active spells.

#include "level/maze_ctrl.h"
#include "media/sounds.h"
#include "spells/cast.h"
#include "spells/lasting_spells.h"
#include "spells/missiles.h"
#include "spells/projectiles.h"

namespace mirefall {
namespace {

void ball(cast& tap) {
  // A monster already at 0 health costs neither a ball nor mana.
  if (tap.monster->hp <= 0) return;
  // Fireball and frostbolt share this action; the spell still armed tells hurl_ball which one to
  // send.
  hurl_ball(tap.stage, tap.hero.spell, tap.heading());
  tap.pay();
}

void teleportation(cast& tap) {
  tap.play(sound::magick);
  tap.stage.spawn<effect_port>(tap.hero.pos, tile_centre(tap.point));
  // Paid at once, though effect_port moves him only if the tile is still bare when he arrives.
  tap.pay();
}

void meditation(cast& tap) {
  constexpr int traded = 10;
  // Set before the test, so that a refused trade also leaves the spell ready for another tap.
  tap.stays_armed = true;
  // The trade is made whole or not at all. With a maximum of 50 mana, 40 is accepted and 41
  // refused, and health has to exceed 10 so that he survives.
  if (tap.global.hp <= traded || tap.global.mana > tap.global.maxmana - traded) return;
  tap.hero.show(fx_mana);
  tap.play(sound::magick);
  tap.global.hp -= traded;
  tap.global.mana += traded;
  tap.hero.restart_scan();
}

void transform(cast& tap) {
  const enemy& foe = *tap.monster;
  if (foe.hp > 0 && foe.at < tap.global.intellect() && foe.frame != kind_rat && !foe.is_boss()) {
    tap.transform(kind_rat, 50);
  }
}

void silence(cast& tap) {
  tap.show_ring();
  for (enemy& foe : tap.monsters()) {
    // Only a monster on which the silence took hold loses its special.
    if (foe.give(e_nemota)) foe.special = sp_none;
  }
  tap.pay();
  tap.hero.restart_scan();
}

void explosion(cast& tap) {
  tap.hero.show(fx_fiery_explosion);
  // The balls come later, when the fuse of this entity runs out.
  tap.stage.spawn<fiery_explosion>(tap.hero.pos);
  tap.pay();
}

void lightning(cast& tap) {
  constexpr double reach = 320;
  constexpr int bolts_each = 3;
  tap.play(sound::molniya);
  for (enemy& foe : tap.monsters()) {
    if (distance(tap.hero.pos, foe.pos) >= reach) continue;
    for (int k = 0; k < bolts_each; ++k) loose_lightning(tap.stage, skill_mag, foe);
  }
  // The price is the same however many monsters were within reach, even none.
  tap.pay();
}

bool off_the_hero(const cast& tap) { return !tap.on_hero; }

bool on_obstacle(const cast& tap) {
  return tap.monster != nullptr || tap.on_top_bar() || tap.on_object() ||
         level_of(tap.stage).wall_at(tap.point);
}

constexpr auto actions = std::to_array<spell_action>({
    {mag_fireball, ball},
    {mag_teleportation, teleportation, off_the_hero},
    {mag_meditation, meditation, on_obstacle},
    {mag_transform, transform},
    {mag_silence, silence},
    {mag_fiery_explosion, explosion},
    {mag_lightning, lightning},
    {mag_frostbolt, ball},
});

}  // namespace

spell_book mag_spells() { return actions; }

}  // namespace mirefall
