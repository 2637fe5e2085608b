#include "enemies/fight.h"

#include "hero/player.h"

namespace mirefall {

void show_poison(const game_entity& over) {
  game_world& stage = over.stage();
  stage.scatter(stage.global.particles.poison, over.pos, {24, 24}, 20);
}

void show_impact(const game_entity& on, const particle_preset& sparks) {
  on.stage().burst(sparks, on.pos, 15);
}

void show_drain(const game_entity& from, const particle_preset& drops, int count) {
  game_world& stage = from.stage();
  for (int drop = 0; drop < count; ++drop) {
    const vec2 way = polar(1, stage.jitter.real(0, 360));
    const double across = stage.jitter.real(0, 30);
    stage.burst(drops, from.pos + vec2{way.x * across, way.y * stage.jitter.real(0, 24)}, 1);
  }
}

void afflict_hero(game_world& stage, status_kind kind, int most_kills) {
  give_status(stage, kind, stage.dice.integer(1, most_kills));
  if (kind == effect_poison) show_poison(hero_of(stage));
  if (kind == effect_fire) show_impact(hero_of(stage), stage.global.particles.fireballudar);
}

bool overcomes_resistance(game_world& stage, int bound) {
  return stage.dice.lucky(bound + stage.global.resistance() / 5);
}

}  // namespace mirefall
