/*
 * Draws the bag window, turns its pages and tells where each place's icon rests; moving the items
 * is left to the icons. The window starts one view width to the left and slides in until pos.x is
 * 0. Arrival asks for the icons through a short timer that ends in item_icons::lay_out, and later
 * page turns and releases take the same path. Drawing reads the belongings and the hero's figures
 * afresh, so a change to them needs no notice here.
 */
#include "inventory/gui_inv.h"

#include <array>
#include <string>

#include "core/arithmetic.h"
#include "core/stat_line.h"
#include "hero/hud.h"
#include "inventory/inv_icon.h"
#include "inventory/item_icons.h"
#include "media/fonts.h"
#include "media/sounds.h"

namespace mirefall {
namespace {

constexpr double dot_reach = 10;
constexpr double repair_reach = 30;
/// The tutorial flag of `hint_items_setup`.
constexpr int repair_hint_flag = 14;

constexpr one_based<vec2, ekip_slots> ekip_centres{
    {{{84, 250}, {192, 250}, {300, 250}, {84, 360}, {192, 360}, {300, 360}}}};
constexpr one_based<vec2, ekip_slots> ekip_corners{
    {{{44, 210}, {152, 210}, {260, 210}, {44, 318}, {152, 318}, {260, 318}}}};

}  // namespace

vec2 gui_inv::centre_of(place where) {
  if (where.area == place::in_quick_slot) return quick_slot_centre(where.index);
  if (where.area == place::in_ekip_slot) return ekip_centres[where.index];
  // Rows are numbered on through the pages and fold back here: row 3 gives (3 - 1) % 2 = 0 and so
  // stands at y 525, like row 1.
  return {-25.0 + 108 * where.column(), 525.0 + 108 * ((where.row() - 1) % rows_per_page)};
}

void gui_inv::on_open() {
  picture = &sprite::gui_inv;
  frame = lang();
  pos = {-view_width, 0};
  item_icons::lay_out(stage());
  stage().show_guide(chain_inventory);
}

void gui_inv::on_timer(int /*timer*/) { item_icons::lay_out(stage()); }

void gui_inv::on_press_at(vec2 point) {
  if (clicked(stage(), close_zone, point)) return destroy();
  // Going past either end wraps round. One press can turn the page only once: the five dots reach
  // from x 102 to 282, clear of the arrows, which end at 86 and begin at 296.
  if (next_page_zone.hit(point)) turn_to(page_ == pages ? 1 : page_ + 1);
  if (previous_page_zone.hit(point)) turn_to(page_ == 1 ? pages : page_ - 1);
  for (int page = 1; page <= pages; ++page) {
    if (distance(point, page_dot(page)) < dot_reach) turn_to(page);
  }
}

void gui_inv::turn_to(int page) {
  page_ = page;
  play(sound::click);
  ask_for_layout();
}

void gui_inv::on_press_anywhere() {
  stage().remove_hints();
  // The pointer is measured in the view, so the button's place in the window is shifted by pos
  // first.
  if (global().debug && distance(pointer(), pos + repair_button) < repair_reach) global().items.repair();
}

// An icon in hand has had its release by now, so the gap that it leaves closes at once.
void gui_inv::on_release_anywhere() {
  global().items.compact();
  ask_for_layout();
}

void gui_inv::ask_for_layout() {
  // A page turned during the slide only changes page_, and the arrival then asks for that page's
  // icons.
  if (arrived()) start(timer::layout, 1);
}

void gui_inv::on_step() {
  if (!arrived() && approach(pos.x, 0, window_slide_speed)) {
    ask_for_layout();
    if (global().debug) stage().show_hint(hint_items_setup);
  }
  if (sell_ != sell_none) stage().show_hint(hint_sell);
}

void gui_inv::on_close() {
  // Debug goes off on every close. The tutorial flag is set and saved only if debug was on and the
  // flag was still clear, so it is written once.
  if (std::exchange(global().debug, false) && !std::exchange(global().guid.at(repair_hint_flag), true))
    stage().saves.write_tutorial_flags(repair_hint_flag, repair_hint_flag);
  stage().remove_hints();
  item_icons::lay_out(stage());
}

item_type gui_inv::drop() const {
  const inv_icon* held = stage().all<inv_icon>().find([](const inv_icon& icon) { return icon.held(); });
  return held != nullptr ? held->type() : item_none;
}

void gui_inv::on_draw(canvas& out) const {
  window::on_draw(out);
  canvas face = out.from(pos);
  face.sprite(sprite::gui_number, page_ - 1, page_dot(page_) - vec2{18, 16});
  draw_figures(face);
  for (int slot = 1; slot <= ekip_slots; ++slot) {
    if (!global().items[place::ekip(slot)].empty()) face.sprite(sprite::zagluchka, 0, ekip_corners[slot]);
  }
  if (sell_ != sell_none) face.sprite(sprite::gui_sell_icon, 0, {416, 651});
  draw_highlights(face);
  if (global().debug) face.sprite(sprite::debug, 0, repair_button);
}

void gui_inv::draw_figures(canvas& out) const {
  constexpr text_style gear_style{.font = &font::font2, .alignment = align::centre, .fill = {241, 195, 144}};
  out.text(number_text(global().gear().atk), {394, 187}, gear_style);
  out.text(number_text(global().gear().brn), {444, 187}, gear_style);

  vec2 at{416, 234};
  for (const characteristic which : all_characteristics) {
    out.text(stat_line(global(), which, lang()), at,
             {.font = &font::font1, .alignment = align::centre, .fill = stat_colour(global(), which)});
    at.y += 62;
  }
}

void gui_inv::draw_highlights(canvas& out) const {
  const item_type held = drop();
  if (held == item_none) return;
  const auto highlight = [&](vec2 corner) { out.sprite(sprite::gui_inv_cell, 0, corner); };
  if (held == item_zeliy) {
    // Slot centres are given in the view, and they match this canvas when the bag rests at pos 0.
    for (int slot = 1; slot <= quick_slots; ++slot) highlight(quick_slot_centre(slot) - vec2{39, 39});
  }
  if (slot_for(held) != ekip_none) highlight(ekip_corners[slot_for(held)]);
  highlight({374, 610});
}

}  // namespace mirefall
