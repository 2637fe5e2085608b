/*
 * Lays out the map scene and runs what moves and answers on it. The cliff holds the darkness that
 * covers the land, and the hero and the badges ask it at each step whether they may appear yet. A
 * pressed sign waits on a short timer, then stores its dungeon in the global state and spawns the
 * panel. The signs and the back button ignore presses while a modal window is open, and the
 * button's timer puts off the guide until it has closed.
 */
#include "frontend/world_map.h"

#include <string>

#include "core/button.h"
#include "frontend/dungeon_panel.h"
#include "frontend/scenery.h"
#include "media/fonts.h"
#include "media/sounds.h"

namespace mirefall {
namespace {

// Back to front.
namespace map_layer {
enum { signs = 60, badges = 50, clouds = 40, cliff = 30, hero = 20, button = 10 };
}

/// A picture's frame while the finger holds it.
constexpr int pressed = 1;

struct sign_row {
  worded_sprite picture;
  vec2 place;
};

/// By `sign_number`.
constexpr one_based<sign_row, dungeon_count> signs{{{
    {{sprite::worldmap_dungeon1, sprite::worldmap_dungeon1_ru}, {340, 560}},
    {{sprite::worldmap_dungeon2, sprite::worldmap_dungeon2_ru}, {124, 366}},
    {{sprite::worldmap_dungeon3, sprite::worldmap_dungeon3_ru}, {330, 190}},
}}};
// Added to a sign's place: the first sign, at {340, 560}, has its badge at {406, 568}.
constexpr vec2 sign_to_badge{66, 8};

class worldmap_cloud final : public game_entity {
 public:
  std::string_view kind() const override { return "worldmap_cloud"; }

 private:
  void on_create() override {
    picture = &sprite::worldmap_cloud;
    depth = map_layer::clouds;
    look.alpha = jitter().real(0.4, 0.8);
    frame = jitter().integer(0, picture->frames - 1);
    velocity.x = jitter().real(1, 2);
  }
  void on_outside_scene() override { destroy(); }
};

/// The cliff ("utes") in the foreground. It fades the land in, and sends the clouds across.
class worldmap_utes final : public game_entity {
 public:
  std::string_view kind() const override { return "worldmap_utes"; }
  // The darkness falls from 1 in steps of 0.05, and the bound lies half a step below 0.2, at
  // 0.175. Rounding errors in the sum therefore can't shift the moment: it is the seventeenth
  // step, at about 0.15.
  bool land_shows() const { return darkness_ < 0.2 - fade_step / 2; }

 private:
  static constexpr double fade_step = 0.05;

  struct timer {
    enum { clouds };
  };

  void on_create() override {
    picture = &sprite::worldmap_utes;
    depth = map_layer::cliff;
    start(timer::clouds, 120);
  }
  void on_timer(int /*timer*/) override {
    // The timer is started anew each time, so the clouds keep coming, in pairs, at uneven
    // intervals.
    start(timer::clouds, jitter().integer(180, 320));
    // The factor 1.0 makes the height a double, as braces don't accept a narrowing from int.
    for (int i = 0; i < 2; ++i) spawn<worldmap_cloud>({-80, 1.0 * jitter().integer(0, view_height)});
  }
  void on_step() override { approach(darkness_, 0, fade_step); }
  void on_draw(canvas& out) const override {
    // Drawn before the cliff itself, so the darkness covers the layers behind it, the signs,
    // badges and clouds, while the cliff, the hero and the button stay clear of it.
    out.fill_view(ink::black, darkness_);
    game_entity::on_draw(out);
  }

  double darkness_ = 1;
};

// Needs a cliff on the stage; `build_map` spawns it before the hero and the badges that ask.
bool land_shows(game_world& stage) { return stage.first<worldmap_utes>()->land_shows(); }

class worldmap_hero final : public game_entity {
 public:
  std::string_view kind() const override { return "worldmap_hero"; }

 private:
  void on_create() override {
    picture = &sprite::worldmap_hero;
    frame = picture_frame(global().char_);
    depth = map_layer::hero;
    look.alpha = 0;
  }
  void on_step() override {
    if (land_shows(stage())) approach(look.alpha, 1, 0.05);
  }
};

/// The badge on a sign: blocked by a run elsewhere, open at the hero's level of the dungeon, or done.
class worldmap_point final : public game_entity {
 public:
  explicit worldmap_point(dungeon_number dungeon) : dungeon_(dungeon) {}

