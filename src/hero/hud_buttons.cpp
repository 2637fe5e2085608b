/*
 * Runs the buttons of the bottom bar. The shared press handler refuses a hero who is not free,
 * then marks the button as held and passes the press to the button's own `on_click`. The bag and
 * the map open at once, but the skill window waits for the release.
 */
#include "hero/hud_buttons.h"

#include "core/arithmetic.h"
#include "hero/player.h"
#include "level/maze_ctrl.h"
#include "media/sounds.h"

namespace mirefall {
namespace {

constexpr phrase nearby_enemies{"NEARBY ENEMIES", "РЯДОМ ВРАГИ"};

constexpr one_based<const sprite_sheet*, class_count> portraits{
    &sprite::portrets_vor,     &sprite::portrets_mag,       &sprite::portrets_voin,
    &sprite::portrets_paladin, &sprite::portrets_necromant, &sprite::portrets_demon};

}  // namespace

hud_button::hud_button(const sprite_sheet& face) {
  pin_to_view();
  picture = &face;
  depth = layer::bar_controls;
}

bool hud_button::hero_is_free() const {
  return hero().in_own_body() && !hero().boy && !level().pth && !stage().modal();
}

void hud_button::answer_hint(hint_kind own) const {
  if (stage().oldest_hint() == own) stage().remove_hints();
}

void hud_button::on_press() {
  // A fight also fails the next test, so the text is all that such a press yields.
  if (hero().boy) text_up(hero(), nearby_enemies);
  if (!hero_is_free()) return;
  play(sound::click);
  set_held(true);
  on_click();
}

void hud_button::set_held(bool held) {
  held_ = held;
  frame = face_frame();
}

void gui_invbutton::on_click() {
  answer_hint(hint_inventory);
  level().stop_hero();
  stage().open_bag();
}

void gui_map::on_click() {
  level().stop_hero();
  stage().open_level_map();
}

// A running timer is not restarted: a hurt look that comes half a second after a glad one lasts
// only the other half.
void gui_prokachbutton::show(portrait_mood mood) {
  mood_ = mood;
  if (!running(timer::calms_down)) start(timer::calms_down, frames_per_second);
}

// Of the classes, only these two have a separate face for a held button.
int gui_prokachbutton::face_frame() const {
  if (global().char_ == vor) return held() ? 3 : 2;
  return global().char_ == mag && held() ? 1 : 0;
}

void gui_prokachbutton::on_release() {
  // Asked again, since a fight or a window may have begun after the press.
  if (!hero_is_free()) return;
  level().stop_hero();
  stage().open_skills();
}

// The badge swells to 3, shrinks to 1 and then calls up the hint, once. Spending the last point
// resets it, so the next point plays it all again.
void gui_prokachbutton::on_step() {
  if (global().point <= 0) {
    badge_ = badge_phase::growing;
    badge_scale_ = 0;
    return;
  }
  if (badge_ == badge_phase::growing && approach(badge_scale_, 3, 0.1)) badge_ = badge_phase::shrinking;
  if (badge_ == badge_phase::shrinking && approach(badge_scale_, 1, 0.2)) {
    badge_ = badge_phase::settled;
    stage().show_hint(hint_improvements);
  }
}

void gui_prokachbutton::on_draw(canvas& out) const {
  hud_button::on_draw(out);
  if (portraits.has_index(global().char_)) out.sprite(*portraits[global().char_], mood_, pos + vec2{16, 16});
  if (global().point > 0)
    out.sprite(sprite::gui_levelup, 0, pos + vec2{28, 28}, {.scale = {badge_scale_, badge_scale_}});
}

}  // namespace mirefall
