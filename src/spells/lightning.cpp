// Lightning: the hero's four kinds, and the monsters'.

#include <algorithm>

#include "core/arithmetic.h"
#include "enemies/enemy.h"
#include "hero/player.h"
#include "level/maze_ctrl.h"
#include "spells/missiles.h"
#include "spells/projectiles.h"
#include "spells/spell_damage.h"

namespace mirefall {
namespace {

constexpr double bolt_speed = 15;
constexpr double homing_gap = 10;
constexpr double fade_step = 0.023;
constexpr int plain_trail_life = 40;

/// Zig-zags along its first bearing, through walls, and turns straight to its target once it is close. Only
/// its trail is seen.
class bolt : public level_entity {
 protected:
  bolt(entity& target, int damage, int trail_life) : target_(target), uron_(damage), trail_life_(trail_life) {
    fixed_box = box::projectile;
  }

  virtual void strike(entity& target, int damage) = 0;
  virtual void close_in() { turn_to_target(); }

  void turn_to_target() {
    // A bolt that has not set off yet is left alone, so its first launch stays with the timer.
    if (target_ && flying()) launch(bolt_speed, direction_to(pos, target_->pos));
  }

  void on_create() override {
    bearing_ = direction_to(pos, target_->pos);
    level().rearm_archers();
    start(timer::sets_off, 1);
  }

 private:
  struct timer {
    enum { sets_off, swerves, straightens };
  };

  // The set-off timer runs for the first frame of a bolt's life, and its end is the only sign that
  // the flight has begun.
  bool flying() const { return !running(timer::sets_off); }
  bool close() const { return target_ && gap(bounds(), target_->bounds()) < homing_gap; }

  void on_timer(int which) final {
    // Returning without a new timer ends the zig-zag for good, so it cannot undo the straight
    // course that on_step sets near the target. The set-off itself is exempt, so a bolt that
    // starts close is launched as well.
    if (which != timer::sets_off && close()) return;
    if (which == timer::swerves) {
      // From 30 to 90 degrees, to either side.
      const double swerve = dice().real(-60, 60);
      // A roll of -20 becomes -50 and one of 60 becomes 90, so a swerve is never too slight to
      // show.
      launch(bolt_speed, bearing_ + swerve + std::copysign(30, swerve));
      start(timer::straightens, dice().integer(1, 2));
    } else {
      launch(bolt_speed, bearing_);
      // The first swerve comes one frame after the set-off; later ones follow two frames after the
      // bolt has straightened.
      start(timer::swerves, which == timer::sets_off ? 1 : 2);
    }
  }

  void on_step() final {
    approach(glow_, 0, fade_step);
    if (!flying()) return;
    leave_trail();
    if (close()) close_in();
    // The bolt's centre has to be inside the target's box; touching it is not enough. A bolt whose
    // target is gone flies on until it leaves the view.
    if (target_ && target_->bounds().contains(pos)) {
      strike(*target_, uron_);
      destroy();
    }
  }

  void on_outside_view() final { destroy(); }

  /// Each piece dims at the bolt's own rate, so that the whole trail fades as one.
  void leave_trail() const {
    particle_preset trail = presets().molniya;
    const auto glow_after = [&](double frames) { return std::max(0.0, glow_ - fade_step * frames); };
    trail.type.life = {trail_life_};
    // At full glow and a life of 40 frames, the piece goes from 1 through 0.54 to 0.08, just as
    // the bolt does over that time.
    trail.type.alphas = {glow_, glow_after(trail_life_ / 2.0), glow_after(trail_life_)};
    trail.type.orientation.start_at(direction_to({}, velocity));
    stage().burst(trail, pos, trail_density);
  }

  handle<entity> target_;
  int uron_;
  int trail_life_;
  double bearing_ = 0;
  double glow_ = 1;
};

class effect_molniya final : public bolt {
 public:
  effect_molniya(enemy& target, int damage, int trail_life) : bolt(target, damage, trail_life) {}

  std::string_view kind() const override { return "effect_molniya"; }

 private:
  void close_in() override {
    turn_to_target();
    if (global().char_ != paladin) return;
    // As soon as one of the paladin's bolts is close, those in flight all turn to their own
    // targets. Calling turn_to_target and not close_in keeps the bolts from setting each other off
    // without end.
    for (effect_molniya& other : stage().all<effect_molniya>()) other.turn_to_target();
  }

  void strike(entity& target, int damage) override {
    // The cast holds because the constructor takes nothing but an enemy as the target.
    auto& foe = static_cast<enemy&>(target);
    foe.hurt(foe.resisted(damage));
    foe.flash = 1;
    provoke(foe);
    foe.eff = cond_normal;
  }
};

class effect_molniya_enemy final : public bolt {
 public:
  effect_molniya_enemy(player& target, int damage) : bolt(target, damage, plain_trail_life) {}

  std::string_view kind() const override { return "effect_molniya_enemy"; }

 private:
  void on_create() override {
    // The base goes first, as it takes the bearing and starts the timer. The launch below then
    // draws the bolt back, away from the hero, until the set-off replaces that velocity.
    bolt::on_create();
    constexpr double backswing_speed = 5;
    launch(backswing_speed, direction_to(hero().pos, pos));
  }

  /// His equipment's resistance does not count.
  void strike(entity& /*target*/, int damage) override {
    // A resistance of 25 turns 40 damage into 30, and one above 100 leaves 0.
    hero().hurt(std::max(0, damage - percent(damage, global().re)), {ink::white, ink::yellow});
  }
};

int roll_bolt(game_world& stage, molniya_skill skill) {
  // Items and potions strike with this fixed power, whatever the hero's own level and intellect.
  constexpr spell_power bottled{.level = 3, .skill = 2};
  const hero_state& hero = stage.global;
  switch (skill) {
    case skill_mag:
      return roll_spell_damage(stage.dice, {hero.level_of(mag_lightning), hero.intellect()}, 4);
    case skill_paladin:
      return roll_spell_damage(stage.dice, {hero.level_of(paladin_heavenly_punishment), hero.durability()},
                               4);
    case skill_item:
      return roll_spell_damage(stage.dice, bottled, 6);
    case skill_potion:
      return roll_spell_damage(stage.dice, bottled, 2);
  }
  return 0;
}

}  // namespace

void loose_lightning(game_world& stage, molniya_skill skill, enemy& target) {
  const int damage = roll_bolt(stage, skill);
  if (skill == skill_paladin) {
    // The paladin's bolt falls from the top edge of the view, straight above the target.
    const vec2 sky{target.pos.x, stage.view().corner.y};
    // The trail lives longer the further the bolt falls: 240 pixels give 60 frames. At least one
    // frame is kept for a target at the very edge.
    stage.spawn<effect_molniya>(sky, target, damage, std::max(1, rounded(distance(sky, target.pos) / 4)));
  } else {
    stage.spawn<effect_molniya>(hero_of(stage).pos, target, damage, plain_trail_life);
  }
}

void loose_enemy_lightning(enemy& monster) {
  game_world& stage = monster.stage();
  // The cleverer the hero, the harder it strikes him.
  const int damage = roll_spell_damage(stage.dice, {.level = 2, .skill = stage.global.intellect()}, 4);
  stage.spawn<effect_molniya_enemy>(monster.pos, hero_of(stage), damage);
}

}  // namespace mirefall
