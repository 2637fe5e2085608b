/*
 * Short-lived effects that set up their looks on creation, change them step by step and remove
 * themselves. Two of them reach further: `tryaska` jolts the camera and limits its speed
 * meanwhile, and the end of an `effect_web` gives the hero his turn back.
 */
#include "hero/feedback.h"

#include "core/arithmetic.h"
#include "hero/player.h"

namespace mirefall {

void tryaska::on_create() {
  stage().view().max_speed = 6;
  start(timer::jolt, 1);
}

void tryaska::on_timer(int /*timer*/) {
  // Even values push up and odd ones down, each weaker than the last: 4 up, 3 down, 2 up, 1 down.
  stage().view().corner.y += shake_ % 2 == 0 ? -shake_ : shake_;
  if (--shake_ == 0) return destroy();
  start(timer::jolt, 4);
}

void tryaska::on_destroy() {
  // Tremors can overlap, so the limit is lifted only when none is left.
  if (!stage().exists<tryaska>()) stage().view().max_speed = camera::unlimited;
}

void light_udar::on_step() {
  constexpr double radius = 20;
  for (int ray = 0; ray < 5; ++ray) {
    // The root spreads the rays evenly over the disc: a quarter of them fall within 10, half the
    // radius, which holds a quarter of the area.
    const double reach = radius * std::sqrt(jitter().real(0, 1));
    stage().burst(presets().light_udar, pos + polar(reach, jitter().real(0, 360)), 1);
  }
}

void effect_web::on_create() {
  picture = &sprite::effect_web;
  depth = -pos.y - 5;
  look.scale = {};
}

void effect_web::on_step() {
  if (fading && approach(look.alpha, 0, 0.1)) return destroy();
  approach(look.scale.x, 1, 0.1);
  look.scale.y = look.scale.x;
  pos = hero().pos;
  depth = -pos.y - 5;
}

// Whatever removes the sign, the turn passes to the hero, so taking it away early also cuts a lost
// turn short.
void effect_web::on_destroy() {
  player& freed = hero();
  freed.hod = hod_hero;
  freed.attack = freed.press = false;
}

one_shot::one_shot(const sprite_sheet& sheet, double speed, double lead) : lead_(lead) {
  picture = &sheet;
  frame_speed = speed;
}

void effect_dead::on_create() {
  one_shot::on_create();
  stage().burst(presets().oskolki, pos, 20);
}

void effect_gold_vor::on_create() {
  picture = &sprite::effect_gold_vor;
  depth = -pos.y - 6;
  velocity.y = -3;
}

void effect_gold_vor::on_step() {
  if (approach(look.alpha, 0, 0.02)) destroy();
}

void effect_portal::on_step() { stage().burst(presets().portal, pos, 5); }

void effect_wing::on_create() {
  depth = -pos.y - 60;
  velocity.y = -2;
  look.alpha = 0.7;
}

void effect_wing::on_step() {
  look.scale += {0.01, 0.01};
  approach(fold_, 0, 1);
  if (approach(look.alpha, 0, 0.01)) destroy();
}

void effect_wing::on_draw(canvas& out) const {
  sprite_style wing = look;
  wing.angle = fold_;
  out.sprite(sprite::wing, frame, pos - vec2{8, 0}, wing);
  // The second wing mirrors the first, so both the angle and the width are reversed.
  wing.angle = 360 - fold_;
  wing.scale.x = -wing.scale.x;
  out.sprite(sprite::wing, frame, pos + vec2{8, 0}, wing);
}

void show_poison(const game_entity& over) {
  game_world& stage = over.stage();
  stage.scatter(stage.global.particles.poison, over.pos, {24, 24}, 20);
}

void show_impact(const game_entity& on, const particle_preset& sparks) {
  on.stage().burst(sparks, on.pos, 15);
}

void show_drain(const game_entity& from, const particle_preset& drops, int count) {
  game_world& stage = from.stage();
  for (int drop = 0; drop < count; ++drop) {
    const vec2 way = polar(1, stage.jitter.real(0, 360));
    const double across = stage.jitter.real(0, 30);
    stage.burst(drops, from.pos + vec2{way.x * across, way.y * stage.jitter.real(0, 24)}, 1);
  }
}

}  // namespace mirefall
