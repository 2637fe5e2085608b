#include "enemies/superhit.h"

#include "core/arithmetic.h"
#include "enemies/damage.h"
#include "hero/feedback.h"
#include "hero/player.h"
#include "media/sounds.h"

namespace mirefall {
namespace {

constexpr phrase superhit_word{"SUREPHIT", "СУПЕРУДАР"};

constexpr int push = 26;  ///< Of one tap.
constexpr vec2 bar_middle{240, 286};
constexpr int verdict_frames = 20;  ///< The full bar stays so long.

// What strengthens a super hit before it is doubled, in percent.
constexpr int heros_share = 40;
constexpr int monsters_share = 30;
constexpr double armour_worth = 0.8;  ///< Against the monster's.

constexpr double blade_speed = 8.5;
constexpr double blade_spin = 10;
constexpr int tremble_interval = 2;

/// Twice a blow that was strengthened by a share.
int super_damage(double power, double guard, int extra_share) {
  const int plain = damage_curve(power, guard);
  return rounded((plain + exact_percent(plain, extra_share)) * 2);
}

}  // namespace

void superhit_fon::on_open() {
  picture = &sprite::superhit_fon;
  frame = lang();
  look.alpha = 0;
  start(timer::blades_enter, 1);
}

void superhit_fon::on_timer(int which) {
  if (which == timer::fades) {
    phase_ = phase::fading;
    return;
  }
  spawn<superhit_blade>({-94, 328}, duellist::hero, foe_).depth = depth - 1;
  spawn<superhit_blade>({576, 328}, duellist::monster, foe_).depth = depth - 1;
}

void superhit_fon::on_press_anywhere() {
  if (!tugging() || !in_front()) return;
  if (line1 > 0) {
    line1 -= push;
  } else {
    line2 += push;
  }
}

void superhit_fon::on_step() {
  if (phase_ == phase::tug) {
    // A window that opens over the duel takes the taps, so the bar waits for it.
    if (in_front()) tug();
  } else if (phase_ == phase::appearing && approach(look.alpha, 1, 0.02)) {
    phase_ = phase::tug;
  } else if (phase_ == phase::fading && approach(look.alpha, 0, 0.1)) {
    destroy();
  }
}

void superhit_fon::tug() {
  if (line2 * 2 >= half_bar) {
    line2 = half_bar / 2;
    decide(duellist::hero);
  } else if (line2 >= 0) {
    --line2;
  } else if (++line1 >= half_bar) {
    decide(duellist::monster);
  }
}

void superhit_fon::decide(duellist winner) {
  phase_ = phase::decided;
  start(timer::fades, verdict_frames);
  for (superhit_blade& blade : stage().all<superhit_blade>()) blade.learn_outcome(winner);
}

void superhit_fon::on_draw(canvas& out) const {
  window::on_draw(out);
  if (look.alpha < 1) return;
  const auto draw_bar = [&](double from, double to) {
    const rect part{half_bar + from, 0, half_bar + to, static_cast<double>(sprite::superhit_line.height)};
    if (!part.empty()) out.sprite_part(sprite::superhit_line, 0, part, bar_middle + vec2{from, 0});
  };
  draw_bar(-line1, 0);
  draw_bar(0, 2 * line2);
}

void superhit_blade::on_create() {
  picture = wielder_ == duellist::hero ? &sprite::superhit_blade1 : &sprite::superhit_blade2;
}

void superhit_blade::learn_outcome(duellist winner) {
  if (phase_ != phase::crossed) return;
  pos = rest_;  // The moment of its strike must not hang on how it trembled.
  phase_ = winner == wielder_ ? phase::won : phase::lost;
  cancel(timer::tremble);
}

void superhit_blade::on_step() {
  if (phase_ == phase::entering) {
    if (std::abs(look.angle) < 360) return fly();
    cross();
  } else if (phase_ == phase::lost) {
    if (approach(look.alpha, 0, 0.1)) destroy();
  } else if (phase_ == phase::won) {
    if (bounds().overlaps({0, 0, view_width, view_height})) return fly();
    if (foe_ && wielder_ == duellist::hero) strike_monster(*foe_);
    if (foe_ && wielder_ == duellist::monster) strike_back(*foe_);
    destroy();
  }
}

void superhit_blade::fly() {
  pos.x += heading() * blade_speed;
  look.angle -= heading() * blade_spin;
}

void superhit_blade::cross() {
  phase_ = phase::crossed;
  look.angle = 0;
  rest_ = pos;
  start(timer::tremble, tremble_interval);
  shed_sparks(5);
  if (wielder_ == duellist::monster) play(sound::mechi);
}

void superhit_blade::on_timer(int /*timer*/) {
  start(timer::tremble, tremble_interval);
  if (std::exchange(pos, rest_) != rest_) return;
  pos.x += jitter().integer(-4, 4);
  pos.y += jitter().integer(-4, 4);
  shed_sparks(2);
}

void superhit_blade::shed_sparks(int count) const {
  if (wielder_ == duellist::hero) stage().burst(presets().superhitblade, scene_pos() + vec2{40, 0}, count);
}

// The blow only takes the health: the monster's own death check does the rest, as after any blow, so a mirror
// monster brought down by it turns into the hero's copy.
void superhit_blade::strike_monster(enemy& foe) const {
  if (foe.hp <= 0) return;
  play(sound::attak);
  spawn<tryaska>(foe.pos);
  const int damage =
      super_damage(hero_power(global(), global().gear().atk), monster_weight(foe.df), heros_share);
  foe.hurt(damage, text_ink::damage, superhit_word[lang()]);
  foe.reel();
}

void superhit_blade::strike_back(const enemy& foe) const {
  play(sound::attak);
  spawn<tryaska>(foe.pos);
  const int damage = super_damage(monster_weight(foe.at),
                                  hero_guard(global(), global().gear().brn * armour_worth), monsters_share);
  hero().hurt(damage, text_ink::damage, superhit_word[lang()]);
  hero().start(player::timer::next_side, 10);
}

}  // namespace mirefall
