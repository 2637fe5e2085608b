// The rules that an `enemy` hands its part in a fight to, one file for each.
#pragma once

#include "enemies/enemy.h"
#include "hero/status.h"

namespace mirefall {

/// The hero's blow, from the toll of his ailments to the monster's reply.
void resolve_blow(enemy& foe);

/// A monster's summons, lightning or magic shot, each by its chance.
void try_ranged_abilities(enemy& foe);
/// The cast of a kind of boss.
void cast_at_hero(enemy& caster, int boss_kind);
/// The rings of every cast take the colours of the boss created last.
void colour_rings(particle_presets& presets, int boss_kind);

/// All that a counted kill brings, good and bad.
void pay_kill(enemy& slain);

/// Gives the hero a status for one to so many kills. Poison and fire show even if he has them already.
void afflict_hero(game_world& stage, status_kind kind, int most_kills);
/// The resistant hero's roll: a chance of one in `bound` + 1, which a fifth of his resistance lengthens.
bool overcomes_resistance(game_world& stage, int bound);

}  // namespace mirefall
