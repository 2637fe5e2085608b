/*
 * Finds an item's row, texts and price from its sheet and frame. The sheet gives the type, the
 * type picks one table, and a binary search in that table finds the row. Texts and prices ask for
 * the row first, so a pair that is no item ends in an empty text or a price of 0.
 */
#include "catalogue/catalogue.h"

#include <algorithm>

#include "catalogue/rows.h"

namespace mirefall {

namespace {

std::span<const item_row> rows_of(item_type type) {
  switch (type) {
    case item_zeliy:
      return rows::potions();
    case item_weapon:
      return rows::weapons();
    case item_armor:
      return rows::armours();
    case item_shlem:
      return rows::helmets();
    case item_ojerel:
      return rows::necklaces();
    case item_ring:
      return rows::rings();
    case item_perchat:
      return rows::gloves();
    case item_craft:
      return rows::materials();
    default:
      return {};
  }
}

template <class Row>
const Row* find_row(std::span<const Row> table, item_id id) {
  // The search needs each table sorted by id, sheet first and then frame, so sheet 155 frame 1
  // stands after sheet 154 frame 9.
  const auto row = std::ranges::lower_bound(table, id, {}, &Row::id);
  // For a missing id the search stops at the next larger one, hence the comparison.
  return row != table.end() && row->id == id ? &*row : nullptr;
}

const rows::rewording* find_rewording(item_id id, wording window) {
  if (window == wording::tooltip) return nullptr;
  return find_row(window == wording::shop ? rows::shop_wording() : rows::crafting_wording(), id);
}

}  // namespace

item_type type_of(int sheet) {
  const sheet_row* row = find_sheet(sheet);
  return row != nullptr ? row->type : item_none;
}

const item_row* find_item(item_id id) { return find_row(rows_of(type_of(id.sheet)), id); }

item_text text_of(item_id id, language lang, wording window) {
  const item_row* row = find_item(id);
  if (row == nullptr) return {};
  item_text text{std::string(row->name[lang]), std::string(row->line[lang])};
  if (const rows::rewording* own = find_rewording(id, window)) {
    // Name and line are replaced separately, so a rewording may leave either one empty to keep the
    // usual text.
    if (!own->name[lang].empty()) text.name = own->name[lang];
    if (!own->line[lang].empty()) text.line = own->line[lang];
  }
  // Done after the rewording, so that a '#' in the shop's own name goes too; the line keeps its
  // breaks.
  if (window == wording::shop) std::ranges::replace(text.name, '#', ' ');
  return text;
}

int buy_price(item_id id) {
  if (find_item(id) == nullptr) return 0;
  // The row found above proves that the sheet exists, so the pointer is not null here.
  if (id.sheet != sheet::zeliy) return find_sheet(id.sheet)->buy;
  if (id == zeliy_hp_big || id == zeliy_mana_big) return 12;
  if (id == zeliy_hp_medium || id == zeliy_mana_medium) return 8;
  if (id == zeliy_hp_small || id == zeliy_mana_small) return 4;
  return 7;  // The four potions that last three fights.
}

}  // namespace mirefall
