/*
 * Flies the hero's daggers, magic balls and beam, and deals their damage. The shared collision
 * step hands overlapping monsters to the missile's own strike and destroys the missile at a wall.
 * A ball ends at its first monster, a dagger wounds one and flies on briefly, and a beam wounds
 * each monster it passes once. A strike hurts first and only then inflicts a status or provokes,
 * since both depend on the health that is left.
 */
#include "spells/missiles.h"

#include <algorithm>
#include <utility>

#include "core/arithmetic.h"
#include "enemies/enemy.h"
#include "hero/feedback.h"
#include "hero/player.h"
#include "level/maze_ctrl.h"
#include "media/sounds.h"
#include "spells/spell_damage.h"

namespace mirefall {
namespace {

/// A hit that a monster survives makes it bleed or burn once in so many.
constexpr int status_odds = 9;

constexpr int dagger_spin_delay = 5;
constexpr double dagger_spin = 15;
constexpr int dagger_follow_through = 10;

constexpr double blood_ball_factor = 1.5;
constexpr double explosion_factor = 8;

struct ball_row {
  const sprite_sheet* picture;
  const sound_clip* shot;
  // A member pointer, because the presets belong to the running game and are looked up when the
  // trail is shed.
  particle_preset particle_presets::*trail;
  int trail_delay;
};

/// In the order of `ball_kind`.
constexpr std::array<ball_row, 3> ball_rows{{
    {&sprite::effect_fireball, &sound::magic_vistrel, &particle_presets::fireball, 1},
    {&sprite::effect_zamoroz, &sound::magic_vistrel, &particle_presets::zamoroz, 5},
    {&sprite::effect_bloodball, &sound::magic_vistrel2, &particle_presets::bloodball, 1},
}};

// The enumerator's value is the index, so a new kind needs a row at the same place.
const ball_row& row_of(ball_kind kind) { return ball_rows.at(static_cast<std::size_t>(kind)); }

/// It takes half from fire and from blood, and never burns.
bool fireproof(const enemy& foe) { return foe.frame == kind_fire_slug; }

// Resistance is applied first and the rest halved: 14 left after resistance deals 7.
int halved_for(const enemy& foe, int damage) { return rounded(foe.resisted(damage) / 2.0); }

void maybe_inflict(enemy& foe, enemy_status status) {
  if (foe.hp > 0 && foe.stage().dice.one_in(status_odds)) foe.give(status);
}

}  // namespace

void provoke(enemy& struck) {
  if (struck.hp > 0) hero_of(struck.stage()).restart_scan();
}

void shed_trail(const game_entity& flier, particle_preset trail) {
  // Seen from the tip of the velocity, the origin lies backwards, so the trail streams against the
  // flight.
  trail.type.direction.start_at(direction_to(flier.velocity, {}));
  flier.stage().burst(trail, flier.pos, trail_density);
}

void missile::on_collisions() {
  const rect body = bounds();
  for (enemy& foe : stage().all<enemy>()) {
    // Life is tested anew for each monster, since a strike may have destroyed the missile; without
    // that, one ball could hit two monsters that stand close.
    if (alive() && foe.bounds().overlaps(body)) strike(foe);
  }
  const std::array<vec2, 4> corners{
      {{body.left, body.top}, {body.right, body.top}, {body.left, body.bottom}, {body.right, body.bottom}}};
  // Only the four corners are probed, which is enough as long as the box is smaller than a wall
  // tile.
  if (std::ranges::any_of(corners, [&](vec2 corner) { return level().wall_at(corner); })) destroy();
}

void effect_noji::on_create() {
  // The damage is rolled once at the throw and kept until the hit.
  uron_ = roll_spell_damage(dice(), {global().level_of(vor_throw_dagger), global().agility()});
  play(sound::metanie_kinjala);
  level().rearm_archers();

  picture = &sprite::effect_noji;
  const double size = jitter().real(0.5, 0.6);
  look = {.scale = {size, size}, .angle = static_cast<double>(jitter().integer(0, 360)), .alpha = 0.8};
  start(timer::phase, dagger_spin_delay);
}

// One timer: a hit restarts it for the follow-through, so a dagger that strikes early never spins.
void effect_noji::on_timer(int /*timer*/) {
  // After a hit the timer's end removes the dagger; without one it starts the spin.
  if (struck_) return destroy();
  spinning_ = true;
}

void effect_noji::on_step() {
  if (spinning_) look.angle += dagger_spin;
  if (struck_) stage().burst(presets().smash1, pos, 10);
}

void effect_noji::strike(enemy& foe) {
  // The dagger goes on overlapping monsters during its follow-through, so the flag lets just the
  // first contact count.
  if (std::exchange(struck_, true)) return;
  start(timer::phase, dagger_follow_through);
  foe.hurt(foe.resisted(uron_));
  maybe_inflict(foe, e_blood);
  provoke(foe);
  // Clears the frozen state that a frost ball leaves, so the blow also thaws the monster.
  foe.eff = cond_normal;
}

void effect_noji::on_draw(canvas& out) const {
  missile::on_draw(out);
  // A slanting dagger gets no after-images, and neither does one at rest, which also keeps the
  // division below from meeting a speed of 0.
  if (velocity.x != 0 && velocity.y != 0) return;
  // Its after-images run ahead of it along a row, and behind it along a column.
  const vec2 way = vec2{velocity.x, -velocity.y} * (1 / speed());
  sprite_style image = look;
  for (const double away : {24, 48}) {
    // From the dagger's own 0.8, the images are drawn at 0.6 and 0.4.
    image.alpha -= 0.2;
    out.sprite(*picture, 0, pos + way * away, image);
  }
}

void magic_ball::on_create() {
  const ball_row& row = row_of(of_);
  picture = row.picture;
  play(*row.shot);
  // The one case that leaves the archers as they are is a fire ball created while the stage is
  // modal.
  if (of_ != ball_kind::fire || !stage().modal()) level().rearm_archers();
  start(timer::trail_starts, row.trail_delay);
}

void magic_ball::on_step() {
  if (running(timer::trail_starts)) return;
  const particle_preset& trail = presets().*row_of(of_).trail;
  // Snow drifts its own way, wherever the bolt flies.
  if (of_ == ball_kind::frost) return stage().burst(trail, pos, trail_density);
  shed_trail(*this, trail);
}

void magic_ball::strike(enemy& foe) {
  switch (of_) {
    case ball_kind::fire:
      burn(foe);
      break;
    case ball_kind::frost:
      freeze(foe);
      break;
    case ball_kind::blood:
      bleed(foe);
      break;
  }
  provoke(foe);
  destroy();
}

void magic_ball::burn(enemy& foe) const {
  play(sound::fire);
  show_impact(foe, presets().fireballudar);
  if (fireproof(foe)) {
    foe.hurt(halved_for(foe, uron_));
  } else {
    foe.hurt(foe.resisted(uron_));
    maybe_inflict(foe, e_fire);
  }
  foe.eff = cond_normal;
}

void magic_ball::freeze(enemy& foe) const {
  play(sound::ice);
  show_impact(foe, presets().coldudar);
  if (foe.frame == kind_icy) {
    // Only half its resistance counts here: at 40, a ball of 50 loses 20 percent and deals 40. It
    // is not frozen either.
    foe.hurt(std::max(0, uron_ - percent(uron_, foe.re / 2.0)));
  } else {
    foe.hurt(foe.resisted(uron_));
    foe.eff = cond_frozen;
  }
}

void magic_ball::bleed(enemy& foe) const {
  play(sound::fire);
  // The blood factor applies before resistance, so 20 becomes 30 and is then resisted. A fireproof
  // monster is spared the factor as well as half the damage.
  foe.hurt(fireproof(foe) ? halved_for(foe, uron_) : foe.resisted(rounded(blood_ball_factor * uron_)),
           text_ink::blood);
  foe.eff = cond_normal;
}

void effect_luch::on_create() { play(sound::magic_vistrel2); }

void effect_luch::strike(enemy& foe) {
  // The beam overlaps a monster for several frames, so those already hurt are remembered.
  // Provoking and thawing still happen on each contact.
  if (std::ranges::none_of(pierced_, [&](const handle<enemy>& earlier) { return earlier.is(foe); })) {
    pierced_.emplace_back(foe);
    foe.hurt(holy_damage(global()));
  }
  provoke(foe);
  foe.eff = cond_normal;
}

void hurl_ball(game_world& stage, spell_id spell, double heading) {
  spell_power power{.level = stage.global.level_of(spell), .skill = stage.global.intellect()};
  // Only the explosion sets the factor. Its four balls come through here one by one, so each rolls
  // its own damage.
  if (spell == mag_fiery_explosion) power.factor = explosion_factor;
  stage.spawn<magic_ball>(hero_of(stage).pos, spell == mag_frostbolt ? ball_kind::frost : ball_kind::fire,
                          heading, roll_spell_damage(stage.dice, power));
}

}  // namespace mirefall
