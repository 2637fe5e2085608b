#include "bot/sorcery.h"

#include <algorithm>

#include "bot/bot.h"
#include "bot/exploring.h"
#include "bot/routes.h"
#include "bot/sight.h"
#include "core/spell_table.h"
#include "dungeon/dungeon_object.h"
#include "enemies/enemy.h"
#include "hero/player.h"
#include "spells/lasting_spells.h"
#include "spells/spell_bar.h"
#include "spells/targeting.h"

namespace mirefall {
namespace {

constexpr int kills_per_cast = 4;
/// In frames: a foe that holds out this long without a kill is given every spell again, as a player would
/// cast once more in a fight that does not end.
constexpr std::int64_t recast_after = std::int64_t{30} * frames_per_second;
/// It may have missed, or been too weak to kill.
constexpr int shots_per_kill = 3;
constexpr int blood_charge_frames = 20;
/// For a missile to land or a teleport to end.
constexpr int cast_frames = 25;

bool suits(spell_target target, enemy& foe) {
  game_world& stage = foe.stage();
  const bool susceptible = !foe.is_boss() && foe.re <= susceptible_resistance;
  // clang-format off
  switch (target) {
    case spell_target::monster_in_line:        return in_line_with_hero(stage, foe.pos);
    case spell_target::adjacent_monster:       return adjacent_to_hero(stage, foe.pos);
    case spell_target::near_monster:           return distance(foe.pos, hero_of(stage).pos) < punishment_reach;
    case spell_target::distant_monster:        return open_to_charge(stage, foe.home());
    case spell_target::crowded_monster:        return has_neighbour(foe);
    case spell_target::ordinary_undead:        return !foe.is_boss() && foe.undead();
    case spell_target::ordinary_monster:
    case spell_target::monster_then_free_tile: return !foe.is_boss();
    case spell_target::susceptible_monster:
    case spell_target::monster_then_body:      return susceptible;
    default:                                   return true;
  }
  // clang-format on
}

std::optional<vec2> monster_for(game_world& stage, spell_target target) {
  const enemy* found = stage.nearest<enemy>(hero_of(stage).pos, [&](enemy& foe) {
    return foe.hp > 0 && in_sight(stage, foe.pos) && suits(target, foe);
  });
  return found != nullptr ? std::optional{found->pos} : std::nullopt;
}

/// The centre of the first tile in sight to pass the test.
template <class Test>
std::optional<vec2> tile_in_sight(game_world& stage, Test passes) {
  for (const tile at : every_tile) {
    if (at.inside_ring() && in_sight(stage, at.centre()) && passes(at)) return at.centre();
  }
  return std::nullopt;
}

/// One that the hero could walk to.
std::optional<vec2> free_tile_beside_monster(game_world& stage) {
  if (!monster_for(stage, spell_target::monster)) return std::nullopt;
  const route_map routes(stage);
  return tile_in_sight(stage, [&](tile at) {
    const auto monster_on = [&](vec2 way) {
      return stage.at_point<enemy>(at.beside(way).centre()) != nullptr;
    };
    return level_of(stage).free_tile(at.centre()) && routes.cost_to(at) &&
           std::ranges::any_of(side::clockwise, monster_on);
  });
}

bool wants_on_himself(game_world& stage, spell_id spell) {
  const hero_state& hero = stage.global;
  if (spell == paladin_healing) return hero.hp + 10 < hero.maxhp;
  if (spell == mag_meditation) return hero.hp > 0.8 * hero.maxhp && hero.mana + 10 <= hero.maxmana;
  return hero_of(stage).boy != (spell == necromant_alchemy);
}

/// Where in the scene to tap.
std::optional<vec2> aim(game_world& stage, spell_id spell) {
  const player& hero = hero_of(stage);
  const maze_ctrl& level = level_of(stage);
  const spell_target target = row_of(spell).target;
  if (!hero.in_own_body()) return hero.pos;
  switch (target) {
    case spell_target::passive:
      return std::nullopt;
    case spell_target::hero:
      return wants_on_himself(stage, spell) ? std::optional{hero.pos} : std::nullopt;
    case spell_target::wall:
      return tile_in_sight(stage, [&](tile at) { return level.walls[at]; });
    case spell_target::free_tile:
    case spell_target::free_tile_then_body:
      return free_tile_beside_monster(stage);
    default:
      if (spell != demonessa_black_hole || !stage.exists<black_hole>()) return monster_for(stage, target);
      // Beside her, it would stand where no scan looks until her next walking tap.
      return tile_in_sight(stage, [&](tile at) {
        const tile her = tile::at(hero.pos);
        return level.free_tile(at.centre()) &&
               std::abs(at.column - her.column) + std::abs(at.row - her.row) > 1;
      });
  }
}

/// The chore that the next cast would be; nothing if the spell has had its share for now.
std::optional<std::string> next_cast(const bot& me, spell_id spell) {
  const bool staple = row_of(spell).target == spell_target::monster_in_line || spell == paladin_healing;
  const int round = me.global.killer / (staple ? 1 : kills_per_cast);
  const std::int64_t held_out = (me.stage.frame_number() - me.last_kill) / recast_after;
  for (int shot = 0; shot < (staple ? shots_per_kill : 1); ++shot) {
    std::string chore = "cast " + std::to_string(spell) + " " + std::to_string(round) + " " +
                        std::to_string(held_out) + " " + std::to_string(shot);
    if (!me.done(chore)) return chore;
  }
  return std::nullopt;
}

spell_id maker_of(priziv_body body) {
  if (body == body_skeleton) return necromant_summon_skeleton;
  if (body == body_ghost) return necromant_summon_ghost;
  return body == body_puppet ? demonessa_puppet : no_spell;
}

/// A mirror would copy the borrowed body, which may be far mightier than the hero who has to fight the copy.
bool tempts_a_mirror(game_world& stage, spell_id spell) {
  const spell_target target = row_of(spell).target;
  const auto mirrors = [](const enemy& foe) { return foe.special == sp_mirror; };
  return (target == spell_target::free_tile_then_body || target == spell_target::monster_then_body) &&
         stage.all_with_sleepers<enemy>().find(mirrors) != nullptr;
}

std::string cast_of(spell_id spell) { return "cast " + std::to_string(spell); }

/// Whether a tap on the body would meet it alone.
bool alone_on_his_tile(game_world& stage) {
  const vec2 body = hero_of(stage).pos;
  return stage.at_point<enemy>(body) == nullptr && stage.at_point<dungeon_object>(body) == nullptr;
}

/// Whether the game would hear the tap on the body that dismisses it. The skeleton's and the ghost's
/// dismissal is refused where it also meets a monster or an object, as where an ambush spot has set a monster
/// on the tile of the body; the puppet's release asks only for a tap on her.
bool dismissal_heard(game_world& stage) {
  return hero_of(stage).priziv == body_puppet || alone_on_his_tile(stage);
}

/// A borrowed body is kept for one fight, and then dismissed by a tap on it.
bool dismissal_due(const player& hero) { return !hero.boy && maker_of(hero.priziv) != no_spell; }

bool due(bot& me, const spell_button& button) {
  const player& hero = hero_of(me.stage);
  if (me.dropped(cast_of(button.type))) return false;
  if (!hero.in_own_body())
    return dismissal_due(hero) && button.type == maker_of(hero.priziv) && dismissal_heard(me.stage);
  if (me.global.mana < button.cena || tempts_a_mirror(me.stage, button.type)) return false;
  if (button.type == demonessa_black_hole && me.stage.exists<black_hole>()) return true;
  return next_cast(me, button.type) && aim(me.stage, button.type);
}

const spell_button* button_of(game_world& stage, spell_id spell) {
  return stage.all<spell_button>().find([&](const spell_button& button) { return button.type == spell; });
}

/// Two classes do it by the button, the others by a tap that misses.
void put_away(bot& me, spell_id spell) {
  if (me.global.char_ == mag || me.global.char_ == paladin) return me.finger.tap(*button_of(me.stage, spell));
  me.finger.tap({me.whim.real(1, view_width - 1), 1});
}

}  // namespace

// The puppet too, whose release would be heard where she stands: she fights what shares her tile first, as
// the others do, and with no room beside her she is released all the same.
bool make_room_to_dismiss(bot& me) {
  const std::string move = named_at("step off", hero_of(me.stage).pos);
  if (!dismissal_due(hero_of(me.stage)) || alone_on_his_tile(me.stage) || me.dropped(move) ||
      !level_of(me.stage).free_tile_beside_hero())
    return false;
  me.begin_move(move);
  return step_off(me);
}

bool arm_spell(bot& me) {
  if (level_of(me.stage).under(challenge_twist::countdown) && hero_of(me.stage).in_own_body() &&
      !me.stage.exists<black_hole>())
    return false;
  const spell_button* button =
      me.stage.all<spell_button>().find([&](const spell_button& each) { return due(me, each); });
  if (button == nullptr) return false;
  me.begin_move(cast_of(button->type));
  me.finger.tap(*button);
  return true;
}

void cast_armed(bot& me) {
  const spell_id spell = hero_of(me.stage).spell;
  const bool second_step = !hero_of(me.stage).in_own_body() || me.stage.exists<black_hole>();
  const std::optional<vec2> point = aim(me.stage, spell);
  const std::optional<std::string> chore = next_cast(me, spell);
  if (chore) me.once(*chore);
  if (!(chore || second_step) || !point) return put_away(me, spell);

  const double mana = me.global.mana;
  if (spell == necromant_blood_magic) {
    me.finger.hold(me.finger.in_view(*point), blood_charge_frames);
  } else {
    me.finger.tap(me.finger.in_view(*point));
  }
  if (me.global.mana != mana) me.deeds.insert("spell " + std::to_string(number_of(spell)));
  me.finger.wait(cast_frames);
}

}  // namespace mirefall
