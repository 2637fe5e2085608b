// What a hero carries and wears. Items change places only through this class, which guarantees that
//  - an operation that is refused changes nothing, so no item is lost or doubled;
//  - an item's bonuses are added once when it is put on and taken back once when it comes off.
#pragma once

#include <optional>
#include <string_view>

#include "catalogue/item.h"
#include "platform/one_based.h"

namespace mirefall {

struct item_row;

inline constexpr int bag_rows = 10;
inline constexpr int bag_columns = 3;
inline constexpr int bag_cells = bag_rows * bag_columns;
inline constexpr int quick_slots = 3;
inline constexpr int ekip_slots = 6;

/// A bag cell, a quick slot or an equipment slot.
struct place {
  enum area_kind { in_bag, in_quick_slot, in_ekip_slot };

  area_kind area = in_bag;
  int index = 1;  ///< From 1. Bag cells are numbered row by row.

  static constexpr place bag(int cell) { return {in_bag, cell}; }
  static constexpr place bag(int row, int column) { return bag((row - 1) * bag_columns + column); }
  static constexpr place quick(int slot) { return {in_quick_slot, slot}; }
  static constexpr place ekip(int slot) { return {in_ekip_slot, slot}; }

  /// Of a bag cell, from 1.
  constexpr int row() const { return (index - 1) / bag_columns + 1; }
  constexpr int column() const { return (index - 1) % bag_columns + 1; }

  constexpr bool operator==(const place&) const = default;
};

/// The quick slots whose stacks a found potion may join.
using quick_slot_set = one_based<bool, quick_slots>;
inline constexpr quick_slot_set every_quick_slot = quick_slot_set::filled(true);

/// What one place holds. Only potions and materials pile up; the count of equipment means nothing.
struct item_stack {
  item_type type = item_none;
  int sheet = 0;
  int frame = -1;
  int count = 0;

  constexpr bool empty() const { return frame == -1; }
  constexpr item_id id() const { return {sheet, frame}; }

  /// What a merchant pays for all of it.
  int sell_price() const;

  constexpr bool operator==(const item_stack&) const = default;
};

/// Where one number of the belongings stands in a save slot: under `key` followed by `index`.
struct saved_item_field {
  std::string_view section;
  std::string_view key;
  int index = 0;
  int missing = -1;  ///< What a slot without the key reads as, where it may lack it.
  bool may_be_missing = false;
};

class belongings {
 public:
  /// Running sums, never worked out anew: skills and slain bosses add to `atk` and `brn` too. Whoever
  /// changes the equipment then updates `maxhp` and `maxmana`, which follow `enp` and `inp`.
  item_bonus sums;

  /// The power of the item in each equipment slot.
  one_based<item_special, ekip_slots> spec;

  const item_stack& operator[](place where) const;
  const item_stack& worn(ekip_slot slot) const { return ekip_[slot]; }
  /// The row of what the item in an equipment slot grants; none for an item that is unknown or does not fit
  /// the slot, which grants nothing.
  const item_row* granted_in(int slot) const;
  std::optional<place> first_empty_cell() const;

  /// Stores one found, bought or crafted item and tells where: a potion on a quick slot's stack of the same,
  /// else on the bag's (a material on a stack of its frame), else in the first empty cell. Nothing if there
  /// is no room.
  std::optional<place> add(item_id id);
  /// The same for an item that has been carried before, whose sheet may be in need of repair, or for a potion
  /// that may join only some of the quick slots.
  std::optional<place> add(item_type type, item_id id, const quick_slot_set& joinable = every_quick_slot);

  /// Writes over a bag cell, as a starting kit does.
  void put(int row, int column, item_id id, int count = 1);

  /// Empties a place and hands over what it held: sold, thrown away, or knocked out of the hero's hand.
  item_stack take(place from);

  /// Spends units of a stack; the last one empties the place.
  void use(place from, int units = 1);

  /// Puts on the equipment in a bag cell; what was worn takes its cell. False for anything else.
  bool wear(place cell);

  /// Exchanges the potions in a bag cell with what a quick slot holds. False for anything else.
  bool move_to_quick_slot(place cell, int slot);

  /// Moves what a quick slot or an equipment slot holds to the first empty cell, if there is one.
  std::optional<place> move_to_bag(place from);

  /// Empties each potion or material pile of no units, as spending its last one would have.
  void clear_spent_piles();

  /// Closes the bag's first gap: all that lies behind it moves up by one cell.
  void compact();

  /// Mends a save whose sheet numbers all lie too low by the same amount. Changes nothing unless every
  /// item then fits its type.
  void repair();
  /// Some item's sheet is not of its type, as in a save from before the sheets were numbered anew.
  bool awaits_repair() const { return !all_fit(0); }

  /// Should a material lie in several cells, these two know only the last.
  int count_of(craft_material material) const;
  void spend(craft_material material, int units);

  /// Calls `visit(saved_item_field, int&)` for every number of every place, empty ones included, for saving
  /// and loading. No bonus is applied: `sums` and `spec` are saved as they stand.
  template <class Visitor>
  void visit_places(Visitor&& visit) {
    visit_bag(visit);
    visit_slots(visit);
  }
  /// The bag alone, which a slot holds first.
  template <class Visitor>
  void visit_bag(Visitor&& visit) {
    visit_area(bag_, {"inventory", "itm", "itmtype", "itmcol", "itmspr"}, visit);
  }
  /// The quick slots and the equipment.
  template <class Visitor>
  void visit_slots(Visitor&& visit) {
    visit_area(quick_, {"inventory_set", "invset", "invsettype", "invsetcol", "invsetspr"}, visit);
    visit_area(ekip_, {"inventory_ekip", "invekip", "invetype", "", "invespr"}, visit);
  }

  template <class Visitor>
  void visit_places(Visitor&& visit) const {
    belongings copy = *this;
    copy.visit_places([&](const saved_item_field& field, const int& value) { visit(field, value); });
  }

  bool operator==(const belongings&) const = default;

 private:
  struct area_keys {
    std::string_view section, frame, type, count, sheet;
  };

  template <int N, class Visitor>
  static void visit_area(one_based<item_stack, N>& area, const area_keys& keys, Visitor& visit) {
    for (int index = 1; index <= N; ++index) {
      item_stack& stack = area[index];
      int type = stack.type;
      visit(saved_item_field{keys.section, keys.frame, index}, stack.frame);
      visit(saved_item_field{keys.section, keys.type, index}, type);
      if (!keys.count.empty()) visit(saved_item_field{keys.section, keys.count, index}, stack.count);
      // Slots written before the sheets were kept lack them.
      visit(saved_item_field{keys.section, keys.sheet, index, 0, true}, stack.sheet);
      stack.type = static_cast<item_type>(type);
    }
  }

  /// Every item would fit its type with its sheet number raised by `shift`.
  bool all_fit(int shift) const;
  std::optional<place> find_stack(item_type type, item_id id, const quick_slot_set& joinable) const;
  std::optional<place> last_pile_of(craft_material material) const;
  item_stack exchange(place where, item_stack stack);
  void apply_bonuses(int slot, int sign);

  one_based<item_stack, bag_cells> bag_;
  one_based<item_stack, quick_slots> quick_;
  one_based<item_stack, ekip_slots> ekip_;  ///< Counts stay 0 here: they are not saved.
};

}  // namespace mirefall
