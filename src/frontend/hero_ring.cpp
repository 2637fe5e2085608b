/*
 * Runs the opening of hero selection: the centre fades in and spawns the icons one by one, each
 * circles to its place, and the first accepted tap breaks the ring up. Whether close_selectcircle
 * exists is the signal they share: once it is gone, the caption vanishes, the letters shrink away
 * and the icons head for a grid. That first pick also opens the hero's window after 40 frames. The
 * icons outlive the ring and stay open to later picks.
 */
#include "frontend/hero_ring.h"

#include <array>
#include <cmath>

#include "core/arithmetic.h"
#include "frontend/career.h"
#include "frontend/hero_window.h"
#include "frontend/scenery.h"
#include "media/fonts.h"
#include "media/sounds.h"

namespace mirefall {
namespace {

// Back to front; the hero's window is at 0.
namespace ring_layer {
enum { centre = 60, centre_glow = 50, caption = 40, title = 30, icon_glow = 20, icons = 10 };
}

constexpr double ring_radius = 180;
constexpr double turning_speed = 8;
constexpr double grid_speed = 12;

constexpr particle_preset glow(particle_trait size, particle_life life, int depth) {
  return {{.shape = &sprite::particle_sphere,
           .size = size,
           .colours = {ink::orange, ink::orange, ink::orange},
           .alphas = {0.5, 0.4, 0.1},
           .additive = true,
           .direction = {0, 360},
           .speed = {1, 2},
           .life = life},
          depth};
}
constexpr particle_preset centre_glow = glow({0.3, 0.8}, {5, 30}, ring_layer::centre_glow);
constexpr particle_preset icon_glow = glow({2.6, 2.8}, {2}, ring_layer::icon_glow);

// The centre doubles as the flag for "no hero picked yet": icon::on_press destroys it at the first
// pick.
bool ring_stands(game_world& stage) { return stage.exists<close_selectcircle>(); }

/// The caption over the centre.
class select_text final : public game_entity {
 public:
  std::string_view kind() const override { return "select_text"; }

 private:
  void on_create() override {
    picture = &sprite::select_text;
    frame = lang();
    depth = ring_layer::caption;
    look.alpha = 0;
  }
  void on_step() override {
    approach(look.alpha, 1, 0.1);
    if (!ring_stands(stage())) destroy();
  }
};

/// A letter of the title. Each hops a little after the one before it.
class title_letter final : public game_entity {
 public:
  title_letter(const sprite_sheet& letters, int index) {
    picture = &letters;
    frame = index;
    depth = ring_layer::title;
  }

  std::string_view kind() const override { return picture->name; }

 private:
  struct timer {
    enum { rise, sink, rest };
  };

