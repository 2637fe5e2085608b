/*
 * Lets an archer shoot an arrow that flies straight at the hero's side along one axis. It gets a
 * single chance to hit: the first contact spends it, whether his agility dodges it or his
 * durability merely softens the blow, and from then on it only fades.
 */
#include <algorithm>

#include "core/arithmetic.h"
#include "enemies/damage.h"
#include "enemies/enemy.h"
#include "hero/player.h"
#include "media/sounds.h"
#include "spells/projectiles.h"

namespace mirefall {
namespace {

/// Flies along a row or a column, through walls, and fades once it has reached the hero.
class effect_arrow final : public level_entity {
 public:
  std::string_view kind() const override { return "effect_arrow"; }

 private:
  static constexpr double flight_speed = 12;
  static constexpr double fade_step = 0.1;
  /// His agility is rolled against this.
  static constexpr int best_aim = 20;

  void on_create() override {
    picture = &sprite::effect_arrow;
    fixed_box = box::projectile;
    // The bearing is rounded to the nearest quarter turn: 130 degrees becomes 90, and 140 becomes
    // 180.
    look.angle = 90 * std::round(direction_to(pos, hero().pos) / 90);
    launch(flight_speed, look.angle);
    play(sound::arrow);
  }

  void on_step() override {
    depth = -pos.y - 6;
    if (spent() && approach(look.alpha, 0, fade_step)) destroy();
  }

  void on_collisions() override {
    if (spent() || !bounds().overlaps(hero().bounds())) return;
    // Dropping below full alpha is what marks the arrow as spent. It happens before the roll, so a
    // miss uses it up too and no later frame can strike again.
    look.alpha -= fade_step;

    const int evasion = dice().integer(0, global().agility());
    // A tie counts as a miss.
    if (evasion >= dice().integer(0, best_aim)) {
      text_up(*this, miss_word);
      return;
    }
    // With 50 damage and a durability of 20 he loses 40; the floor of 0 keeps a durability above
    // 100 from healing him.
    const int damage =
        std::max(0, rounded(global().dunge - exact_percent(global().dunge, global().durability())));
    global().hp -= damage;
    show_damage(*this, damage);
    stage().burst(presets().smash2, hero().pos, 10);
  }

  void on_outside_scene() override { destroy(); }

  bool spent() const { return look.alpha < 1; }
};

}  // namespace

void shoot_arrow(enemy& archer) {
  if (!archer.stage().is_open(panel::doors)) archer.stage().spawn<effect_arrow>(archer.pos);
}

}  // namespace mirefall
