// The necromancer's active spells.

#include "core/arithmetic.h"
#include "media/sounds.h"
#include "spells/cast.h"
#include "spells/lasting_spells.h"
#include "spells/targeting.h"

namespace mirefall {
namespace {

/// What he casts on himself fails where the tap also meets a monster or an object, such as the hatch
/// underfoot.
bool on_hero_alone(const cast& tap) { return tap.on_hero && tap.monster == nullptr && !tap.on_object(); }

// The table names this beside blood_magic, which reads the tapped monster without a null test of
// its own.
bool on_monster(const cast& tap) { return tap.monster != nullptr; }

// The spell is kept armed before the monster's health is looked at, so a tap on a dying one
// launches no charge but doesn't disarm him either.
void blood_magic(cast& tap) {
  tap.stays_armed = true;
  if (tap.monster->hp > 0) tap.stage.spawn<blood_charge>(tap.hero.pos, *tap.monster);
}

// Both summoning spells come here, and the armed spell tells which body is meant. Cast on himself
// while in that same body, it ends it and nothing is paid; from his own body it needs room at the
// tap. In some other body neither branch runs.
void summon(cast& tap) {
  const priziv_body body = tap.hero.spell == necromant_summon_ghost ? body_ghost : body_skeleton;
  if (tap.hero.priziv == body && on_hero_alone(tap)) {
    tap.play(sound::create);
    tap.hero.dismiss_body();
  } else if (tap.hero.in_own_body() && tap.finds_room()) {
    tap.play(sound::create);
    tap.hero.summon(body, tile_centre(tap.point));
    tap.pay();
  }
}

// A resistance of exactly 50 still passes, and a monster that is already a skeleton is refused.
void transformation(cast& tap) {
  const enemy& foe = *tap.monster;
  if (foe.hp > 0 && foe.re <= susceptible_resistance && foe.frame != kind_skeleton)
    tap.transform(kind_skeleton, 40);
}

// The price is taken as the crafting opens, so it doesn't hang on anything being made there.
void alchemy(cast& tap) {
  if (!on_hero_alone(tap)) return;
  tap.stage.open_crafting(alchemist_mode);
  tap.pay();
}

/// Every cast cuts again, whether or not the monster has room for the curse's icon.
void mighty_curse(cast& tap) {
  constexpr int cut_share = 30;
  if (!on_hero_alone(tap)) return;
  tap.show_ring();
  for (enemy& foe : tap.monsters()) {
    foe.give(e_proklyat);
    // The share is taken from what is left, so repeated casts compound: 100 falls to 70, and then
    // to 49.
    foe.at -= percent(foe.at, cut_share);
    foe.df -= percent(foe.df, cut_share);
  }
  tap.pay();
}

// The tap is tested first, so that a stray one doesn't begin the buff, and agility changes only if
// the buff has begun. The warrior's berserker uses the same brs_rage.
void spirit_defender(cast& tap) {
  if (on_hero_alone(tap) && tap.begin_buff(brs_rage, sound::create)) {
    tap.global.change_for_now(characteristic::agility, 50);
  }
}

void blades(cast& tap) {
  constexpr int healed_by_each = 2;
  if (!on_hero_alone(tap)) return;
  tap.show_ring();
  tap.play(sound::paladin_circle);
  // The healing goes by the number of monsters, not by the damage dealt: three of them give back
  // 6.
  for (enemy& foe : tap.monsters()) {
    foe.hurt(rounded(tap.global.en), {ink::red, ink::maroon});
    tap.global.hp += healed_by_each;
  }
  tap.hero.show(fx_heal);
  tap.pay();
}

constexpr auto actions = std::to_array<spell_action>({
    {necromant_blood_magic, blood_magic, on_monster},
    {necromant_summon_skeleton, summon},
    {necromant_summon_ghost, summon},
    {necromant_transformation, transformation},
    {necromant_alchemy, alchemy},
    {necromant_mighty_curse, mighty_curse},
    {necromant_spirit_defender, spirit_defender},
    {necromant_blades, blades},
});

}  // namespace

spell_book necromant_spells() { return actions; }

}  // namespace mirefall