  // Letter 0 first rises after 10 frames, letter 1 after 20, and so on. Each cycle then lasts 20 +
  // 20 + 400 frames for every letter, so the ripple keeps its spacing.
  void on_create() override { start(timer::rise, 10 * (frame + 1)); }
  void on_timer(int timer) override {
    // The parameter hides the struct of the same name, but a name before :: is looked up only
    // among namespaces, types and templates, so timer::rise still finds the enum.
    velocity.y = timer == timer::rise ? -1 : timer == timer::sink ? 1 : 0;
    if (timer == timer::rest) {
      start(timer::rise, 400);
    } else {
      // Relies on the order of the enum: rise leads to sink, and sink to rest. Both moves last
      // equally long, which brings the letter back to its height.
      start(timer + 1, 20);
    }
  }
  void on_step() override {
    if (ring_stands(stage())) return;
    if (approach(look.scale.x, 0, 0.02)) destroy();
    look.scale.y = look.scale.x;
  }
};

void place_title(game_world& stage) {
  constexpr int row_length = 6;
  constexpr vec2 first_row{view_width / 2.0, 76};
  constexpr vec2 pitch{58, 64};

  const sprite_sheet& letters = stage.global.lang == russian ? sprite::text_select_ru : sprite::text_select;
  for (int index = 0; index < letters.frames; ++index) {
    const int row = index / row_length;
    const int letters_in_row = std::min(row_length, letters.frames - row * row_length);
    // Centres each row by itself. If there were 10 letters, the second row would hold 4, at -1.5,
    // -0.5, 0.5 and 1.5 pitches from the middle.
    const double from_middle = index % row_length - (letters_in_row - 1) / 2.0;
    stage.spawn<title_letter>(first_row + vec2{pitch.x * from_middle, pitch.y * row}, letters, index);
  }
}

}  // namespace

void build_charselect(game_world& stage) {
  stage.spawn<scenery>({}, sprite::charselect_background);
  stage.spawn<close_selectcircle>(close_selectcircle::place);
  stage.spawn<select_text>(close_selectcircle::place);
}

void close_selectcircle::on_create() {
  picture = &sprite::close_selectcircle;
  depth = ring_layer::centre;
  look.alpha = 0;
  play(sound::hero_ring);
  place_title(stage());
  start(timer::next_icon, 5);
  start(timer::glow, 10);
}

void close_selectcircle::on_timer(int timer) {
  if (timer == timer::glow) {
    stage().burst(centre_glow, pos, 1);
    start(timer::glow, 5);
  } else {
    spawn<icon>(pos, pictured_classes.at(icons_++));
    // The timer is not started again after the last class, which keeps icons_ within
    // pictured_classes.
    if (icons_ < class_count) start(timer::next_icon, 8);
  }
}

void close_selectcircle::on_press() {
  play(sound::click);
  stage().go_to(scene::menu);
}

void close_selectcircle::on_step() { approach(look.alpha, 1, 0.1); }

void icon::on_create() {
  picture = &sprite::icon;
  // Must be set before full_turn() is called below, which works out the angle from it.
  frame = picture_frame(of);
  depth = ring_layer::icons;
  look.alpha = 0;
  if (const auto saved = stage().saves.read_slot(of)) lvl = std::max(saved->level, 1);
  // While this timer runs, circling() is true. Rounding up leaves time for the whole turn: 60
  // degrees at 8 a frame take 8 frames, not 7. The first icon needs 45 frames and the last 8, but
  // they appear 8 frames apart, so all come to rest within a few frames of each other.
  start(timer::come_to_rest, static_cast<int>(std::ceil(full_turn() / turning_speed)));
}

void icon::on_timer(int timer) {
  if (timer == timer::open_window) {
    spawn<select_windows>(select_windows::place);
  } else if (!ring_stands(stage())) {
    // For an icon that was still circling when the ring broke up: on_press passed it over, so it
    // finishes its turn and leaves from here.
    head_for_grid();
  }
}

void icon::on_press() {
  // Once a hero is picked, an icon that is too late to pick another must not take him away.
  if (stage().modal() || (circling() && !ring_stands(stage()))) return;
  for (icon& each : stage().all<icon>()) each.select = &each == this;
  // A tap on an icon still on its way makes it glow but picks no hero, and the ring stays.
  if (circling()) return stage().replace_controller();

  // Runs for the first pick only, since it removes the ring it asks about. The delay lets the
  // icons move off before the window opens.
  if (ring_stands(stage())) {
    stage().destroy_all<close_selectcircle>();
    for (icon& each : stage().all<icon>()) {
      if (!each.circling()) each.head_for_grid();
    }
    start(timer::open_window, 40);
  }
  pick_hero(stage(), of);
  // select_windows::on_step misses the figure and spawns another, which reads the current class as
  // it is created.
  stage().destroy_all<select_hero_art>();
}

void icon::on_step() {
  // Once the icon rests, its position must no longer be derived from the angle, or it would be
  // pulled back from its way to the grid.
  if (circling()) {
    approach(turned_, full_turn(), turning_speed);
    pos = close_selectcircle::place + polar(ring_radius, turned_);
  }
  approach(look.alpha, 1, 0.05);
  if (select) stage().burst(icon_glow, pos, 2);
}

void icon::on_draw(canvas& out) const {
  game_entity::on_draw(out);
  out.text(level_label(lvl, lang()), pos + vec2{0, 38},
           {.font = &font::font2, .alignment = align::centre, .fill = plate_ink::light, .alpha = look.alpha});
}

void icon::head_for_grid() {
  constexpr int columns = 3;
  const int row = frame / columns;
  // Three to a row: frame 4 is in column 1 of row 1 and goes to {240, 224}.
  follow({{80.0 + 160 * (frame % columns), 80.0 + 144 * row}}, grid_speed);
}

}  // namespace mirefall
