/*
 * Checks how the bag, the quick slots and the worn equipment take, move, swap, use up and give
 * back items, and that the sums and powers follow what is worn. Each test starts from a fresh,
 * empty belongings object, and many compare the whole object with an earlier copy, so that a stray
 * change in a place they do not name fails too. Saving and loading go through a map of keys
 * instead of a file, which lets a test alter single numbers in between. The exhaustive test and
 * the random one draw their items from the catalogue's own sheets.
 */
#include "catalogue/belongings.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/catalogue.h"

namespace mirefall {
namespace {

constexpr item_id simple_sword{sheet::weapon, 0};
constexpr item_id toxic_sword{sheet::weapon, 2};
constexpr item_id small_cudgel{sheet::weapon, 4};

using saved_numbers = std::map<std::string, int>;

// Joins section, key and index without padding: section "inventory", key "itmcol" and index 30
// give "inventory/itmcol30". Tests that alter a saved number must spell its key in just this way,
// or load passes over it.
std::string key_of(const saved_item_field& field) {
  return std::string(field.section) + '/' + std::string(field.key) + std::to_string(field.index);
}

saved_numbers save(const belongings& items) {
  saved_numbers saved;
  items.visit_places([&](const saved_item_field& field, int value) { saved[key_of(field)] = value; });
  return saved;
}

// A key that was not saved takes the field's own missing value, not zero. The visitor gets the
// value by reference here, and what it writes there is what the place then holds.
belongings load(const saved_numbers& saved) {
  belongings items;
  items.visit_places([&](const saved_item_field& field, int& value) {
    const auto entry = saved.find(key_of(field));
    value = entry != saved.end() ? entry->second : field.missing;
  });
  return items;
}

std::vector<item_id> every_item() {
  std::vector<item_id> ids;
  for (const sheet_row& row : all_sheets()) {
    for (int index = 0; index < row.items; ++index) ids.push_back(row.item(index));
  }
  return ids;
}

// Cells and slots count from 1. Index 0 is left out, which frees place::bag(0) to stand for a
// refusal in the fixture's add.
std::vector<place> every_place() {
  std::vector<place> places;
  for (int cell = 1; cell <= bag_cells; ++cell) places.push_back(place::bag(cell));
  for (int slot = 1; slot <= quick_slots; ++slot) places.push_back(place::quick(slot));
  for (int slot = 1; slot <= ekip_slots; ++slot) places.push_back(place::ekip(slot));
  return places;
}

// Equipment counts as one unit whatever its stored count says, since that may be 0 for a real
// item. Only what fits no equipment slot is counted by its stack.
int units_in(const item_stack& stack) { return slot_for(stack.type) != ekip_none ? 1 : stack.count; }

class carrying : public testing::Test {
 protected:
  // A refused item gives bag(0), which equals no real place, so a comparison with the expected
  // cell fails instead of reading an empty optional.
  place add(item_id id) { return items.add(id).value_or(place::bag(0)); }

  // Needs an item that does not stack: each sword takes a cell of its own, while a potion would
  // pile up in one place and the loop would never end.
  void fill_bag() {
    while (items.first_empty_cell()) add(simple_sword);
  }

