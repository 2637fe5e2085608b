/*
 * Runs the window in which two materials are made into a thing, for the smith and the alchemist
 * alike. A press picks a row, turns the page or asks for the chosen row to be made; create then
 * checks the cost and the room before it spends anything. The new thing swells and shrinks through
 * on_step, and until that ends no other can be made. What the bag can pay for is worked out afresh
 * at each press and each drawing.
 */
#include "screens/gui_craft.h"

#include <algorithm>

#include "catalogue/catalogue.h"
#include "core/arithmetic.h"
#include "core/item_writing.h"
#include "core/message.h"
#include "media/fonts.h"
#include "media/inks.h"
#include "media/sounds.h"

namespace mirefall {
namespace {

// The craftsmen refuse in English to everyone.
constexpr phrase too_few_materials{"Not enough components.", "Not enough components."};
constexpr phrase no_room{"Inventory is full.", "Inventory is full."};

constexpr int first_russian_frame = 2;
constexpr double dot_reach = 10;
// In frames: how long the smith's button stays down.
constexpr int pressed_frames = 10;
/// Small enough to leave room for the amount beside it.
constexpr sprite_style material_look{.scale = {0.75, 0.75}};
constexpr text_style amount_style{.font = &font::font1, .alignment = align::centre, .fill = ink::maroon};

constexpr vec2 result_centre(int row) { return {85, 174 + gui_craft::row_pitch * row}; }

// The item's sheet has to be one that find_sheet knows, as the result is used without a check.
const sprite_sheet& sheet_of(item_id item) { return *find_sheet(item.sheet)->sprite; }

}  // namespace

// Rounded down: the count says how many he can make, and 8 of each at 5 a potion make one, not two.
int gui_craft::affordable(int row) const {
  const belongings& items = global().items;
  // The scarcer material decides: with 12 and 9 at a cost of 5, 9 / 5 gives 1. The cost must not
  // be 0.
  return std::min(items.count_of(recipe_in(row).first), items.count_of(recipe_in(row).second)) / cena();
}

void gui_craft::on_open() {
  picture = &sprite::gui_craft;
  // The sheet holds a frame for each mode, and the Russian pair comes two frames later.
  frame = mode_ + (lang() == russian ? first_russian_frame : 0);
  stage().show_guide(chain_crafting);
}

void gui_craft::on_press_at(vec2 point) {
  if (clicked(stage(), close_zone, point)) return destroy();
  for (int row = 0; row < recipes_per_page; ++row) {
    if (clicked(stage(), row_zone(row), point)) chosen_row_ = row;
  }
  // The pages run in a ring: the last leads on to page 1, and page 1 back to the last.
  if (next_page_zone.hit(point)) turn_to(page_ == recipe_pages ? 1 : page_ + 1);
  if (previous_page_zone.hit(point)) turn_to(page_ == 1 ? recipe_pages : page_ - 1);
  for (int page = 1; page <= recipe_pages; ++page) {
    if (distance(point, page_dot(page)) <= dot_reach) turn_to(page);
  }
  if (chosen_row_ && !zooming() && clicked(stage(), create_zone, point)) create(*chosen_row_);
}

void gui_craft::turn_to(int page) {
  page_ = page;
  // A row number means another recipe on another page, so the choice can't outlive the turn.
  chosen_row_.reset();
}

void gui_craft::create(int row) {
  if (affordable(row) < 1) {
    message::tell(stage(), too_few_materials);
    return;
  }
  if (mode_ == smith_mode) {
    // on_timer lets the button up again; the alchemist's is not held down at all.
    create_.held = true;
    start(timer::create_up, pressed_frames);
  }

  // The result needs its place before the materials are spent, even if that would free a cell.
  belongings& items = global().items;
  const recipe& chosen = recipe_in(row);
  // An empty result means that nothing was stored, so the refusal below leaves the materials as
  // they were.
  const std::optional<place> stored = items.add(chosen.result);
  if (!stored) {
    message::tell(stage(), no_room);
    return;
  }
  items.spend(chosen.first, cena());
  items.spend(chosen.second, cena());

  zoom_ = zoom::growing;
  play(mode_ == smith_mode ? sound::craft_armor : sound::craft_zeliy);
  // The count already includes the thing just added, so 1 means that it lies alone in its cell.
  // Adding to a stack unlocks nothing.
  const bool took_new_cell = items[*stored].count == 1;
  if (took_new_cell) stage().unlock(mode_ == smith_mode ? achiv_blacksmith : achiv_alchemist);
}

void gui_craft::on_step() {
  // From 1 to 3 takes about twenty steps, and the way back, at twice the speed, about ten. Only
  // idle lets create run again.
  if (zoom_ == zoom::growing && approach(zoom_scale_, 3, 0.1)) zoom_ = zoom::shrinking;
  if (zoom_ == zoom::shrinking && approach(zoom_scale_, 1, 0.2)) zoom_ = zoom::idle;
}

void gui_craft::on_draw(canvas& out) const {
  window::on_draw(out);
  canvas face = out.from(pos);
  // The glow lies under the chosen thing, which it would otherwise tint.
  if (chosen_row_) face.sprite(sprite::gui_inv_cell, 0, {44, row_zone(*chosen_row_).top});
  for (int row = 0; row < recipes_per_page; ++row) draw_row(face, row);
  if (chosen_row_) draw_choice(face, *chosen_row_);
  // Pages count from 1 and frames from 0: page 3 shows frame 2, with its corner 18 pixels up and
  // left of the dot at x 190.
  face.sprite(sprite::gui_number, page_ - 1, page_dot(page_) - vec2{18, 18});
}

void gui_craft::draw_row(canvas& out, int row) const {
  const recipe& shown = recipe_in(row);
  const double y = result_centre(row).y;
  const auto draw_material = [&](craft_material material, double x) {
    out.sprite(sprite::craft, material, {x, y}, material_look);
    out.shadowed_text(number_text(cena()), {x + 30, y}, amount_style, ink::parchment);
  };
  draw_material(shown.first, 192);
  draw_material(shown.second, 296);

  // The greyed twin of a made thing stands one frame before it.
  const int count = affordable(row);
  // A result's own frame must therefore be at least 1.
  out.sprite(sheet_of(shown.result), shown.result.frame - (count > 0 ? 0 : 1), result_centre(row));
  if (mode_ == alchemist_mode && count > 0) out.text(number_text(count), {110, y + 15}, amount_style);
}

void gui_craft::draw_choice(canvas& out, int row) const {
  if (affordable(row) > 0) {
    create_.draw(out, lang());
  } else {
    // Only the look is disabled: a press still reaches create, which answers with the refusal.
    create_.draw(out, lang(), button_disabled);
  }

  const item_id result = recipe_in(row).result;
  constexpr item_writing writing{.column = 187, .name_top = 640, .line_top = 670};
  out.fill({90, 660, 290, 710}, description_strip);
  writing.draw(out, text_of(result, lang(), wording::crafting));

  if (zooming()) {
    // Drawn last, so that the swelling picture covers the row's own and the text.
    out.sprite(sheet_of(result), result.frame, result_centre(row), {.scale = {zoom_scale_, zoom_scale_}});
  }
}

}  // namespace mirefall
