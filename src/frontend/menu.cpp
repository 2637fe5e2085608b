/*
 * Builds the title screen: a dragon that smokes at times, a start button that also lifts the black
 * from the scene, and round buttons that slide in and open windows. Each piece runs on its own
 * state and timers. The buttons here ignore presses while a window is modal or before they have
 * fully arrived. A press on start waits ten frames before the scene changes.
 */
#include "frontend/menu.h"

#include "core/arithmetic.h"
#include "core/music.h"
#include "frontend/credits.h"
#include "frontend/scenery.h"
#include "frontend/share_links.h"
#include "media/sounds.h"
#include "meta/progress.h"
#include "screens/gui_options.h"

namespace mirefall {
namespace {

constexpr int dragon_depth = 100;
/// In front of the dragon's smoke, so that the fade covers it too.
constexpr int fade_depth = -200;

/// Now and then it snorts smoke, unless a window is open.
class dragon_menu final : public game_entity {
 public:
  static constexpr vec2 place{216, 400};

  std::string_view kind() const override { return "dragon_menu"; }

 private:
  struct timer {
    enum { change_mood };
  };

  void on_create() override {
    picture = &sprite::dragon_menu;
    depth = dragon_depth;
    keep_mood();
  }
  void on_timer(int /*timer*/) override {
    // Turned before keep_mood(), which picks the length by the new mood: 30 frames of smoke, or 90
    // to 240 of calm.
    smoking_ = !smoking_;
    keep_mood();
  }
  void on_step() override {
    // Only the smoke is held back by an open window; the mood timer runs on behind it.
    if (!smoking_ || stage().modal()) return;
    stage().burst(presets().dragon, pos + vec2{55, 75}, 3);
    stage().burst(presets().dragon2, pos + vec2{-6, 83}, 3);
  }

  void keep_mood() { start(timer::change_mood, smoking_ ? 30 : jitter().integer(90, 240)); }

  bool smoking_ = false;
};

}  // namespace

const menu_button::row menu_button::options{
    &sprite::exit_game, {240, 746}, {}, [](game_world& stage) { stage.spawn<gui_options>({}); }};
// Enters from {20, 696}. At 10 across and 5 down a step, it covers both distances in ten steps and
// so moves in a straight line.
const menu_button::row menu_button::credits{
    &sprite::about_game, {120, 746}, {-100, -50}, [](game_world& stage) {
      stage.spawn<about_us>(about_us::place);
    }};
const menu_button::row menu_button::achievements{
    &sprite::achiv_game, {360, 746}, {100, -50}, [](game_world& stage) { stage.spawn<progress>({}); }};

void place_title_picture(game_world& stage) {
  stage.spawn<scenery>({}, sprite::menu_background);
  stage.spawn<dragon_menu>(dragon_menu::place);
}

void build_menu(game_world& stage) {
  place_title_picture(stage);
  stage.spawn<start_game>(start_game::place);
  for (const auto* row : {&menu_button::options, &menu_button::credits, &menu_button::achievements}) {
    // The button keeps a reference to its row, which is sound because the rows are static and
    // outlive it.
    stage.spawn<menu_button>(row->place + row->entrance, *row);
  }
  place_share_icons(stage);

  start_menu_music(stage);
  apply_sound_setting(stage);
}

void start_game::on_create() {
  picture = &sprite::start_game;
  depth = fade_depth;
  look.alpha = 0;
}

void start_game::on_press() {
  if (stage().modal() || !ready()) return;
  play(sound::click);
  start(timer::begin, 10);
}

void start_game::on_step() {
  constexpr int hidden_frames = 5;
  constexpr int sparkling_frames = 5;
  frame = lang();
  approach(darkness_, 0, 0.05);
  // ready() comes first, so the age stops counting once the button is there. It stays hidden for 5
  // steps, sparkles during steps 6 to 10, and at 0.04 a step is solid after step 30; the black is
  // gone after 20.
  if (ready() || ++age_ <= hidden_frames) return;
  if (age_ <= hidden_frames + sparkling_frames) stage().scatter(presets().start, pos, {120, 48}, 4);
  approach(look.alpha, 1, 0.04);
}

void start_game::on_draw(canvas& out) const {
  // The black goes first, so that the button is drawn over it and is not darkened.
  out.fill_view(ink::black, darkness_);
  game_entity::on_draw(out);
}

void menu_button::on_create() { picture = row_.picture; }

void menu_button::on_press() {
  // An exact comparison will do, since approach() ends on the target itself. Until then the button
  // cannot be pressed.
  if (stage().modal() || pos != row_.place) return;
  play(sound::click);
  row_.open(stage());
}

void menu_button::on_step() {
  if (picture->frames > 1) frame = lang();
  if (pos == row_.place) return;
  approach(pos.x, row_.place.x, 10);
  approach(pos.y, row_.place.y, 5);
  stage().scatter(presets().start, pos, {24, 24}, 3);
}

}  // namespace mirefall
