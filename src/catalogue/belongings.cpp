/*
 * Moves stacks between the bag, the quick slots and the equipment slots, three arrays addressed
 * through one `place`. The public calls choose the place and the new stack and leave the writing
 * to `exchange`, which hands back the old stack, so a swap is two nested calls. Bonuses change
 * there too, whenever an equipment slot is written. Only `repair` writes to the arrays directly,
 * and it leaves the sums alone.
 */
#include "catalogue/belongings.h"

#include <algorithm>

#include "catalogue/catalogue.h"

namespace mirefall {

namespace {

constexpr int longest_repair_shift = 20;

}  // namespace

int item_stack::sell_price() const {
  if (empty()) return 0;
  // A pile has one price whatever its sheet, so it sells even from a save that awaits repair.
  if (piles_up(type)) return count * find_sheet(type, tier_none)->sell;
  const sheet_row* row = find_sheet(sheet);
  // The count plays no part for equipment. An unknown sheet, or one of another type than the stack
  // claims, sells for 0.
  return row != nullptr && row->type == type ? row->sell : 0;
}

const item_stack& belongings::operator[](place where) const {
  if (where.area == place::in_bag) return bag_[where.index];
  return where.area == place::in_quick_slot ? quick_[where.index] : ekip_[where.index];
}

std::optional<place> belongings::first_empty_cell() const {
  for (int cell = 1; cell <= bag_cells; ++cell) {
    if (bag_[cell].empty()) return place::bag(cell);
  }
  return std::nullopt;
}

std::optional<place> belongings::add(item_id id) { return add(type_of(id.sheet), id); }

std::optional<place> belongings::add(item_type type, item_id id, const quick_slot_set& joinable) {
  // A frame of -1 marks an empty place, so an item stored with it would vanish at once.
  if (!is_item_type(type) || id.frame < 0) return std::nullopt;
  // Piles are tried before empty cells, so a full bag still takes a potion or material that it
  // already holds.
  if (const auto pile = find_stack(type, id, joinable)) {
    item_stack stack = (*this)[*pile];
    ++stack.count;
    exchange(*pile, stack);
    return pile;
  }
  const auto cell = first_empty_cell();
  if (cell) exchange(*cell, {type, id.sheet, id.frame, 1});
  return cell;
}

void belongings::put(int row, int column, item_id id, int count) {
  // Whatever the cell held is dropped, as the returned stack is ignored.
  exchange(place::bag(row, column), {type_of(id.sheet), id.sheet, id.frame, count});
}

item_stack belongings::take(place from) { return exchange(from, {}); }

void belongings::use(place from, int units) {
  item_stack stack = (*this)[from];
  stack.count -= units;
  // Spending more than there is also empties the place: 2 units less 3 gives -1, and an empty
  // stack is written instead.
  exchange(from, stack.count > 0 ? stack : item_stack{});
}

bool belongings::wear(place cell) {
  const item_stack item = (*this)[cell];
  const ekip_slot slot = slot_for(item.type);
  if (cell.area != place::in_bag || item.empty() || slot == ekip_none) return false;
  // The inner call puts the item on and returns what was worn, or an empty stack if the slot was
  // bare; the outer call writes that into the bag cell.
  exchange(cell, exchange(place::ekip(slot), item));
  return true;
}

bool belongings::move_to_quick_slot(place cell, int slot) {
  const item_stack potions = (*this)[cell];
  if (cell.area != place::in_bag || potions.empty() || potions.type != item_zeliy) return false;
  exchange(cell, exchange(place::quick(slot), potions));
  return true;
}

std::optional<place> belongings::move_to_bag(place from) {
  if (from.area == place::in_bag || (*this)[from].empty()) return std::nullopt;
  const auto cell = first_empty_cell();
  // The item is taken out only once a cell is known, so with a full bag it stays where it was.
  if (cell) exchange(*cell, take(from));
  return cell;
}

void belongings::clear_spent_piles() {
  const auto spent = [](const item_stack& stack) {
    // Such a pile still has its frame, so `empty` is false for it and it would go on filling its
    // cell.
    return !stack.empty() && piles_up(stack.type) && stack.count <= 0;
  };
  for (int cell = 1; cell <= bag_cells; ++cell) {
    if (spent(bag_[cell])) take(place::bag(cell));
  }
  for (int slot = 1; slot <= quick_slots; ++slot) {
    if (spent(quick_[slot])) take(place::quick(slot));
  }
}

void belongings::compact() {
  // The gap travels to the end, one cell at a time. One call closes one gap only: with cells 3 and
  // 4 empty, cell 3 takes the empty 4, cell 4 takes 5, and cell 3 is still empty afterwards.
  for (int cell = 1; cell < bag_cells; ++cell) {
    if (bag_[cell].empty()) exchange(place::bag(cell), take(place::bag(cell + 1)));
  }
}

bool belongings::all_fit(int shift) const {
  const auto fits = [shift](const item_stack& stack) {
    // A place without a valid item type fits under any shift, so empty places never block a
    // repair.
    return !is_item_type(stack.type) || type_of(stack.sheet + shift) == stack.type;
  };
  return std::ranges::all_of(bag_, fits) && std::ranges::all_of(quick_, fits) &&
         std::ranges::all_of(ekip_, fits);
}

// Where no shift makes every place fit, the sheets stay as they were, as such a shift would mend nothing.
void belongings::repair() {
  // The smallest shift that fits wins, and 0 comes first, so sound sheets stay unchanged. A weapon
  // saved under sheet 150 needs a shift of at least 7, as weapon sheets begin at 157.
  for (int shift = 0; shift <= longest_repair_shift; ++shift) {
    if (!all_fit(shift)) continue;
    // The saved sums already hold the bonuses of the true items, so the slots are rewritten without them.
    const auto mend = [shift](item_stack& stack) { stack.sheet += shift; };
    std::ranges::for_each(bag_, mend);
    std::ranges::for_each(quick_, mend);
    std::ranges::for_each(ekip_, mend);
    return;
  }
}

int belongings::count_of(craft_material material) const {
  const auto pile = last_pile_of(material);
  return pile ? (*this)[*pile].count : 0;
}

void belongings::spend(craft_material material, int units) {
  if (const auto pile = last_pile_of(material)) use(*pile, units);
}

std::optional<place> belongings::find_stack(item_type type, item_id id,
                                            const quick_slot_set& joinable) const {
  if (!piles_up(type)) return std::nullopt;
  const auto matches = [&](const item_stack& stack) {
    // Materials match by frame alone, so one whose sheet awaits repair still joins its pile.
    // Potions need the sheet as well, since their two sheets share frame numbers: frame 1 is
    // zeliy_mana_big on one and zeliy_healing_salve on the other.
    return stack.type == type && stack.frame == id.frame && (type == item_craft || stack.sheet == id.sheet);
  };
  // Only potions are ever looked for on the quick slots, whatever an old save may have left there.
  for (int slot = 1; slot <= quick_slots && type == item_zeliy; ++slot) {
    if (joinable[slot] && matches(quick_[slot])) return place::quick(slot);
  }
  for (int cell = 1; cell <= bag_cells; ++cell) {
    if (matches(bag_[cell])) return place::bag(cell);
  }
  return std::nullopt;
}

std::optional<place> belongings::last_pile_of(craft_material material) const {
  for (int cell = bag_cells; cell >= 1; --cell) {
    if (bag_[cell].type == item_craft && bag_[cell].frame == material) return place::bag(cell);
  }
  return std::nullopt;
}

/// Every move comes down to this, which is what keeps the sums true.
item_stack belongings::exchange(place where, item_stack stack) {
  const item_stack before = (*this)[where];
  switch (where.area) {
    case place::in_bag:
      bag_[where.index] = stack;
      break;
    case place::in_quick_slot:
      quick_[where.index] = stack;
      break;
    case place::in_ekip_slot:
      stack.count = 0;
      // The old bonuses must come off before the slot is overwritten, because apply_bonuses reads
      // the item from the slot. Replacing a weapon of 5 `atk` by one of 8 changes the sum by -5
      // and then +8.
      apply_bonuses(where.index, -1);
      ekip_[where.index] = stack;
      apply_bonuses(where.index, +1);
      break;
  }
  return before;
}

const item_row* belongings::granted_in(int slot) const {
  const item_row* row = find_item(ekip_[slot].id());
  // The slot is checked against the sheet in the row, not the type stored in the stack, which a
  // save may hold wrongly.
  return row != nullptr && slot_for(type_of(row->id.sheet)) == slot ? row : nullptr;
}

/// Grants (`sign` +1) or takes back (-1) what the item in an equipment slot gives.
void belongings::apply_bonuses(int slot, int sign) {
  const item_row* row = granted_in(slot);
  if (row == nullptr) return;
  sums.add(row->bonus, sign);
  // An item without a power leaves the entry alone; the item taken off before it has already
  // cleared its own.
  if (row->special != spec_none) spec[slot] = sign > 0 ? row->special : spec_none;
}

}  // namespace mirefall