  std::string_view kind() const override { return "worldmap_point"; }

 private:
  void on_create() override {
    picture = &sprite::worldmap_point;
    depth = map_layer::badges;
    look.scale = {};
  }
  void on_step() override {
    const dungeon_number run = global().dungeongame;
    // A run in another dungeon closes this one whatever its own state. With no run, or with the
    // run in this dungeon, the stored state shows. It is worked out at each step, so a change
    // shows without rebuilding the scene.
    frame = run > no_dungeon && run != dungeon_ ? dungeon_closed : global().dungeon[sign_number(dungeon_)];
    if (land_shows(stage())) grow(look, 0.05);
  }
  void on_draw(canvas& out) const override {
    game_entity::on_draw(out);
    // The level is written only on an open badge that has grown to full size.
    if (frame != dungeon_open || look.scale.x < 1) return;
    out.shadowed_text(std::to_string(global().dunge), pos + vec2{0, -17},
                      {.font = &font::font3, .alignment = align::centre, .fill = plate_ink::light},
                      plate_ink::soot);
  }

  dungeon_number dungeon_;
};

}  // namespace

void build_map(game_world& stage) {
  // A run that has not left its first level binds the hero to no dungeon.
  if (stage.global.dunge == 1) stage.global.dungeongame = no_dungeon;

  stage.spawn<scenery>({}, sprite::map_background);
  stage.spawn<scenery>({386, 378}, sprite::worldmap_eff1, 0.3);
  stage.spawn<scenery>({92, 92}, sprite::worldmap_eff2, 0.2);
  stage.spawn<worldmap_utes>({0, 600});
  stage.spawn<worldmap_hero>({92, 668});
  for (const dungeon_number dungeon : {dark_forest, damned_rock, grim_castle}) {
    stage.spawn<worldmap_dungeon>(worldmap_dungeon::place(dungeon), dungeon);
    stage.spawn<worldmap_point>(worldmap_dungeon::place(dungeon) + sign_to_badge, dungeon);
  }
  // It starts 100 below its place and `on_step` brings it up by 10 a step, so it arrives in ten.
  stage.spawn<button_back>(button_back::place + vec2{0, 100});
}

vec2 worldmap_dungeon::place(dungeon_number dungeon) { return signs[sign_number(dungeon)].place; }

// The English picture names the sign in either language, so its kind doesn't change with the
// setting.
std::string_view worldmap_dungeon::kind() const { return signs[sign_number(dungeon)].picture.en->name; }

void worldmap_dungeon::on_create() {
  picture = signs[sign_number(dungeon)].picture[lang()];
  depth = map_layer::signs;
}

void worldmap_dungeon::on_press() {
  if (stage().modal()) return;
  // Only the sign that was pressed last opens its panel.
  for (worldmap_dungeon& sign : stage().all<worldmap_dungeon>()) sign.cancel(timer::open_panel);
  frame = pressed;
  start(timer::open_panel, 5);
}

void worldmap_dungeon::on_timer(int /*timer*/) {
  // Stored first, so that the choice is in place when the panel is created.
  global().dg = dungeon;
  spawn<dunginfo>(dunginfo::place);
  frame = 0;
}

void button_back::on_create() {
  picture = lang() == russian ? &sprite::button_back_ru : &sprite::button_back;
  depth = map_layer::button;
  start(timer::call_guide, 30);
}

// The lesson is about the map, so it waits for a panel that covers it.
void button_back::on_timer(int /*timer*/) {
  if (stage().modal()) {
    // Asks again a frame later, until the window is gone.
    start(timer::call_guide, 1);
  } else {
    stage().show_guide(chain_world_map);
  }
}

void button_back::on_press() {
  if (stage().modal()) return;
  play(sound::click);
  frame = pressed;
}

void button_back::on_release() {
  // The pressed frame proves that the press began on this button and was accepted. This must run
  // before `on_release_anywhere`, which clears the frame.
  if (frame == pressed && !stage().modal()) stage().go_to(scene::charselect);
}

void button_back::on_step() { approach(pos.y, place.y, 10); }

}  // namespace mirefall
