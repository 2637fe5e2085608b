/*
 * Runs a merchant's window that grows from nothing to full size, then fades its goods in. Lifting
 * the finger over a slot selects it, and over the buy zone buys the selected one: the item goes to
 * the hero, the count comes off the merchant's own stock and the price off the gold. Selling hands
 * over to the bag window, during which this one stays alive but hidden. Slots count from 1
 * throughout.
 */
#include "shop/gui_magazin.h"

#include <algorithm>

#include "core/arithmetic.h"
#include "core/item_writing.h"
#include "core/message.h"
#include "inventory/gui_inv.h"
#include "media/inks.h"
#include "media/sounds.h"
#include "shop/goods_panel.h"

namespace mirefall {
namespace {

constexpr phrase too_dear{"You have not enough#money.", "У вас не хватает#денег."};
constexpr phrase no_room{"Inventory is full.", "Инвентарь полон."};

constexpr int purchases_of_a_trader = 10;
constexpr one_based<double, gui_magazin::goods_slots> price_columns{100, 216, 340};

// Slot 1 starts at x 62, slot 2 at 176 and slot 3 at 290.
constexpr vec2 cell_corner(int slot) { return {-52.0 + 114 * slot, 160}; }

bool is_potion(const offer& goods) { return !goods.sold_out() && type_of(goods.itm.sheet) == item_zeliy; }

}  // namespace

int gui_magazin::cena(int slot) const {
  const int base = buy_price(goods(slot).itm);
  // The discount is rounded, not the price: a base of 33 at 10 percent gives 3.3, rounded to 3, so
  // the price is 30.
  return base - rounded(base * skidka_ / 100.0);
}

bool gui_magazin::offers_potions() const { return std::ranges::any_of(torg_->offers, is_potion); }

void gui_magazin::on_open() {
  picture = &sprite::gui_magazin;
  frame = lang();
  pos = corner;
  skidka_ = torg_->skidka();
  zoom_to(0);
}

void gui_magazin::zoom_to(double factor) {
  look.scale = {factor, factor};
  fixed_box = rect::sized({}, picture->width * factor, picture->height * factor);
}

void gui_magazin::on_step() {
  visible = !stage().exists<gui_inv>();
  // full_size() tests for exactly 1, so the growth has to land on 1 before the goods can appear.
  // Growth and fade take about ten steps each, one after the other.
  if (full_size()) {
    approach(goods_alpha_, 1, 0.1);
  } else {
    approach(look.scale.x, 1, 0.1);
    zoom_to(look.scale.x);
  }
}

// SELL answers even before the window has grown to hold it. Like every other button it waits while a message
// box stands in front of the window, as one window at a time hears the finger. It also waits while an
// achievement's popup runs its course, which the other buttons do not: the bag would open behind the popup's
// dim layer and lie dimmed until the popup ends.
void gui_magazin::on_press_anywhere() {
  if (!in_front() || stage().is_open(panel::achievement)) return;
  if (!clicked(stage(), sell_zone, pointer() - pos)) return;
  // Hidden here at once, as on_step() would do it only at its next run.
  visible = false;
  spawn<gui_inv>({}, offers_potions() ? sell_zeliy : sell_ekip);
}

void gui_magazin::on_release_at(vec2 point) {
  if (close_zone.hit(point)) return destroy();
  for (int slot = 1; slot <= goods_slots; ++slot) {
    if (full_size() && goods_zone(slot).hit(point)) select_ = slot;
  }
  if (select_ && !goods(*select_).sold_out() && buy_zone.hit(point)) buy(*select_);
}

void gui_magazin::buy(int slot) {
  if (!affordable(slot)) {
    message::tell(stage(), too_dear);
    return;
  }
  // The item is stored before anything is paid, so a full inventory costs neither gold nor stock.
  const std::optional<place> stored = global().items.add(goods(slot).itm);
  if (!stored) {
    message::tell(stage(), no_room);
    return;
  }
  if (stored->area == place::in_quick_slot) {
    buy_.held = true;
    start(timer::buy_up, 10);
  }
  --torg_->offers[slot].col;
  // cena() reads the item and not the count, so the price holds even when the last one has just
  // been taken.
  global().gold -= cena(slot);
  // Another purchase needs a new selection, so a second tap on the buy zone does nothing.
  select_.reset();
  play(sound::pokupka);
  count_purchase();
}

void gui_magazin::count_purchase() const {
  if (global().buy_itm < purchases_of_a_trader) {
    ++global().buy_itm;
    stage().saves.write_progress(progress_part::purchases);
  }
  // The tenth purchase raises 9 to 10 and unlocks; later ones leave the count at 10 but call
  // unlock() again.
  if (global().buy_itm == purchases_of_a_trader) stage().unlock(achiv_trader);
}

void gui_magazin::on_draw(canvas& out) const {
  window::on_draw(out);
  if (!full_size()) return;

  canvas face = out.from(pos);
  if (select_) face.fill(goods_strip, description_strip);
  for (int slot = 1; slot <= goods_slots; ++slot) {
    if (!goods(slot).sold_out()) draw_goods(face, slot);
  }
  if (offers_potions()) face.sprite(sprite::gui_poisonshop, lang(), {54, 50});
  face.sprite(sprite::gui_money, lang(), {140, 550});
  face.text(number_text(global().gold), {210, 532}, {.font = &font::font3, .fill = ink::dark_brown});
  face.sprite(sprite::gui_sell, lang(), sell_zone.centre());
  if (select_) draw_choice(face, *select_);
}

void gui_magazin::draw_goods(canvas& out, int slot) const {
  const offer& shown = goods(slot);
  const vec2 cell = cell_corner(slot);
  out.sprite(sprite::zagluchka, 1, cell);
  out.sprite(*find_sheet(shown.itm.sheet)->sprite, shown.itm.frame, cell + vec2{40, 39},
             {.alpha = goods_alpha_});

  text_style style{.font = &font::font1, .alignment = align::centre};
  if (is_potion(shown)) out.text(number_text(shown.col), cell + vec2{65, 54}, style);
  style.fill = ink::dark_brown;
  out.text(number_text(cena(slot)), {price_columns[slot], 254}, style);
}

void gui_magazin::draw_choice(canvas& out, int slot) const {
  if (!goods(slot).sold_out()) {
    write_goods(out, goods(slot).itm, lang());
    if (affordable(slot)) {
      buy_.draw(out, lang());
    } else {
      // The button only looks disabled: its zone still takes the tap, and buy() answers with the
      // message.
      buy_.draw(out, lang(), button_disabled);
    }
  }
  out.sprite(sprite::gui_inv_cell, 0, cell_corner(slot));
}

}  // namespace mirefall
