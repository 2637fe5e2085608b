// The skill window's taps and timing; gui_prokach_drawing.cpp has its looks.

#include "skills/gui_prokach.h"

#include "core/arithmetic.h"
#include "media/sounds.h"
#include "media/sprites.h"
#include "skills/learning.h"
#include "spells/spell_bar.h"

namespace mirefall {
namespace {

constexpr double node_pitch = 108;
constexpr double node_radius = 30;
constexpr double page_button_radius = 15;
constexpr int learn_delay = 30;

}  // namespace

void learn_animation::step() {
  if (phase_ == phase::swell && ++size_ > 2 * full_size) phase_ = phase::shrink;
  if (phase_ == phase::shrink) {
    if (size_ > full_size) {
      size_ -= 2;
    } else {
      size_ = full_size;
      phase_ = phase::light_up;
    }
  }
  if (phase_ == phase::light_up) light_ += 2;
  if (light_ >= full_light) phase_ = phase::fade;
  if (phase_ == phase::fade && --light_ == 0) {
    phase_ = phase::rest;
    lit = {};
  }
}

vec2 gui_prokach::centre_of(node_place place) const {
  return {76 + node_pitch * (place.column - page_), 32 + node_pitch * place.row};
}

void gui_prokach::on_open() {
  picture = &sprite::gui_prokach;
  frame = lang();
  pos = resting_place - vec2{view_width, 0};
  stage().show_guide(chain_skill_book);
}

void gui_prokach::on_step() {
  approach(pos.x, resting_place.x, window_slide_speed);
  animation_.step();
}

void gui_prokach::on_press_at(vec2 point) {
  if (next_zone.hit(point)) turn_page(1);
  if (previous_zone.hit(point)) turn_page(-1);
  for (int button = 0; button < page_buttons; ++button) {
    if (distance(point, page_button_centre(button)) < page_button_radius) page_ = page_of_button(button);
  }

  // The page controls above act while a learn runs, for every class. A node tap then selects nothing, for
  // every class, so that the point goes to the node that was confirmed; a mage's learn and close taps wait
  // as well, until the learn and its animation are over.
  if (!learning()) {
    select_at(point);
  } else if (global().char_ == mag) {
    return;
  }
  if (learn_zone.hit(point) && global().point > 0) begin_learning();
  if (clicked(stage(), close_zone, point)) destroy();
}

int gui_prokach::page_of_button(int button) const {
  constexpr int half = page_buttons * columns_shown;
  return (page_ > half ? half : 0) + button * columns_shown + 1;
}

void gui_prokach::turn_page(int by) {
  page_ = (page_ + by * columns_shown + skill_grid::columns) % skill_grid::columns;
  info_open_ = false;
}

void gui_prokach::select_at(vec2 point) {
  for (node_place place{page_}; shows(place); ++place.column) {
    for (place.row = 1; place.row <= skill_grid::rows; ++place.row) {
      if (distance(point, centre_of(place)) >= node_radius) continue;
      selected_ = place;
      if (global().skills[place].proopen != pro_closed) info_open_ = true;
    }
  }
}

void gui_prokach::begin_learning() {
  start(timer::learn, learn_delay);
  animation_.play();
  if (!selected_) return;
  for (int k = 0; const node_place beside : skill_grid::neighbours(*selected_)) {
    const bool wraps =
        std::abs(beside.column - selected_->column) + std::abs(beside.row - selected_->row) > 1;
    animation_.lit.at(k++) |= !wraps && global().skills[beside].proopen == pro_closed;
  }
}

void gui_prokach::on_timer(int /*timer*/) {
  play(sound::prokachka_umeniy);
  if (!selected_ || !global().skills[*selected_].learnable()) return;
  learn_node(global(), *selected_, dice());
  if (global().skills[*selected_].is_skill()) build_spell_bar(stage());
}

}  // namespace mirefall
