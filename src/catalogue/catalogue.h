// Everything the game knows of an item, looked up by sheet and frame. Any pair may be asked for: one that
// is no item has no row, no text, no bonus and no price.
#pragma once

#include <span>
#include <string>

#include "catalogue/item.h"
#include "media/language.h"
#include "platform/resources.h"

namespace mirefall {

/// What the items of one picture sheet have in common.
struct sheet_row {
  int sheet = 0;
  const sprite_sheet* sprite = nullptr;
  item_type type = item_none;
  item_tier tier = tier_none;
  int items = 0;
  int sell = 0;  ///< What a merchant pays for one.
  int buy = 0;   ///< What he asks for one; 0 where he has none, and for potions, which are priced singly.

  /// The sheet's item number `index`, from 0. What is made by hand stands at the odd frames, each after its
  /// greyed twin.
  constexpr item_id item(int index) const {
    const bool twinned = tier == crafted || sheet == sheet::zeliy_craft;
    return {sheet, twinned ? 2 * index + 1 : index};
  }
};

/// One kind of item. A '#' in a text breaks the line. The line is prose and the bonus is the rule: a few
/// items grant something other than they promise.
struct item_row {
  item_id id{};
  phrase name{};
  phrase line{};
  item_bonus bonus{};
  item_special special = spec_none;
};

std::span<const sheet_row> all_sheets();

/// Null for a number that is no sheet.
const sheet_row* find_sheet(int sheet);

/// The sheet of a type's tier; with `tier_none`, the plain potions or the materials. Null if there is none.
const sheet_row* find_sheet(item_type type, item_tier tier);

/// Null for a pair that is no item.
const item_row* find_item(item_id id);

/// `item_none` for a number that is no sheet.
item_type type_of(int sheet);

/// The window that shows a text: the shop and the crafting window word a few items their own way.
enum class wording { tooltip, shop, crafting };

struct item_text {
  std::string name;  ///< In the shop, always a single line.
  std::string line;

  bool operator==(const item_text&) const = default;
};

item_text text_of(item_id id, language lang, wording window = wording::tooltip);

/// What a merchant asks for one, before any discount; 0 for what no merchant sells.
int buy_price(item_id id);

}  // namespace mirefall
