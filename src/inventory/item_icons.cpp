/*
 * Mirrors the belongings as icons in the level. A keeper entity, spawned by the first lay_out that
 * finds none, holds a copy of the belongings it last showed. It renews the icons when asked, or at
 * the end of a step if the two differ.
 */
#include "inventory/item_icons.h"

#include "inventory/gui_inv.h"
#include "inventory/inv_icon.h"

namespace mirefall {

void item_icons::lay_out(game_world& stage) {
  auto* keeper = stage.first<item_icons>();
  if (keeper == nullptr) keeper = &stage.spawn<item_icons>({});
  keeper->renew();
}

bool item_icons::potion_on_quick_slot(game_world& stage, int slot) {
  const vec2 centre = gui_inv::centre_of(place::quick(slot));
  const auto stands_there = [&](const inv_icon& icon) {
    // Goes by where the icon's box is and not by its source, so a potion still being dragged
    // counts too.
    return icon.type() == item_zeliy && icon.bounds().contains(centre);
  };
  return stage.all<inv_icon>().find(stands_there) != nullptr;
}

void item_icons::on_end_step() {
  if (shown_ != global().items) renew();
}

void item_icons::renew() {
  shown_ = global().items;
  const gui_inv* bag = stage().first<gui_inv>();
  for (inv_icon& icon : stage().all<inv_icon>()) {
    // A held icon survives only while the bag exists and its place still holds the same item; show
    // then spawns no second one for that place.
    if (bag == nullptr || !icon.held() || icon.stale()) icon.destroy();
  }
  if (bag != nullptr && !bag->arrived()) return;

  for (int slot = 1; slot <= quick_slots; ++slot) show(place::quick(slot));
  if (bag == nullptr) return;
  for (int slot = 1; slot <= ekip_slots; ++slot) show(place::ekip(slot));
  for (int cell = 1; cell <= bag_cells; ++cell) {
    if (gui_inv::page_of(place::bag(cell)) == bag->page()) show(place::bag(cell));
  }
}

void item_icons::show(place source) {
  const item_stack& item = shown_[source];
  if (item.empty() || !is_item_type(item.type)) return;
  const auto shows_it = [&](const inv_icon& icon) { return icon.source == source; };
  if (stage().all<inv_icon>().find(shows_it) == nullptr)
    spawn<inv_icon>(gui_inv::centre_of(source), source, item);
}

}  // namespace mirefall
