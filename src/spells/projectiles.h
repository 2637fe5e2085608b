// What others than the casting hero send flying.
#pragma once

#include "core/game_world.h"

namespace mirefall {

class enemy;

/// Whose lightning ("molniya") it is, which decides its damage.
enum molniya_skill { skill_mag, skill_item, skill_potion, skill_paladin };

/// One bolt at a monster: from the hero, or the paladin's from the top of the view. It makes no sound.
void loose_lightning(game_world& stage, molniya_skill skill, enemy& target);
/// One bolt from a monster at the hero. It makes no sound.
void loose_enemy_lightning(enemy& monster);

/// An arrow at the hero, unless the stone doors are up.
void shoot_arrow(enemy& archer);

}  // namespace mirefall
