/*
 * Draws the two bars of a level and the panel that explains the hero's statuses. The bottom bar
 * spawns its buttons and that panel when it is created, while the spell bar and the quick-slot
 * icons wait for the start of the scene. No figure of the hero is kept here: each drawing reads
 * the global record and the living statuses anew, so a change shows by itself.
 */
#include "hero/hud.h"

#include <algorithm>
#include <array>
#include <string>

#include "hero/hud_buttons.h"
#include "hero/status.h"
#include "media/fonts.h"
#include "spells/spell_bar.h"

namespace mirefall {
namespace {

constexpr colour parchment{224, 196, 170};
constexpr colour coin_yellow{206, 170, 6};

constexpr phrase level_label{"Lvl ", "Лв "};
constexpr phrase fights_label{"Amount of fights: ", "Количество боев: "};

/// Measured from the bottom bar's corner, like all that is drawn on it.
struct orb {
  vec2 corner;
  vec2 number_at;
  colour shadow;

  /// The bar's picture has the orb full; an empty one covers it from the top.
  void draw(canvas& bar, double value, double most) const {
    const sprite_sheet& cover = sprite::gui_manahp;
    // The height of the emptied part: with 30 left of 120, three quarters of the cover are drawn.
    // The test of `most` also keeps a maximum of zero out of the division.
    const double spent = value > 0 && most > 0 ? cover.height - cover.height / most * value : cover.height;
    if (value < most) bar.sprite_part(cover, 0, rect::sized({}, cover.width, spent), corner);
    bar.shadowed_text(number_text(value), number_at,
                      {.font = &font::font1, .alignment = align::centre, .fill = parchment}, shadow);
  }
};

constexpr orb health_orb{{10, 146}, {51, 170}, {42, 10, 6}};
constexpr orb mana_orb{{392, 146}, {434, 170}, {11, 14, 36}};

// A status beyond the third gets no socket, though the status help still lists it.
constexpr std::array status_sockets{vec2{20, 158}, vec2{80, 158}, vec2{20, 216}};

}  // namespace

void GUI::on_create() {
  pin_to_view();
  picture = &sprite::GUI;
  // Set before the spawns below, which are placed from it.
  pos = bottom_bar_box.corner();
  depth = layer::bottom_bar;
  spawn<gui_invbutton>(pos + vec2{194, 140});
  spawn<gui_prokachbutton>(pos + vec2{100, 140});
  spawn<gui_map>(pos + vec2{288, 140});
  spawn<status_help>(pos);
}

void GUI::on_scene_start() { build_spell_bar(stage()); }

void GUI::on_press() { stage().remove_hints(); }

void GUI::on_draw(canvas& out) const {
  level_entity::on_draw(out);
  canvas bar = out.from(pos);
  // A blow can take health below zero, but the orb shows no less than 0.
  health_orb.draw(bar, std::max(rounded(global().hp), 0), global().maxhp);
  mana_orb.draw(bar, std::max(global().mana, 0.0), global().maxmana);
  draw_status_icons(bar);
  draw_figures(bar);
}

void GUI::draw_status_icons(canvas& bar) const {
  const auto* socket = status_sockets.begin();
  for (const effect& status : stage().all<effect>()) {
    if (socket == status_sockets.end()) return;
    bar.sprite(sprite::effect_back, 0, *socket);
    bar.sprite(*status.picture, effect::icon_frame, *socket++, {.scale = {0.6, 0.6}});
  }
}

void GUI::draw_figures(canvas& bar) const {
  const hero_record& played = global();
  // The filled share of the strip: 30 of 120 gives 0.25. It stops at 1, so that the strip never
  // runs past its picture, and is 0 when there is no goal to divide by.
  const double earned = played.exup > 0 ? std::min(played.ex / played.exup, 1.0) : 0;
  if (earned > 0)
    bar.sprite_part(sprite::exp, 0, rect::sized({}, sprite::exp.width * earned, sprite::exp.height),
                    {180, 244});

  text_style style{.font = &font::font2, .alignment = align::centre, .fill = coin_yellow};
  bar.text(std::to_string(played.gold), {62, 238}, style);
  bar.text(std::to_string(played.key), {118, 238}, style);
  style.fill = parchment;
  bar.text(std::string(level_label[lang()]) + std::to_string(played.level), {156, 238}, style);
}

void slot::on_create() {
  pin_to_view();
  picture = &sprite::slot;
  pos = top_bar_box.corner();
  depth = layer::top_bar;
}

void slot::on_scene_start() { stage().lay_out_icons(); }

void slot::on_press() {
  if (!stage().modal()) pause_.press(stage(), pointer());
}

void slot::on_release_anywhere() {
  // `release` stands first so that the button hears of every release, even with a window open;
  // only the pause itself depends on there being none.
  if (pause_.release(pointer()) && !stage().modal()) stage().open_pause();
}

void slot::on_draw(canvas& out) const {
  level_entity::on_draw(out);
  const bool greyed = stage().modal();
  if (greyed || pause_.held) out.sprite(sprite::gui_menu, greyed ? 1 : 0, pause_zone.corner());
}

void status_help::on_create() {
  pin_to_view();
  depth = layer::status_help;
  visible = false;
}

// Only the lifting of the finger hides the panel. A finger that slides off the orb keeps it open,
// and one that slides onto it opens it.
void status_help::on_step() {
  constexpr double reach = 35;
  if (!stage().finger_down()) {
    visible = false;
  } else if (distance(pointer(), spot) < reach) {
    visible = true;
    stage().remove_hints();
  }
}

void status_help::on_draw(canvas& out) const {
  vec2 row = pos;
  for (const effect& status : stage().all<effect>()) {
    canvas panel = out.from(row);
    panel.sprite(sprite::help_panel, 0, {180, 50});
    panel.sprite(*status.picture, effect::icon_frame, {50, 50});
    panel.text(status.description(), {90, 20}, {.font = &font::font2, .fill = ink::black, .line_pitch = 16});
    // `step` counts down to the end of the status, so this is what remains.
    panel.text(std::string(fights_label[lang()]) + std::to_string(status.step), {90, 60},
               {.font = &font::font2, .fill = {128, 27, 15}});
    // The oldest stands lowest, and each later one 100 pixels higher.
    row.y -= 100;
  }
}

}  // namespace mirefall
