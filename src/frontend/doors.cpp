/*
 * Plays the stone doors that part to show a level and that close before the scene changes.
 * Everything follows from the age in frames: the steps fire sounds, effects and the change of
 * scene at single ages, and the drawing works out the picture anew from the same timeline. The
 * constants of the two timelines therefore tie picture and sound together, and a change to one of
 * them can shift both.
 */
#include "frontend/doors.h"

#include <algorithm>
#include <string>

#include "media/fonts.h"
#include "media/sounds.h"
#include "media/sprites.h"

namespace mirefall {
namespace {

constexpr int slide_speed = 16;
constexpr int slide_frames = 16;

/// The ages at which things happen to the opening doors.
namespace opening {
constexpr int flash = 16;
constexpr int landed = 20;
constexpr int sealed = 21;
constexpr int unroll = 180;
constexpr int number = 200;
constexpr int zoom = 240;
constexpr int part = 270;
// The halves move from age 270 to 285, with a gap that grows from 16 to 256 pixels, and the doors
// go at 286.
constexpr int gone = part + slide_frames;
}  // namespace opening

/// And to the closing ones.
namespace closing {
constexpr int slide = 1;
constexpr int shut = slide_frames;
constexpr int leave = shut + 40;
}  // namespace closing

constexpr int fade_frames = 20;
constexpr int zoom_frames = 25;
constexpr int unroll_speed = 8;

// From the middle of the view.
constexpr vec2 medallion_centre{-1, -58};
constexpr vec2 plaque_centre{-1, -50};
constexpr vec2 ring_centre{0, 198};
constexpr vec2 left_drip_corner{-200, 70};
constexpr vec2 right_drip_corner{94, 60};

constexpr bilingual<const sprite_sheet*> plaque{&sprite::perehod_dunge, &sprite::perehod_dunge_ru};
constexpr phrase level_word{"Level ", "Уровень "};

enum half_frame { whole_stone, cracked_stone };

void draw_halves(canvas& out, half_frame frame, double gap) {
  out.sprite(sprite::perehod_start_chast2, frame, {-gap, 0});
  out.sprite(sprite::perehod_start_chast1, frame, {gap, 0});
}

void draw_top_rows(canvas& out, const sprite_sheet& sheet, double rows, vec2 corner) {
  out.sprite_part(sheet, 0, rect::sized({}, sheet.width, rows), corner);
}

/// The flash with which the medallion lands.
class perehod_circle final : public game_entity {
 public:
  std::string_view kind() const override { return "perehod_circle"; }

 private:
  struct timer {
    enum { faded };
  };

