// The thief's active spells.

#include "dungeon/loot.h"
#include "media/sounds.h"
#include "spells/cast.h"
#include "spells/missiles.h"

namespace mirefall {
namespace {

// Returns before the sound and pay() when the hero is not in plain sight, so that cast costs
// nothing.
void stealth(cast& tap) {
  if (!tap.hero.in_plain_sight()) return;
  tap.play(sound::vorovstvo);
  tap.hero.hide();
  tap.pay();
}

void throw_dagger(cast& tap) {
  tap.stage.spawn<effect_noji>(tap.hero.pos, tap.heading());
  tap.pay();
}

// std::exchange clears the monster's item flag in the act of testing it, so a second theft from it
// ends here, unpaid and without loot.
void theft(cast& tap) {
  if (!std::exchange(tap.monster->item, false)) return;
  tap.play(sound::vorovstvo);
  tap.pay();
  drop_loot(*tap.monster, chest_loot);
}

constexpr auto actions = std::to_array<spell_action>({
    {vor_stealth, stealth},
    {vor_throw_dagger, throw_dagger},
    {vor_theft, theft},
    {vor_blow_of_the_shadows, veil_screen},
});

}  // namespace

spell_book vor_spells() { return actions; }

}  // namespace mirefall
