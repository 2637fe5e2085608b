/*
 * Supplies what the list of saved fields needs from the catalogue, and shows the state's numbers
 * by name. The two value ranges gather their permitted values from the catalogue on the first call
 * and keep them. field_of turns the description of an item's number into a field that the slot
 * visitor can pass on. for_each_member runs the visitors of that list over an adjusted copy of the
 * state, then adds members and recipes that they do not cover.
 */
#include "core/saved_fields.h"

#include <algorithm>
#include <array>
#include <vector>

#include "catalogue/catalogue.h"
#include "core/recipes.h"

namespace mirefall {
namespace {

/// Sorted, each once.
std::vector<int> distinct(std::vector<int> values) {
  std::ranges::sort(values);
  // std::unique drops only neighbouring repeats, hence the sort first.
  values.erase(std::unique(values.begin(), values.end()), values.end());
  return values;
}

}  // namespace

value_range valid::spell_price() {
  // Static because the returned range holds only a span over this vector, which must outlive the
  // call.
  static const std::vector<int> prices = [] {
    std::vector<int> found{0};
    for (int of = vor; of <= class_count; ++of) {
      for (int number = 1; number <= spells_per_class; ++number) {
        const spell_row& row = row_of(spell_of(static_cast<hero_class>(of), number));
        // A spell without levels adds just its price at level 1.
        for (int level = 1; level <= (row.levelled ? highest_spell_level : 1); ++level) {
          found.push_back(row.cost_at(level));
        }
      }
    }
    return distinct(std::move(found));
  }();
  return {0, 1e4, prices};
}

value_range valid::item_power() {
  static const std::vector<int> powers = [] {
    // Both marks for no power are allowed: a slot may hold -1, which fill_gaps raises to spec_none
    // after reading.
    std::vector<int> found{-1, spec_none};
    for (const sheet_row& sheet : all_sheets()) {
      // A sheet whose type fits no equipment slot ends the loop at once and adds nothing.
      for (int index = 0; index < sheet.items && slot_for(sheet.type) != ekip_none; ++index) {
        if (const item_row* item = find_item(sheet.item(index))) found.push_back(item->special);
      }
    }
    return distinct(std::move(found));
  }();
  return {-1, spec_silence, powers};
}

saved_field field_of(const saved_item_field& item) {
  const std::string_view key = item.key;
  // The key's ending picks the range: "itmspr" gets the sheet range, while plain "itm" matches no
  // ending and gets the frame range.
  const value_range range = key.ends_with("type")  ? value_range{-1, item_craft}
                            : key.ends_with("col") ? value_range{-1e7, 1e7}
                            : key.ends_with("spr") ? valid::item_sheet
                                                   : valid::item_frame;
  constexpr std::array<std::array<std::string_view, 2>, 4> bag_members{
      {{"itm", "inv"}, {"itmtype", "invtype"}, {"itmcol", "invcol"}, {"itmspr", "invspr"}}};
  saved_field field{item.section, key, range, static_cast<double>(item.missing), item.index};
  field.may_be_missing = item.may_be_missing;
  for (const auto& [bag_key, member] : bag_members) {
    // Only an exact bag key gets a member name; for other keys it stays empty, and for_each_member
    // shows the key itself.
    if (key == bag_key) field.member = member;
  }
  return field;
}

void for_each_member(const global_controll& global, const member_visitor& visit) {
  global_controll shown = global;
  // The stored sums and powers are overwritten in the copy, so the visitor sees what gear() and
  // special() report now.
  shown.items.sums = global.gear();
  for (int slot = 1; slot <= ekip_slots; ++slot) shown.items.spec[slot] = global.special(slot);

  const auto show_field = [&](const saved_field& field, auto value) {
    visit(field.member.empty() ? field.key : field.member, field.index != saved_field::no_index, value);
  };
  visit_slot(shown, show_field);
  visit_options(shown, show_field);
  // Not visit_progress, which would show the dungeons, kills and quests again after visit_slot.
  visit_shared_progress(shown, show_field);

  const auto show = [&](std::string_view name, auto value) { visit(name, false, value); };
  show("char", global.char_);
  show("key", global.key);
  // Indexed by the characteristic's numeric value, so the names must keep the order of that
  // enumeration.
  constexpr std::array temporary_sums{"ateff", "dfeff", "eneff", "ineff", "ageff", "reeff"};
  for (const characteristic which : all_characteristics) {
    show(temporary_sums.at(static_cast<std::size_t>(which)), global.temporary(which));
  }
  show("dg", global.dg);
  show("challengeselect", global.challengeselect);
  show("challengego", global.challengego);
  show("debug", global.debug);

  const auto show_recipes = [&](std::string_view name, craft_mode mode, craft_material recipe::*material) {
    for (const recipe& each : recipes(mode)) visit(name, true, each.*material);
  };
  show_recipes("craft1", smith_mode, &recipe::first);
  show_recipes("craft2", smith_mode, &recipe::second);
  show_recipes("craft1z", alchemist_mode, &recipe::first);
  show_recipes("craft2z", alchemist_mode, &recipe::second);
}

}  // namespace mirefall
