/*
 * Describes every sheet of item pictures: its sprite, the type and tier of its items, how many
 * there are and their sell and buy figures. The rows form one compile-time table, checked against
 * the sprites while building. Callers walk it whole through `all_sheets()`, or ask `find_sheet`
 * for one row by number or by type and tier. Both lookups return a pointer into the static table,
 * or null when no row fits.
 */
#include <algorithm>
#include <array>

#include "catalogue/catalogue.h"
#include "media/sprites.h"

namespace mirefall {

namespace {

// The buy figure is 20 per tier, from 20 for `tier1` to 100 for `tier5`, and 0 in the rows of
// `tier_none` and `crafted`.
constexpr auto sheets = std::to_array<sheet_row>({
    // sheet, sprite, type, tier, items, sell, buy
    {sheet::zeliy, &sprite::zeliy, item_zeliy, tier_none, 10, 2, 0},
    {sheet::zeliy_craft, &sprite::zeliy_craft, item_zeliy, tier_none, 20, 2, 0},
    {sheet::weapon, &sprite::weapon, item_weapon, tier1, 30, 5, 20},
    {sheet::weapon2, &sprite::weapon2, item_weapon, tier2, 25, 8, 40},
    {sheet::weapon3, &sprite::weapon3, item_weapon, tier3, 20, 12, 60},
    {sheet::weapon4, &sprite::weapon4, item_weapon, tier4, 15, 14, 80},
    {sheet::weapon5, &sprite::weapon5, item_weapon, tier5, 10, 20, 100},
    {sheet::armor, &sprite::armor, item_armor, tier1, 30, 5, 20},
    {sheet::armor2, &sprite::armor2, item_armor, tier2, 25, 8, 40},
    {sheet::armor3, &sprite::armor3, item_armor, tier3, 20, 12, 60},
    {sheet::armor4, &sprite::armor4, item_armor, tier4, 15, 14, 80},
    {sheet::armor5, &sprite::armor5, item_armor, tier5, 10, 20, 100},
    {sheet::shlem, &sprite::shlem, item_shlem, tier1, 30, 4, 20},
    {sheet::shlem2, &sprite::shlem2, item_shlem, tier2, 25, 6, 40},
    {sheet::shlem3, &sprite::shlem3, item_shlem, tier3, 20, 8, 60},
    {sheet::shlem4, &sprite::shlem4, item_shlem, tier4, 15, 10, 80},
    {sheet::shlem5, &sprite::shlem5, item_shlem, tier5, 10, 12, 100},
    {sheet::craft, &sprite::craft, item_craft, tier_none, 17, 1, 0},
    {sheet::ojerel, &sprite::ojerel, item_ojerel, tier1, 20, 3, 20},
    {sheet::ojerel2, &sprite::ojerel2, item_ojerel, tier2, 16, 5, 40},
    {sheet::ojerel3, &sprite::ojerel3, item_ojerel, tier3, 12, 7, 60},
    {sheet::ojerel4, &sprite::ojerel4, item_ojerel, tier4, 8, 9, 80},
    {sheet::ojerel5, &sprite::ojerel5, item_ojerel, tier5, 4, 11, 100},
    {sheet::ring, &sprite::ring, item_ring, tier1, 20, 3, 20},
    {sheet::ring2, &sprite::ring2, item_ring, tier2, 16, 5, 40},
    {sheet::ring3, &sprite::ring3, item_ring, tier3, 12, 7, 60},
    {sheet::ring4, &sprite::ring4, item_ring, tier4, 8, 9, 80},
    {sheet::ring5, &sprite::ring5, item_ring, tier5, 4, 11, 100},
    {sheet::perchat, &sprite::perchat, item_perchat, tier1, 20, 3, 20},
    {sheet::perchat2, &sprite::perchat2, item_perchat, tier2, 16, 5, 40},
    {sheet::perchat3, &sprite::perchat3, item_perchat, tier3, 12, 7, 60},
    {sheet::perchat4, &sprite::perchat4, item_perchat, tier4, 8, 9, 80},
    {sheet::perchat5, &sprite::perchat5, item_perchat, tier5, 4, 11, 100},
    {sheet::weapon_craft, &sprite::weapon_craft, item_weapon, crafted, 4, 14, 0},
    {sheet::armor_craft, &sprite::armor_craft, item_armor, crafted, 4, 14, 0},
    {sheet::perchat_craft, &sprite::perchat_craft, item_perchat, crafted, 4, 9, 0},
    {sheet::shlem_craft, &sprite::shlem_craft, item_shlem, crafted, 4, 10, 0},
    {sheet::ring_craft, &sprite::ring_craft, item_ring, crafted, 4, 9, 0},
});
// The binary search by number relies on this order.
static_assert(std::ranges::is_sorted(sheets, {}, &sheet_row::sheet));
// Ties the item count to the picture. For `sheet::craft` with its 17 items, item 16 is taken, and
// its frame has to be the sprite's last.
static_assert(std::ranges::all_of(sheets, [](const sheet_row& row) {
  return row.item(row.items - 1).frame == row.sprite->frames - 1;
}));

}  // namespace

std::span<const sheet_row> all_sheets() { return sheets; }

const sheet_row* find_sheet(int sheet) {
  // For a number that has no row, this stops at the next higher sheet or at the end, so both have
  // to be ruled out below.
  const auto row = std::ranges::lower_bound(all_sheets(), sheet, {}, &sheet_row::sheet);
  return row != all_sheets().end() && row->sheet == sheet ? &*row : nullptr;
}

// The first match wins. `item_zeliy` with `tier_none` fits two rows and gives `sheet::zeliy`,
// never `sheet::zeliy_craft`; `item_ojerel` with `crafted` fits none and gives null.
const sheet_row* find_sheet(item_type type, item_tier tier) {
  const auto row = std::ranges::find_if(
      all_sheets(), [&](const sheet_row& each) { return each.type == type && each.tier == tier; });
  return row != all_sheets().end() ? &*row : nullptr;
}

}  // namespace mirefall
