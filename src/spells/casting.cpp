/*
 * Turns a tap into the effect of the armed spell. The hero's class picks a spell book, the armed
 * spell picks an action in it, and the spell's row tells what counts as a target. The action gets
 * a cast, which bundles the tap with the stage and offers the shared steps of paying, buffing,
 * transforming and showing rings. Payment is left to the actions, so a refused cast can be free,
 * and the spell is disarmed after the action unless the cast asks to stay armed.
 */
#include "spells/casting.h"

#include <algorithm>

#include "core/arithmetic.h"
#include "core/spell_table.h"
#include "dungeon/dungeon_object.h"
#include "hero/feedback.h"
#include "hero/hud.h"
#include "level/maze_ctrl.h"
#include "media/sounds.h"
#include "spells/cast.h"
#include "spells/screen_spell.h"
#include "spells/targeting.h"

namespace mirefall {
namespace {

// Indexed from one by the hero's class number, so the order here has to follow the class numbers.
constexpr one_based<spell_book (*)(), class_count> spell_books{
    vor_spells, mag_spells, voin_spells, paladin_spells, necromant_spells, demonessa_spells};

bool on_target(const cast& tap, spell_target target) {
  switch (target) {
    case spell_target::passive:
      return false;
    case spell_target::hero:
      return tap.on_hero;
    // These kinds ask only for some monster under the tap. Finer conditions, such as its health or
    // rank, are left to the action.
    case spell_target::monster:
    case spell_target::crowded_monster:
    case spell_target::ordinary_monster:
    case spell_target::ordinary_undead:
    case spell_target::susceptible_monster:
      return tap.monster != nullptr;
    case spell_target::monster_in_line:
      return tap.monster != nullptr && in_line_with_hero(tap.stage, tap.monster->pos);
    case spell_target::adjacent_monster:
      return tap.monster != nullptr && adjacent_to_hero(tap.stage, tap.monster->pos);
    case spell_target::near_monster:
      return tap.monster != nullptr && distance(tap.hero.pos, tap.monster->pos) < punishment_reach;
    case spell_target::distant_monster:
      return tap.monster != nullptr && open_to_charge(tap.stage, tap.monster->home());
    case spell_target::wall:
      return level_of(tap.stage).wall_at(tap.point);
    case spell_target::free_tile:
      return tap.finds_room();
    // Any tap passes, so the action sorts out the cases itself and its shrugs_off would not be
    // consulted.
    case spell_target::free_tile_then_body:
    case spell_target::monster_then_body:
    case spell_target::monster_then_free_tile:
      return true;
  }
  return false;
}

}  // namespace

void cast_armed_spell(game_world& stage, vec2 scene_point) {
  player& hero = hero_of(stage);
  if (hero.spell == no_spell || stage.exists<effect_web>()) return;
  // The bar is fixed to the screen, so the tap is first made relative to the corner of the view.
  if (bottom_bar_box.contains(scene_point - stage.view().corner)) return;

  const spell_book book = spell_books[stage.global.char_]();
  const auto action = std::ranges::find(book, hero.spell, &spell_action::spell);
  if (action == book.end()) return;

  cast tap{.stage = stage,
           .global = stage.global,
           .hero = hero,
           .point = scene_point,
           .monster = stage.at_point<enemy>(scene_point),
           .on_hero = hero.bounds().contains(scene_point)};
  if (on_target(tap, row_of(hero.spell).target)) {
    action->act(tap);
  } else if (action->shrugs_off != nullptr) {
    tap.stays_armed = action->shrugs_off(tap);
  }
  // Disarming comes last, because actions still read hero.spell, for instance to choose the ball
  // or the veil.
  if (!tap.stays_armed) hero.spell = no_spell;
}

void veil_screen(cast& tap) {
  tap.stage.spawn<screen_spell>({}, tap.hero.spell);
  tap.pay();
}

bool cast::on_top_bar() const { return top_bar_box.contains(point - stage.view().corner); }

bool cast::on_object() const { return stage.at_point<dungeon_object>(point) != nullptr; }

// The tile decides, and not the point on it: a tap on a lit tile casts even where it meets the box of a hero
// who walks across or of a monster that a blow has nudged. The top bar hides the floor beneath it, and
// nothing is sent, summoned or put down through it.
bool cast::finds_room() const { return !on_top_bar() && room_on(stage, tile::at(point)); }

// The running buff is tested before anything is paid, so a second cast is silent and free. The
// result lets the caller add its own changes only when the buff has begun.
bool cast::begin_buff(brs_buff buff, const sound_clip& sound) const {
  if (hero.brs != brs_none) return false;
  hero.brs = buff;
  play(sound);
  pay();
  return true;
}

void cast::transform(int kind, int share) const {
  particle_preset old_shape = global.particles.prevr;
  // The burst is made of the monster's present picture, so it precedes the change of kind.
  old_shape.type.shape = monster->picture;
  stage.burst(old_shape, monster->pos, 5);
  play(sound::magick);

  monster->frame = kind;
  // The share is taken from the current values: with a share of 50, an attack of 40 becomes 20.
  for (int* value : {&monster->at, &monster->df, &monster->hp}) *value -= percent(*value, share);
  pay();
  hero.restart_scan();
}

void cast::show_rings(const std::array<colour, 3>& colours) const {
  particle_preset rings = global.particles.strah;
  rings.type.colours = colours;
  stage.burst(rings, hero.pos, 5);
}

}  // namespace mirefall
