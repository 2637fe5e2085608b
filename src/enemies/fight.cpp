/*
 * Gives the hero ailments and rolls whether his resistance lets an effect through.
 */
#include "enemies/fight.h"

#include "hero/feedback.h"
#include "hero/player.h"

namespace mirefall {

void afflict_hero(game_world& stage, status_kind kind, int most_kills) {
  give_status(stage, kind, stage.dice.integer(1, most_kills));
  if (kind == effect_poison) show_poison(hero_of(stage));
  if (kind == effect_fire) show_impact(hero_of(stage), stage.global.particles.fireballudar);
}

// True means the effect lands: with `bound` 1 and resistance 50, one in 12.
bool overcomes_resistance(game_world& stage, int bound) {
  return stage.dice.lucky(bound + stage.global.resistance() / 5);
}

}  // namespace mirefall
