// What monsters and bosses do to a hero who taps elsewhere while they have him in view.
#include <algorithm>

#include "enemies/damage.h"
#include "enemies/fight.h"
#include "hero/feedback.h"
#include "hero/hud.h"
#include "hero/player.h"
#include "level/maze_ctrl.h"
#include "media/sounds.h"
#include "spells/projectiles.h"

namespace mirefall {
namespace {

/// What a boss's cast does beside its damage.
enum class rider {
  none,
  hex,         ///< A status, once in three.
  affliction,  ///< A status that his resistance may turn away.
  mana_drain,
  critical,
  growth,  ///< The boss gains the health that it takes.
};

struct cast_row {
  rider extra = rider::none;
  status_kind status = effect_poison;
  int most_kills = 0;
};

constexpr std::array<cast_row, boss_kinds> casts{{
    // The damned rock.
    {rider::hex, effect_proklyat, 3},
    {},
    {rider::hex, effect_poison, 3},
    {},
    {rider::hex, effect_fire, 1},
    // The dark forest.
    {rider::mana_drain},
    {rider::affliction, effect_slepota, 5},
    {},
    {rider::critical},
    {rider::affliction, effect_poison, 3},
    // The grim castle.
    {rider::affliction, effect_proklyat, 3},
    {rider::affliction, effect_fire, 4},
    {rider::growth},
    {},
    {rider::affliction, effect_fire, 4},
}};

/// True if a monster has appeared. None does in a level that is over. A boss's summons count among the
/// monsters left in a challenge too, so that one to be won by killing them all is not won while one stands.
bool summon_beside_hero(game_world& stage) {
  const maze_ctrl& level = level_of(stage);
  const auto place = level.free_tile_beside_hero();
  if (!place || level.enemycol < 0) return false;
  stage.audio.play(sound::create);
  call_up_monster(stage, *place);
  return true;
}

void shoot_magic(enemy& foe) {
  game_world& stage = foe.stage();
  stage.burst(stage.global.particles.boss, foe.pos, 1);
  stage.audio.play(sound::magic_vistrel2);
  hero_of(stage).hurt(std::max(rounded(foe.at - stage.global.re / 2), 1));
}

void apply_rider(enemy& caster, const cast_row& cast, int damage) {
  game_world& stage = caster.stage();
  const bool own_body = hero_of(stage).in_own_body();
  const auto gets_through = [&] { return overcomes_resistance(stage, 1); };
  if (cast.extra == rider::hex && own_body && stage.dice.one_in(3)) {
    give_status(stage, cast.status, stage.dice.integer(1, cast.most_kills));
  } else if (cast.extra == rider::affliction && own_body && gets_through()) {
    afflict_hero(stage, cast.status, cast.most_kills);
  } else if (cast.extra == rider::mana_drain && gets_through() && stage.global.mana > 0) {
    stage.global.mana -= stage.dice.integer(4, 8);
  } else if (cast.extra == rider::growth && gets_through()) {
    grow(caster.hp, damage);
    grow(caster.maxhp, damage);
  }
}

}  // namespace

// The gates come before any chance is drawn: a tap that no monster may answer draws nothing.
void provoke_monsters(game_world& stage) {
  if (bottom_bar_box.contains(stage.finger()) || level_of(stage).pth || !hero_of(stage).in_plain_sight())
    return;
  for (enemy& foe : stage.all<enemy>()) foe.notice_tap();
}

void try_ranged_abilities(enemy& foe) {
  game_world& stage = foe.stage();
  const auto comes_up = [&] { return stage.dice.lucky(foe.specialver); };
  const bool summoner = foe.special == sp_summon || foe.special == sp_summon2;
  if (summoner && comes_up() && summon_beside_hero(stage)) return;
  if (foe.trait() == kind_trait::lightning && comes_up()) {
    stage.audio.play(sound::molniya);
    loose_enemy_lightning(foe);
  }
  if (foe.trait() == kind_trait::magic_shot && comes_up()) shoot_magic(foe);
}

void cast_at_hero(enemy& caster, int boss_kind) {
  game_world& stage = caster.stage();
  const cast_row& cast = casts.at(boss_kind);
  stage.audio.play(sound::magic_vistrel2);
  stage.spawn<tryaska>(caster.pos);

  const bool krit = cast.extra == rider::critical && stage.dice.one_in(3);
  const int damage = rounded(caster.at / (krit ? 1.4 : 2));
  hero_of(stage).hurt(damage, text_ink::damage, krit ? krit_word.en : "");
  apply_rider(caster, cast, damage);
  if (stage.dice.one_in(2) && !level_of(stage).pth) summon_beside_hero(stage);
}

void colour_rings(particle_presets& presets, int boss_kind) {
  using ring_colours = std::array<colour, 3>;
  constexpr ring_colours dark = particle_presets{}.boss.type.colours;
  constexpr ring_colours venom{ink::lime, ink::green, {128, 255, 128}};
  constexpr ring_colours flame{{{255, 255, 128}, {255, 128, 0}, {255, 128, 0}}};
  constexpr std::array by_level{dark, dark, venom, dark, flame};
  presets.boss.type.colours = by_level.at(boss_kind % bosses_per_dungeon);
}

}  // namespace mirefall