  belongings items;
};

// A bag row has three cells, so the fourth separate thing lands in bag(2, 1). Stacks are told
// apart by sheet and frame together; the frame alone would mix the mana potion with the salve.
TEST_F(carrying, potions_and_materials_pile_up_and_equipment_does_not) {
  EXPECT_EQ(add(zeliy_mana_big), place::bag(1, 1));
  EXPECT_EQ(add(zeliy_healing_salve), place::bag(1, 2)) << "the same frame of another sheet";
  EXPECT_EQ(add(material_id(craft_golden_ore)), place::bag(1, 3));
  EXPECT_EQ(add(simple_sword), place::bag(2, 1));
  EXPECT_EQ(add(simple_sword), place::bag(2, 2));
  EXPECT_EQ(add(zeliy_mana_big), place::bag(1, 1));
  EXPECT_EQ(add(material_id(craft_golden_ore)), place::bag(1, 3));
  EXPECT_EQ(items[place::bag(1, 1)].count, 2);
  EXPECT_EQ(items.count_of(craft_golden_ore), 2);
}

// The five potions moved to the quick slot become six with the added one. The two from cell 2 then
// change places with them rather than join them, which leaves 2 in the slot and 6 in the cell.
TEST_F(carrying, a_quick_slot_is_filled_first_and_equal_stacks_swap) {
  items.put(1, 1, zeliy_hp_small, 5);
  items.put(1, 2, zeliy_hp_small, 2);
  ASSERT_TRUE(items.move_to_quick_slot(place::bag(1), 3));
  EXPECT_EQ(add(zeliy_hp_small), place::quick(3));
  ASSERT_TRUE(items.move_to_quick_slot(place::bag(2), 3));
  EXPECT_EQ(items[place::quick(3)].count, 2);
  EXPECT_EQ(items[place::bag(2)].count, 6);
}

// The four numbers describe one stack: frame, type, count and sheet. The added bone opens a new
// stack in the bag, and the four in the quick slot stay four.
TEST_F(carrying, a_material_never_joins_a_quick_slot_that_an_old_save_left_it_on) {
  saved_numbers saved = save(items);
  saved["inventory_set/invset1"] = craft_bone;
  saved["inventory_set/invsettype1"] = item_craft;
  saved["inventory_set/invsetcol1"] = 4;
  saved["inventory_set/invsetspr1"] = sheet::craft;
  items = load(saved);
  EXPECT_EQ(add(material_id(craft_bone)), place::bag(1, 1));
  EXPECT_EQ(items[place::quick(1)].count, 4);
}

TEST_F(carrying, what_is_refused_changes_nothing) {
  items.wear(add(toxic_sword));
  items.move_to_quick_slot(add(zeliy_cats), 1);
  const place potion = add(zeliy_hp_big);
  const place sword = add(simple_sword);
  fill_bag();
  // The copy is taken with the bag full, one item worn and one quick slot in use, so that each
  // refusal below has something it could spoil. One comparison at the end covers them all.
  const belongings before = items;

  EXPECT_FALSE(items.add(small_cudgel));
  EXPECT_FALSE(items.add(zeliy_mana_big));
  EXPECT_FALSE(items.move_to_bag(place::ekip(ekip_weapon)));
  EXPECT_FALSE(items.move_to_bag(place::quick(1)));
  EXPECT_FALSE(items.move_to_quick_slot(place::quick(1), 2));
  EXPECT_FALSE(items.move_to_quick_slot(sword, 2));
  EXPECT_FALSE(items.wear(potion));
  EXPECT_FALSE(items.wear(place::ekip(ekip_weapon)));
  EXPECT_EQ(items, before);

  EXPECT_EQ(add(zeliy_hp_big), potion) << "a full bag still takes what joins a stack";
}

// Equality with a new object asks for more than a count of 0: the emptied places must go back to
// their starting values in every field.
TEST_F(carrying, the_last_unit_empties_its_place) {
  items.put(1, 1, material_id(craft_bone), 5);
  items.spend(craft_bone, 3);
  EXPECT_EQ(items.count_of(craft_bone), 2);
  items.spend(craft_bone, 2);
  items.use(add(zeliy_cats));
  EXPECT_EQ(items, belongings{});
}

// Wearing over a worn item must first take away what the old one gave. The sums end at the
// cudgel's 10 alone, and the sword goes to the very cell that the cudgel left.
TEST_F(carrying, a_swap_leaves_the_new_power_and_the_old_item_in_the_cell) {
  items.wear(add(toxic_sword));
  EXPECT_EQ(items.spec[ekip_weapon], spec_poison);
  items.put(4, 2, small_cudgel);
  items.wear(place::bag(4, 2));
  EXPECT_EQ(items.spec[ekip_weapon], spec_stun);
  EXPECT_EQ(items.sums, item_bonus{.atk = 10});
  EXPECT_EQ(items[place::bag(4, 2)].id(), toxic_sword);
  items.wear(add(simple_sword));
  EXPECT_EQ(items.spec[ekip_weapon], spec_none);
}

TEST_F(carrying, every_item_gives_back_what_it_gave) {
  // Starting from sums that are not zero shows that taking an item off subtracts its own bonus.
  // Clearing the sums, or adding them up anew from what is worn, would lose the 5 and the 20.
  items.sums = {.atk = 5, .brn = 20};  // From skills.
  const belongings bare = items;
  int worn = 0;
  for (const item_id id : every_item()) {
    const place cell = add(id);
    const bool wearable = items.wear(cell);
    worn += wearable ? 1 : 0;
    EXPECT_EQ(items.take(wearable ? place::ekip(slot_for(type_of(id.sheet))) : cell).id(), id);
    ASSERT_EQ(items, bare) << id.sheet << '/' << id.frame;
  }
  EXPECT_EQ(worn, 500);
}

// The type alone picks the slot, so such a pair can still be added, worn and taken off under its
// own id. Its bonus needs a row that fits both type and sheet; without one, neither sums nor
// powers may change in either direction.
TEST_F(carrying, a_pair_that_is_no_item_grants_nothing) {
  items.sums = {.atk = 5, .brn = 20};  // From skills.
  const belongings bare = items;
  for (const auto& [type, id] : std::to_array<std::pair<item_type, item_id>>({
           {item_weapon, {sheet::weapon, 30}},
           {item_weapon, {sheet::weapon_craft, 2}},
           {item_weapon, {sheet::armor, 0}},  // An armour's row is none of the weapon's.
           {item_armor, {sheet::armor5, 10}},
           {item_armor, {sheet::armor_craft, 0}},
           {item_shlem, {sheet::shlem5, 10}},
           {item_shlem, {sheet::shlem_craft, 4}},
           {item_perchat, {sheet::perchat5, 4}},
           {item_perchat, {sheet::perchat_craft, 6}},
           {item_ring, {sheet::ring5, 4}},
           {item_ring, {sheet::ring_craft, 2}},
           {item_ojerel, {sheet::ojerel, 20}},
           {item_ojerel, {sheet::ojerel5, 4}},
       })) {
    SCOPED_TRACE(testing::Message() << id.sheet << '/' << id.frame);
    ASSERT_TRUE(items.wear(items.add(type, id).value_or(place::bag(0))));
    EXPECT_EQ(items.sums, bare.sums);
    EXPECT_EQ(items.spec, bare.spec);
    EXPECT_EQ(items.take(place::ekip(slot_for(type))).id(), id);
    EXPECT_EQ(items, bare);
  }
}

// Keeps a ledger of units per item beside the real object and compares both after every turn.
// Refused moves are part of the mix, and only an accepted add or a take may alter the ledger. The
// standard fixes the output of mt19937, so seed 7 gives the same turns everywhere.
TEST_F(carrying, random_handling_loses_nothing_and_keeps_the_sums_true) {
  const std::vector<item_id> ids = every_item();
  const std::vector<place> places = every_place();
  std::mt19937 dice(7);  // NOLINT(cert-msc32-c,cert-msc51-cpp): a failure must repeat.
  std::map<item_id, int> owned;

  for (int turn = 0; turn < 20'000; ++turn) {
    const place where = places[dice() % places.size()];
    switch (dice() % 6) {
      case 0:
        if (const item_id id = ids[dice() % ids.size()]; items.add(id)) ++owned[id];
        break;
      case 1:
        items.wear(where);
        break;
      case 2:
        items.move_to_quick_slot(where, 1 + turn % quick_slots);
        break;
      case 3:
        items.move_to_bag(where);
        break;
      case 4:
        items.compact();
        break;
      default:
        const item_stack gone = items.take(where);
        // Taking a stack of three strikes off three units. An entry that reaches zero must go,
        // because the held map has none for things no longer carried. An empty place takes nothing
        // off, and the entry that the lookup made goes again at once.
        if ((owned[gone.id()] -= units_in(gone)) == 0) owned.erase(gone.id());
    }

    std::map<item_id, int> held;
    item_bonus sums;
    for (const place each : places) {
      // An empty place has no row, and therefore adds nothing to the held units and must show no
      // power.
      const item_row* row = find_item(items[each].id());
      if (row != nullptr) held[row->id] += units_in(items[each]);
      if (each.area != place::in_ekip_slot) continue;
      if (row != nullptr) sums.add(row->bonus);
      ASSERT_EQ(items.spec[each.index], row != nullptr ? row->special : spec_none) << turn;
    }
    ASSERT_EQ(held, owned) << turn;
    ASSERT_EQ(items.sums, sums) << turn;
  }
}

// Cells 1 to 7 hold 1 2 _ 4 5 _ 7 before the call. Closing the gap at cell 3 moves all that
// follows up by one, the second gap included: 1 2 4 5 _ 7 _. An empty cell reads as frame -1.
TEST_F(carrying, compaction_closes_one_gap) {
  for (int frame = 1; frame <= 7; ++frame) add({sheet::weapon, frame});
  items.take(place::bag(3));
  items.take(place::bag(6));
  items.compact();
  int cell = 1;
  for (const int frame : {1, 2, 4, 5, -1, 7, -1}) EXPECT_EQ(items[place::bag(cell++)].frame, frame);
}

// Potions and materials pay for each unit, so three potions bring 6. The helmet brings 8 though
// its count is 0, since equipment is not priced by count, and a helmet type on an armour sheet
// finds no price.
TEST_F(carrying, a_whole_stack_sells_and_an_unfit_sheet_pays_nothing) {
  EXPECT_EQ((item_stack{item_zeliy, sheet::zeliy_craft, 1, 3}.sell_price()), 6);
  EXPECT_EQ((item_stack{item_craft, sheet::craft, 0, 7}.sell_price()), 7);
  EXPECT_EQ((item_stack{item_shlem, sheet::shlem3, 0, 0}.sell_price()), 8);
  EXPECT_EQ((item_stack{item_shlem, sheet::armor, 0, 1}.sell_price()), 0);
}

TEST_F(carrying, saved_places_load_as_they_were) {
  items.wear(add({sheet::armor2, 3}));
  items.move_to_quick_slot(add(zeliy_vampire), 2);
  items.put(10, 3, material_id(craft_claw), 9);
  const saved_numbers saved = save(items);
  EXPECT_EQ(saved.size(), 150U);
  EXPECT_EQ(saved.at("inventory/itmcol30"), 9);
  EXPECT_EQ(saved.at("inventory_set/invset2"), 39);
  EXPECT_EQ(saved.at("inventory_ekip/invespr5"), 163);

  belongings loaded = load(saved);
  EXPECT_EQ(loaded.sums, item_bonus{}) << "the sums are saved by themselves";
  loaded.sums = items.sums;
  EXPECT_EQ(loaded, items);
}

// The repair moves every saved sheet number by the same amount or none. With only the weapon 2 too
// low, adding 2 would mend it but push the potion off its sheet, so all stays as loaded. With both
// 2 too low, the shift fits both. The sums are not worked out anew on the way.
TEST_F(carrying, repair_keeps_a_shift_only_if_everything_then_fits) {
  items.wear(add(simple_sword));
  add(zeliy_hp_big);
  saved_numbers saved = save(items);
  saved["inventory_ekip/invespr1"] -= 2;

  items = load(saved);
  items.repair();
  EXPECT_EQ(items, load(saved)) << "two more would spoil the potion";

  saved["inventory/itmspr1"] -= 2;
  items = load(saved);
  items.repair();
  EXPECT_EQ(items.worn(ekip_weapon).id(), simple_sword);
  EXPECT_EQ(items[place::bag(1)].id(), zeliy_hp_big);
  EXPECT_EQ(items.sums, item_bonus{});
}

}  // namespace
}  // namespace mirefall
