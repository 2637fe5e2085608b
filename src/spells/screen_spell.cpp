/*
 * Draws a coloured veil over the view, and hurts the monsters in a band of it. The veil thickens
 * frame by frame, hangs while sparks burst on the victims, and then thins away, with the damage
 * falling once on the way. Timers end the hanging and drop brimstone, while the step does the
 * fading and moves the phases on. Two constant rows hold what differs between the spells. When the
 * veil has gone, a living opponent in a fight is told to reply.
 */
#include "spells/screen_spell.h"

#include <algorithm>

#include "core/arithmetic.h"
#include "enemies/enemy.h"
#include "hero/feedback.h"
#include "hero/player.h"
#include "media/sounds.h"
#include "spells/missiles.h"
#include "spells/spell_damage.h"

namespace mirefall {

// It stands outside the unnamed namespace because the header declares it, and the spell keeps a
// reference to one.
struct screen_spell_row {
  spell_id spell;
  colour veil;
  double densest;
  double fade_step;
  const sound_clip* sound;  ///< As the veil is at its densest; may be null.
  // A pointer to a member, so that the row can be a constant and the preset is looked up only when
  // the sparks burst.
  particle_preset particle_presets::*sparks;
  vec2 sparks_offset;
  int sparks_per_frame;
};

namespace {

constexpr screen_spell_row shadows{.spell = vor_blow_of_the_shadows,
                                   .veil = ink::black,
                                   .densest = 1,
                                   .fade_step = 0.05,
                                   .sound = &sound::kinjal,
                                   .sparks = &particle_presets::smash1,
                                   .sparks_offset = {30, -20},
                                   .sparks_per_frame = 10};
// The veil needs about 120 frames to reach 0.6 at 0.005 a frame, against about 20 for the shadows.
// With no sound named, the pointer is null and the densest moment is silent.
constexpr screen_spell_row hell{.spell = demonessa_hell,
                                .veil = ink::red,
                                .densest = 0.6,
                                .fade_step = 0.005,
                                .sparks = &particle_presets::fireballudar,
                                .sparks_per_frame = 1};

// From the moment when the veil is at its densest.
constexpr int sparks_frames = 15;
// Both timers start together, so the sparks stop 5 frames before the veil begins to lift.
constexpr int hanging_frames = 20;
/// The damage falls when the veil has been lifting for so many frames.
constexpr int strike_delay = 20;

// The band of the view that the spell reaches.
constexpr double band_top = 120;
constexpr double band_bottom = 570;

/// Brimstone, which only looks the part.
class effect_fireball_hell final : public game_entity {
 public:
  std::string_view kind() const override { return "effect_fireball_hell"; }

 private:
  struct timer {
    enum { lands };
  };

  void on_create() override {
    picture = &sprite::effect_fireball_hell;
    depth = layer::particles;
    velocity.y = 8;
    play(sound::magic_vistrel);
    // At 8 a frame it falls between 160 and 640 before it bursts, unless it leaves the view first.
    start(timer::lands, jitter().integer(20, 80));
  }

  void on_timer(int /*timer*/) override {
    play(sound::fire);
    show_impact(*this, presets().fireballudar);
    spawn<tryaska>(pos);
    destroy();
  }

  void on_step() override { shed_trail(*this, presets().fireball); }
  void on_outside_view() override { destroy(); }
};

}  // namespace

// Any spell other than the demoness's hell gets the shadows' row.
screen_spell::screen_spell(spell_id spell) : row_(spell == hell.spell ? hell : shadows) {}

void screen_spell::on_create() {
  depth = layer::screen_spell;
  fill_ = row_.veil;
  look.alpha = 0;
  // Rolled once, here, so every victim takes the same damage, and never less than 1 after the
  // halving.
  uron_ = std::max(1, roll_spell_damage(dice(), {global().level_of(row_.spell), global().agility()}, 2));
  if (row_.spell == demonessa_hell) start(timer::brimstone, 10);
}

template <class Act>
void screen_spell::for_victims(Act act) const {
  for (enemy& foe : stage().all<enemy>()) {
    // Only the monster's position counts, not its box, and both edges are excluded: one at exactly
    // 120 is not reached.
    const double below_top = foe.pos.y - stage().view().corner.y;
    if (below_top > band_top && below_top < band_bottom) act(foe);
  }
}

void screen_spell::on_timer(int which) {
  if (which == timer::lifts) phase_ = phase::lifting;
  if (which == timer::brimstone) {
    spawn<effect_fireball_hell>(stage().view().corner +
                                vec2{static_cast<double>(jitter().integer(0, view_width)), 0});
    // The timer starts itself again after each stone, so the brimstone falls until lift() cancels
    // it.
    start(timer::brimstone, jitter().integer(10, 30));
  }
}

void screen_spell::on_step() {
  if (phase_ == phase::falling) fall();
  // This timer only marks a span of time: nothing is done when it ends.
  if (running(timer::sparks_end)) {
    for_victims([&](const enemy& foe) {
      stage().burst(presets().*row_.sparks, foe.pos + row_.sparks_offset, row_.sparks_per_frame);
    });
  }
  if (phase_ == phase::lifting) lift();
}

void screen_spell::fall() {
  // Until the veil is at its densest, each frame stops here. What follows runs once, because the
  // phase then changes.
  if (!approach(look.alpha, row_.densest, row_.fade_step)) return;
  phase_ = phase::hanging;
  start(timer::sparks_end, sparks_frames);
  start(timer::lifts, hanging_frames);
  if (row_.sound != nullptr) play(*row_.sound);
}

void screen_spell::lift() {
  // The blow is tested before the fade. The shadows' veil clears in about 20 frames, just as long
  // as this delay, so a quicker fade would end the spell before any damage fell.
  if (++frames_lifted_ == strike_delay) {
    cancel(timer::brimstone);
    for_victims([&](enemy& foe) { foe.hurt(uron_); });
  }
  // The reply waits for the veil to clear, which for hell is about 100 frames after the blow.
  if (!approach(look.alpha, 0, row_.fade_step)) return;

  const player& caster = hero_of(stage());
  // One that has teleported him away sleeps, and its reply would never come.
  if (caster.boy && caster.obj && caster.obj->awake() && caster.obj->hp > 0) caster.obj->reply();
  destroy();
}

}  // namespace mirefall
