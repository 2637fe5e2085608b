#include "spells/targeting.h"

#include <algorithm>

#include "core/spell_table.h"
#include "enemies/enemy.h"
#include "hero/player.h"
#include "level/maze_ctrl.h"
#include "spells/casting.h"
#include "spells/lasting_spells.h"

namespace mirefall {
namespace {

/// Five tiles and a quarter.
constexpr double line_reach = 442;
/// From a tile's corner: where the highlight looks for the hero, and for room to teleport to. For the
/// demoness it looks at the centre.
constexpr vec2 inner_point{20, 20};

bool meets_hero_within(game_world& stage, vec2 point, double reach) {
  const rect body = hero_of(stage).bounds();
  return std::ranges::any_of(side::clockwise,
                             [&](vec2 way) { return body.crossed_by(point, point + way * reach); });
}

/// In places the highlight is stricter than the cast, which also takes a boss for a spell of pain, a monster
/// right at the limit of resistance, or a charge that is not in line.
bool lights_monster(spell_target target, enemy& foe, vec2 centre) {
  game_world& stage = foe.stage();
  switch (target) {
    case spell_target::monster:
      return true;
    case spell_target::monster_in_line:
      return in_line_with_hero(stage, centre);
    case spell_target::adjacent_monster:
      return adjacent_to_hero(stage, centre);
    case spell_target::near_monster:
      return distance(centre, hero_of(stage).pos) < punishment_reach;
    case spell_target::distant_monster:
      return open_to_charge(stage, centre) && in_line_with_hero(stage, centre);
    case spell_target::crowded_monster:
      return has_neighbour(foe);
    case spell_target::ordinary_monster:
    case spell_target::monster_then_free_tile:
      return !foe.is_boss();
    case spell_target::ordinary_undead:
      return !foe.is_boss() && foe.undead();
    case spell_target::susceptible_monster:
      return foe.re < susceptible_resistance && foe.frame != kind_skeleton;
    case spell_target::monster_then_body:
      return !foe.is_boss() && foe.re < susceptible_resistance;
    default:
      return false;
  }
}

/// The armed spell's target, with the two-step ones at the step that they have come to.
spell_target present_target(game_world& stage) {
  const player& hero = hero_of(stage);
  const spell_target target = row_of(hero.spell).target;
  if (target == spell_target::free_tile_then_body) {
    return hero.in_own_body() ? spell_target::free_tile : spell_target::hero;
  }
  if (target == spell_target::monster_then_body && hero.priziv == body_puppet) return spell_target::hero;
  if (target == spell_target::monster_then_free_tile && stage.exists<black_hole>())
    return spell_target::free_tile;
  return target;
}

}  // namespace

bool in_line_with_hero(game_world& stage, vec2 point) {
  return meets_hero_within(stage, point, line_reach) &&
         !level_of(stage).wall_between(point, hero_of(stage).pos);
}

bool adjacent_to_hero(game_world& stage, vec2 point) { return meets_hero_within(stage, point, tile_size); }

bool open_to_charge(game_world& stage, vec2 point) {
  const player& hero = hero_of(stage);
  return !hero.boy && distance(hero.pos, point) > tile_size && !level_of(stage).wall_between(hero.pos, point);
}

bool has_neighbour(enemy& foe) {
  return std::ranges::any_of(side::clockwise, [&](vec2 way) {
    return foe.stage().at_point<enemy>(foe.home() + way * tile_size) != nullptr;
  });
}

// The teleport looks for room at the inner point, where the hero's box is looked for, and may take him back
// onto the tile that he is walking off. The summons and the black hole look at the centre, where they put
// down what they bring, and never on the tile that holds him: his waiting figure would stand there, or the
// monster on him, also while his box has left its centre.
bool room_on(game_world& stage, tile floor) {
  const maze_ctrl& level = level_of(stage);
  if (row_of(hero_of(stage).spell).target == spell_target::free_tile)
    return level.free_point(floor.corner() + inner_point);
  return level.free_point(floor.centre()) && level.free_tile(floor.centre());
}

bool lights_tile(game_world& stage, tile floor) {
  const player& hero = hero_of(stage);
  if (hero.spell == no_spell) return false;

  const vec2 centre = floor.centre();
  const spell_target target = present_target(stage);
  if (target == spell_target::hero) {
    return hero.bounds().contains(stage.global.char_ == demonessa ? centre : floor.corner() + inner_point);
  }
  if (target == spell_target::free_tile) return room_on(stage, floor);
  auto* foe = stage.at_point<enemy>(centre);
  return foe != nullptr && lights_monster(target, *foe, centre);
}

}  // namespace mirefall
