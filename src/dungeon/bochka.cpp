/*
 * Breaks a barrel in stages: use starts a fade, on_step carries it on, and at its end shatter
 * removes the barrel, throws splinters and calls the subclass's spill. The opacity alone tells a
 * whole barrel from a breaking one.
 */
#include "dungeon/bochka.h"

#include "core/arithmetic.h"
#include "dungeon/loot.h"
#include "enemies/enemy.h"
#include "hero/feedback.h"
#include "hero/player.h"
#include "media/sounds.h"

namespace mirefall {
namespace {

constexpr int splinters = 6;

/// A splinter of a barrel, or a leaf of a bush.
class bochka_oskolki final : public game_entity {
 public:
  explicit bochka_oskolki(bool leaf) : leaf_(leaf) {}
  std::string_view kind() const override { return "bochka_oskolki"; }

 private:
  void on_create() override {
    picture = &sprite::bochka_oskolki;
    frame = leaf_ ? 1 : 0;
    depth = -pos.y - 5;
    gravity = leaf_ ? 0.1 : 0.2;

    const bool leftward = jitter().one_in(2);
    // A piece drawn at 40 degrees flies at 130 if it goes leftward.
    const int heading = jitter().integer(30, 60) + (leftward ? 90 : 0);
    launch(jitter().integer(2, leaf_ ? 3 : 4), heading);
    if (leftward) look.scale.x = -1;
  }

  void on_step() override {
    look.angle -= speed() * look.scale.x;
    // The fade follows the speed: at 4 it takes 0.04 a frame, at 2 half that.
    if (approach(look.alpha, 0, speed() / 100)) destroy();
  }

  bool leaf_;
};

}  // namespace

barrel::barrel(const object_guards& guards) : dungeon_object(sprite::bochka, guards) {}

void barrel::on_create() {
  dungeon_object::on_create();
  // Counts from the first dungeon, so barrel_look must keep the dungeons' order.
  frame = global().setting() - damned_rock;
}

void barrel::use() {
  hero().lock_for_container();
  // Any opacity below 1 makes the barrel unusable, so it cannot be opened twice, and lets on_step
  // begin the fade, about ten frames at 0.09 each.
  look.alpha = 0.9;
}

void barrel::on_step() {
  dungeon_object::on_step();
  if (look.alpha < 1 && approach(look.alpha, 0, 0.09)) shatter();
}

void barrel::shatter() {
  const bool bush = frame == barrel_bush;
  play(bush ? sound::kust : sound::bochka);
  destroy();
  for (int i = 0; i < splinters; ++i) spawn<bochka_oskolki>(pos, bush);
  stage().burst(presets().oskolki, pos, 20);
  spill();
}

// In the maze room about half of them leave nothing, as do all those in challenges other than the
// two named here.
void bochka::spill() {
  if (stage().in_scene(scene::mazeroom)) {
    if (dice().one_in(2)) drop_item(*this, item_craft);
  } else if (stage().challenge() == challenge_gardener) {
    drop_key(*this);
  } else if (stage().challenge() == challenge_dead_treasures) {
    drop_treasure(*this);
  }
}

void bochka_quest::spill() {
  spawn<enemy_create>(pos);
  spawn<enemy>(pos);
}

}  // namespace mirefall