  void on_create() override {
    pin_to_view();
    depth = layer::doors - 2 * layer::window_lead;
    // The circle is pinned to the view, so its place in the scene has to be asked for before
    // particles can burst there.
    stage().burst(presets().saveudar, scene_pos(), 1);
    play(sound::circle_zvon);
    start(timer::faded, 35);
  }
  void on_timer(int /*timer*/) override { destroy(); }
  void on_draw(canvas& out) const override {
    out.sprite(sprite::perehod_center2, 0, pos);
    out.sprite(sprite::perehod_circle_flash, 0, pos);
  }
};

}  // namespace

void perehod_controll::on_open() {
  first_frame_ = stage().frame_number();
  global().key = 0;
}

int perehod_controll::frames_since(int moment, int most) const {
  // The moment itself counts as 1: for a moment of 240 and at most 25, age 239 gives 0, age 240
  // gives 1, and age 264 or later gives 25.
  return std::clamp(age() - moment + 1, 0, most);
}

void opening_doors::on_step() {
  // Each event waits for one exact age, so a step must run at that age or the event is lost.
  if (age() == opening::flash) {
    spawn<perehod_circle>(pos + medallion_centre);
  } else if (age() == opening::part) {
    play(sound::pliti_go);
    fade_overlay();
  } else if (age() == opening::gone) {
    destroy();
    stage().show_guide(chain_first_level);
  }
}

void opening_doors::on_draw(canvas& out) const {
  canvas centred = out.from(pos);
  // By now the ring, the medallion and the level number have faded to nothing, so leaving them out
  // makes no visible jump.
  if (age() >= opening::part) {
    const int gap = slide_speed * frames_since(opening::part, slide_frames);
    draw_halves(centred, cracked_stone, gap);
    draw_drips(centred, gap);
    return;
  }
  centred.sprite(sprite::perehod_controll, 0, {});
  if (age() >= opening::sealed) draw_seal(centred);
  draw_medallion(centred);
  if (age() >= opening::number) draw_level_number(centred);
}

void opening_doors::draw_seal(canvas& out) const {
  // The ring fades in over ages 22 to 41 and out over 180 to 199: 20 - 0 is full, 20 - 20 is gone.
  const int shown =
      frames_since(opening::sealed + 1, fade_frames) - frames_since(opening::unroll, fade_frames);
  out.sprite(sprite::perehod_circle, lang(), ring_centre,
             {.angle = 1.0 * (age() - opening::sealed), .alpha = 1.0 * shown / fade_frames});
  out.sprite(sprite::perehod_treshini1, 1, {});
  if (age() < opening::number) out.sprite(sprite::perehod_effect, 0, {});
  draw_drips(out, 0);
}

void opening_doors::draw_drips(canvas& out, double gap) const {
  const int dripping = age() - opening::sealed;
  // The drips lengthen by fractions of a row: after 100 frames the left one shows 100 rows and the
  // right one 138. They go on growing while the halves part.
  draw_top_rows(out, sprite::perehod_podtek1, 80 + 0.2 * dripping, left_drip_corner - vec2{gap, 0});
  draw_top_rows(out, sprite::perehod_podtek2, 98 + 0.4 * dripping, right_drip_corner + vec2{gap, 0});
}

void opening_doors::draw_medallion(canvas& out) const {
  const sprite_style style = medallion_look();
  out.sprite(sprite::perehod_center2, 0, medallion_centre, style);

  const sprite_sheet& sheet = *plaque[lang()];
  const int dungeon = global().setting() - 1;
  // The lowest rows show first, at the plaque's top edge, so it seems to slide down by 8 pixels a
  // frame. The cap is rounded down, so only a height divisible by 8 is ever reached in full.
  const int rows = unroll_speed * frames_since(opening::unroll, sheet.height / unroll_speed);
  if (rows < sheet.height) {
    const rect bottom_rows = rect::sized({0, 1.0 * sheet.height - rows}, sheet.width, rows);
    out.sprite_part(sheet, dungeon, bottom_rows, plaque_centre - sheet.origin);
  } else {
    out.sprite(sheet, dungeon, plaque_centre, style);
  }
  out.sprite(sprite::perehod_center, 0, medallion_centre, style);
}

void opening_doors::draw_level_number(canvas& out) const {
  constexpr bilingual<double> left{-21, -11};
  const double scale = 1 + 0.065 * zoom_steps();
  // It runs from -150 at age 200 to 2 at age 219. At scale 1 the text then rests at -80 + 70 + 2 =
  // -8.
  const double drop = -158 + unroll_speed * frames_since(opening::number, fade_frames);
  out.text(std::string(level_word[lang()]) + std::to_string(global().dunge),
           {left[lang()] + 17 * scale, -80 + 70 * scale + drop},
           {.font = &font::font3,
            .alignment = align::centre,
            .alpha = medallion_look().alpha,
            .scale = {scale, scale}});
}

// It falls onto the door and later flies off the same way: the nearer to the eye, the larger and fainter.
sprite_style opening_doors::medallion_look() const {
  // At age 0 the height is 20, which gives scale 3 and alpha 0.5; from 15 down alpha is 1 or more.
  // In the zoom the height climbs to 25 at age 264, with scale 3.5 and alpha 0.
  const int height = std::max(opening::landed - age(), zoom_steps());
  const double scale = 1 + height / 10.0;
  return {.scale = {scale, scale}, .alpha = (zoom_frames - height) / 10.0};
}

int opening_doors::zoom_steps() const { return frames_since(opening::zoom, zoom_frames); }

void closing_doors::on_step() {
  if (age() == closing::slide) {
    play(sound::pliti_go);
  } else if (age() == closing::shut) {
    play(sound::pliti_bum);
    stage().scatter(presets().saveclose, scene_pos(), {2, view_height / 2.0}, 30);
  } else if (age() == closing::leave) {
    stage().go_to(scene::mazeroom);
  }
}

void closing_doors::on_draw(canvas& out) const {
  canvas centred = out.from(pos);
  // The gap is 240 at age 1 and 0 at age 16, the age at which the slam sounds.
  const int gap = slide_speed * (slide_frames - frames_since(closing::slide, slide_frames));
  if (gap > 0) {
    draw_halves(centred, whole_stone, gap);
  } else {
    centred.sprite(sprite::perehod_controll, 0, {});
  }
}

}  // namespace mirefall
