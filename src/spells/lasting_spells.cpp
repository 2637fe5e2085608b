#include "spells/lasting_spells.h"

#include <algorithm>

#include "core/arithmetic.h"
#include "enemies/enemy.h"
#include "hero/feedback.h"
#include "hero/player.h"
#include "level/maze_ctrl.h"
#include "media/sounds.h"
#include "spells/missiles.h"

namespace mirefall {
namespace {

constexpr std::array whirl_sides{side::right, side::up, side::left, side::down};
constexpr int whirl_pace = 5;

constexpr int teleport_frames = 20;
constexpr double teleport_fade_step = 0.2;

constexpr double health_per_drop = 0.2;
constexpr int damage_per_health = 2;

}  // namespace

void effect_vihr::on_create() {
  play(sound::paladin_circle);
  start(timer::sweep, whirl_pace);
}

void effect_vihr::on_step() { stage().burst(presets().vihr, pos + vec2{20, tile_size}, 3); }

void effect_vihr::on_timer(int /*timer*/) {
  if (sides_swept_ == whirl_sides.size()) {
    hero().restart_scan();
    destroy();
    return;
  }
  if (auto* foe = stage().at_point<enemy>(pos + whirl_sides.at(sides_swept_) * tile_size)) {
    const int damage = roll_damage();
    foe->hurt(std::max(0, rounded(damage - exact_percent(damage, foe->df))));
  }
  ++sides_swept_;
  start(timer::sweep, whirl_pace);
}

// The skill's level tells only on the first side.
int effect_vihr::roll_damage() const {
  const int skill = global().level_of(voin_whirlwind);
  const double weapon = global().gear().atk;
  const double might =
      global().strength() + (sides_swept_ == 0 ? std::pow(2.3, skill) + weapon / (6 - skill) : weapon / 2);
  return dice().integer(might - exact_percent(might, 30), might - exact_percent(might, 20));
}

void fiery_explosion::on_timer(int /*timer*/) {
  for (const double heading : {0, 90, 180, 270}) hurl_ball(stage(), mag_fiery_explosion, heading);
  destroy();
}

void effect_port::on_create() { start(timer::arrives, teleport_frames); }

void effect_port::on_step() {
  approach(hero().look.alpha, 0, teleport_fade_step);
  stage().burst(presets().teleport, pos, 1);
}

void effect_port::on_timer(int /*timer*/) {
  // A tile that a monster or a thing has taken meanwhile keeps the hero where he was: put there, he would
  // stand inside it. One that he has walked onto meanwhile takes him to its centre.
  if (level().bare_floor(destination_)) hero().move_to(destination_);
  hero().reveal();
  destroy();
}

blood_charge::blood_charge(enemy& target) : target_(target) {}

void blood_charge::on_create() { hpn_ = global().hp; }

void blood_charge::on_step() {
  double& hp = global().hp;
  if (hp <= 0) return destroy();

  const double before = hp;
  if (draining_ && hp > 1) {
    hp -= health_per_drop;
  } else {
    draining_ = hp >= hpn_;
    if (!draining_) approach(hp, hpn_, health_per_drop);
  }
  drained_ = std::max(0.0, drained_ + before - hp);
}

void blood_charge::on_release_anywhere() {
  destroy();
  double& hp = global().hp;
  if (hp <= 0) return;

  player& caster = hero();
  if (caster.spell == necromant_blood_magic && !stage().exists<effect_web>() && target_ && target_->hp > 0) {
    spawn<magic_ball>(caster.pos, ball_kind::blood, direction_to(caster.pos, target_->pos),
                      damage_per_health * std::max(0, rounded(hpn_ - hp)));
    global().mana -= caster.spellcena;
    caster.spell = no_spell;
  } else {
    // The lifted finger ends the charge whether or not the ball can fly: nothing else would stop the ebb,
    // which would go on draining him through the fight, so what it took comes back.
    hp += drained_;
  }
  // Never to 0: a wound taken during the charge may have left him below 1, and the ball is no death wish.
  hp = std::max(1, rounded(hp));
}

black_hole::black_hole(enemy& prey) : held_kind_(prey.frame), held_hp_(prey.hp), held_key_(prey.key) {}

void black_hole::on_create() { spawn<effect_portal>(pos + effect_portal::above_tile); }

// It keeps its key, so that no chest waits for ever on a key that was carried off.
void black_hole::put_down(vec2 at) {
  spawn<effect_portal>(at + effect_portal::above_tile);
  auto& moved = spawn<enemy>(at);
  moved.frame = held_kind_;
  moved.hp = held_hp_;
  moved.key = held_key_;
  destroy();
}

// Home, or to the nearest free tile when its own has been taken meanwhile. Never inside another body:
// two monsters on one tile would both take every blow, and one on the hero's tile, or on his figure's,
// would stand out of his reach.
void black_hole::send_back() {
  std::optional<vec2> nearest;
  for (const tile candidate : every_tile) {
    const vec2 centre = candidate.centre();
    if (level().free_tile(centre) && (!nearest || distance(pos, centre) < distance(pos, *nearest)))
      nearest = centre;
  }
  if (nearest) put_down(*nearest);
}

}  // namespace mirefall
