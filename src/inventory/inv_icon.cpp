#include "inventory/inv_icon.h"

#include "catalogue/catalogue.h"
#include "core/arithmetic.h"
#include "core/text_up.h"
#include "hero/player.h"
#include "inventory/gui_inv.h"
#include "inventory/potions.h"
#include "inventory/tooltip.h"
#include "media/fonts.h"
#include "media/sounds.h"

namespace mirefall {
namespace {

constexpr one_based<std::string_view, item_craft> names_by_type{"zeliy_inv",   "weapon_inv", "armor_inv",
                                                                "shlem_inv",   "ojerel_inv", "ring_inv",
                                                                "perchat_inv", "craft_inv"};

/// How far the finger leaves the box before the icon follows it.
constexpr double drag_slack = 5;

}  // namespace

inv_icon::inv_icon(place of, const item_stack& item) : source(of), made_for_(item) {
  pin_to_view();
  fixed_box = rect::centred(80, 80);
  depth = layer::item_icon;
}

std::string_view inv_icon::kind() const { return names_by_type[type()]; }

/// There is one sheet of materials, whatever a save that awaits repair says.
item_id inv_icon::shown_item() const {
  return type() == item_craft ? item_id{sheet::craft, made_for_.frame} : made_for_.id();
}

vec2 inv_icon::home() const { return gui_inv::centre_of(source); }

bool inv_icon::drinking_allowed() const { return stage().in_scene(scene::mazeroom) && hero().in_own_body(); }

void inv_icon::on_create() {
  if (const sheet_row* sheet = find_sheet(shown_item().sheet)) picture = sheet->sprite;
  frame = made_for_.frame;
  look.alpha = stage().exists<gui_inv>() ? 0 : 1;
}

void inv_icon::on_press() {
  if (stale()) return;
  if (const gui_inv* bag = stage().first<gui_inv>()) {
    if (!bag->icons_live()) return;
    hold_ = hold_pressed;
    depth = layer::held_item_icon;
    grab_finger();
    play(sound::svitok);
  } else if (source.area == place::in_quick_slot && drinking_allowed() && !stage().modal()) {
    drink(stage(), stack().id());
    global().items.use(source);
  }
}

void inv_icon::on_step() {
  approach(look.alpha, 1, 0.1);
  if (!held()) return;
  approach(scr_, 1, 0.5);
  if (gap(bounds(), rect::sized(pointer(), 0, 0)) > drag_slack) hold_ = hold_drag;
  if (hold_ == hold_drag) pos = pointer();
}

void inv_icon::on_release() {
  const gui_inv* bag = stage().first<gui_inv>();
  if (hold_ == hold_drag && !stale() && bag != nullptr && bag->icons_live()) drop(*bag);
  hold_ = hold_rest;
  depth = layer::item_icon;
  pos = home();
}

/// The belongings refuse what makes no sense: a worn thing on its own slot, a move within the bag.
void inv_icon::drop(const gui_inv& bag) const {
  belongings& items = global().items;
  const ekip_slot own_slot = slot_for(type());
  if (own_slot != ekip_none && gui_inv::ekip_zones[own_slot].hit(pos)) items.wear(source);
  for (int slot = 1; slot <= quick_slots; ++slot) {
    if (gui_inv::quick_zones[slot].hit(pos)) items.move_to_quick_slot(source, slot);
  }
  if (gui_inv::bag_zone.hit(pos)) items.move_to_bag(source);
  if (gui_inv::sell_zone.hit(pos)) give_up(bag);
  global().update_maxima();
}

/// Throws the whole stack away, or sells it; a merchant who does not deal in it hands it back.
void inv_icon::give_up(const gui_inv& bag) const {
  if (bag.sell() == sell_none) global().items.take(source);
  if (!bag.buys(type())) return;

  const int price = global().items.take(source).sell_price();
  global().gold += price;
  text_up(*this, "+" + number_text(price), text_ink::gold);
  for (text_up_popup& text : stage().all<text_up_popup>()) text.depth = layer::sale_text;
  play(sound::pokupka);
}

void inv_icon::on_draw(canvas& out) const {
  const gui_inv* bag = stage().first<gui_inv>();
  if (pos == home()) out.sprite(sprite::zagluchka, 1, bounds().corner());
  level_entity::on_draw(out);
  if (bag == nullptr && !drinking_allowed()) out.sprite(sprite::worldmap_point, 0, pos);
  if (piles_up(type())) {
    out.shadowed_text(number_text(stack().count), pos + vec2{28, -38},
                      {.font = &font::font1, .alignment = align::centre}, ink::black, {-1, 1});
  }
  if (held()) draw_scroll(out);
  if (bag != nullptr && bag->buys(type())) draw_price(out);
}

/// An item whose sheet is not of its type has nothing to read, and such a potion not even a scroll.
void inv_icon::draw_scroll(canvas& out) const {
  const bool known = type_of(shown_item().sheet) == type();
  if (!known && type() == item_zeliy) return;
  const vec2 centre{192, pos.y - 100};
  out.sprite(sprite::gui_scroll, static_cast<int>(scr_), centre);
  canvas scroll = out.from(centre);
  if (known) write_tooltip(scroll, shown_item(), lang());
}

void inv_icon::draw_price(canvas& out) const {
  out.sprite(sprite::sell_back, 0, pos + vec2{0, 50});
  if (const int price = stack().sell_price(); price > 0)
    out.text(number_text(price), pos + vec2{10, 35}, {.font = &font::font1, .fill = ink::black});
}

}  // namespace mirefall
