// The one list of the numbers in each saved file. Reading, checking, writing and inspecting all walk it.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/global_controll.h"
#include "core/spell_table.h"

namespace mirefall {

struct value_range {
  double low = 0;
  double high = 0;
  /// Where not empty, the only values between the bounds that the game writes.
  std::span<const int> only;

  bool holds(double value) const {
    return value >= low && value <= high && (only.empty() || std::ranges::find(only, value) != only.end());
  }
};

struct saved_field {
  static constexpr int no_index = -1;

  std::string_view section;
  std::string_view key;
  value_range valid;
  double missing = 0;       ///< What an options or progress file without the key reads as.
  int index = no_index;     ///< Follows the key in the file.
  std::string_view member;  ///< Its name for tools, where that is not the key.
  /// A slot may lack it, as the slots written before the key existed do; it then reads `missing`.
  bool may_be_missing = false;

  std::string full_key() const { return std::string(key) + (index == no_index ? "" : std::to_string(index)); }
};

// The bounds are far beyond what play can reach, and low enough that no rule overflows.
namespace valid {
inline constexpr value_range flag{0, 1};
inline constexpr value_range counter{0, 1e9};
inline constexpr value_range stat{-1e4, 1e4};
inline constexpr value_range amount{-1e7, 1e7};
inline constexpr value_range maximum{0, 1e7};
inline constexpr value_range experience{0, 1e15};
inline constexpr value_range level{0, 1e4};
inline constexpr value_range item_frame{-1, 39};
inline constexpr value_range item_sheet{-1, 1e4};

// Sets with holes. Each keeps the -1 of its range, which stands for "nothing there".
/// A run's dungeon, or none. The map's 0 for a hero at a dungeon's first level never reaches a slot, which is
/// written only once a run has named its dungeon.
inline constexpr std::array<int, 4> run_dungeons{no_run, damned_rock, dark_forest, grim_castle};
inline constexpr value_range dungeon_played{no_run, dungeon_count, run_dungeons};
/// What a node adds, from 1 to 3, drawn for every node.
inline constexpr std::array<int, 4> node_amounts{-1, 1, 2, 3};
inline constexpr value_range node_amount{-1, 3, node_amounts};
inline constexpr auto node_kinds = [] {
  std::array<int, pro_skill10 + 1> kinds{-1};
  for (int kind = pro_at; kind <= pro_skill10; ++kind) kinds.at(kind) = kind;
  return kinds;
}();
inline constexpr value_range node_kind{-1, pro_skill10, node_kinds};
/// A node has levels up to the highest, or none.
inline constexpr std::array<int, 2> node_caps{-1, highest_spell_level};
inline constexpr value_range node_cap{-1, highest_spell_level, node_caps};
/// What a spell slot may cost: nothing when empty, else a spell's price at one of its levels.
value_range spell_price();
/// The power of what is worn in an equipment slot: one that some item has, or none.
value_range item_power();
}  // namespace valid

// Each function calls `visit(saved_field, T& value)`, T being a number, a bool or an enumeration.

template <class Visitor>
void visit_options(player_options& options, Visitor&& visit) {
  visit({"language", "lang", valid::flag}, options.lang);
  visit({"guid", "gd", valid::flag, 0, saved_field::no_index, "guid_off"}, options.guid_off);
  visit({"sound", "snd", valid::flag, 0, saved_field::no_index, "sound_off"}, options.sound_off);
  visit({"music", "mus", valid::flag, 0, saved_field::no_index, "music_off"}, options.music_off);
  for (int k = 0; bool& shown : options.guid) visit({"guid", "g", valid::flag, 0, k++, "guid"}, shown);
}

template <class Visitor>
void visit_shared_progress(shared_progress& shared, Visitor&& visit) {
  constexpr std::array keys{"p1", "p2", "p3"};
  constexpr std::array members{"progress1", "progress2", "progress3"};
  for (int k = 0; k < dungeon_count; ++k) {
    visit({"progress", keys[k], {0, 100}, 0, saved_field::no_index, members[k]}, shared.progress[k + 1]);
  }
  for (int k = 1; bool& won : shared.achiv) visit({"achiv", "a", valid::flag, 0, k++, "achiv"}, won);
  for (int k = 1; hero_class & played : shared.ch)
    visit({"char_play", "ch", {0, class_count}, 0, k++}, played);
  for (int k = 1; int& best : shared.lv) visit({"char_lv", "lv", valid::level, 0, k++}, best);
  visit({"buy_itm", "col", valid::counter, 0, saved_field::no_index, "buy_itm"}, shared.buy_itm);
  visit({"win_pirat", "win", valid::counter, 0, saved_field::no_index, "win_pirat"}, shared.win_pirat);
  visit({"death", "col", valid::counter, 0, saved_field::no_index, "death"}, shared.death);
  for (int k = 1; item_id & found : shared.collection) {
    visit({"itm", "itm", valid::item_frame, -1, k}, found.frame);
    visit({"itm", "itms", valid::item_sheet, -1, k++}, found.sheet);
  }
}

/// The two files that hold the exploits differ in their sections and defaults.
struct exploits_layout {
  std::string_view killer_section;
  std::string_view kills_section;
  std::string_view quest_section;
  std::array<double, dungeon_count> missing_dungeon;
  double missing_quest = 0;
};
inline constexpr exploits_layout exploits_in_progress{"kill", "kill", "quest", {1, 1, 1}, 0};
inline constexpr exploits_layout exploits_in_slot{"progress", "dungeon", "dungeon", {0, 1, 0}, -1};

/// The exploits without the quests, which a slot holds last.
template <class Visitor>
void visit_dungeons(exploits& done, const exploits_layout& layout, Visitor&& visit) {
  constexpr std::array state_keys{"dungeon1", "dungeon2", "dungeon3"};
  constexpr std::array kill_keys{"d1kill", "d2kill", "d3kill"};
  visit({layout.killer_section, "killer", valid::counter}, done.killer);
  // Slots written before the dungeons' states and kill counts were kept in them lack these.
  for (int k = 0; k < dungeon_count; ++k) {
    visit({.section = "dungeon",
           .key = state_keys[k],
           .valid = {0, dungeon_done},
           .missing = layout.missing_dungeon[k],
           .may_be_missing = true},
          done.dungeon[k + 1]);
  }
  for (int k = 0; k < dungeon_count; ++k) {
    visit({.section = layout.kills_section,
           .key = kill_keys[k],
           .valid = valid::counter,
           .may_be_missing = true},
          done.kills[k + 1]);
  }
}

template <class Visitor>
void visit_quests(exploits& done, const exploits_layout& layout, Visitor&& visit) {
  for (int k = 1; int& record : done.quest) {
    visit({layout.quest_section, "quest", valid::amount, layout.missing_quest, k++}, record);
  }
}

template <class Visitor>
void visit_progress(global_controll& global, Visitor&& visit) {
  visit_shared_progress(global, visit);
  visit_dungeons(global, exploits_in_progress, visit);
  visit_quests(global, exploits_in_progress, visit);
}

/// The field for a number of the belongings.
saved_field field_of(const saved_item_field& item);

template <class Visitor>
void visit_slot(hero_record& hero, Visitor&& visit) {
  // A slot holds the bag, the spells and the skill grid before the quick slots and the equipment.
  const auto item = [&](const saved_item_field& field, int& value) { visit(field_of(field), value); };
  hero.items.visit_bag(item);
  for (int k = 1; spell_slot & slot : hero.spells) {
    visit({"spell", "sp", {-1, spells_per_class}, -1, k, "spell"}, slot.spell);
    visit({"spell", "spcena", valid::spell_price(), -1, k, "spellcena"}, slot.spellcena);
    visit({"spell", "spelllevel", {-2, 3}, -1, k++}, slot.spelllevel);
  }
  for (int k = 1; skill_node & node : hero.skills.nodes) {
    visit({"prokachka", "pro", valid::node_amount, -1, k}, node.pro);
    visit({"prokachka", "protype", valid::node_kind, -1, k}, node.protype);
    visit({"prokachka", "proopen", {-1, pro_learned}, -1, k}, node.proopen);
    visit({"prokachka", "prolevel", {-1, 3}, -1, k}, node.prolevel);
    visit({"prokachka", "prolevelmax", valid::node_cap, -1, k++}, node.prolevelmax);
  }
  hero.items.visit_slots(item);

  const auto characteristic = [&](std::string_view key, auto& value, value_range range, double missing = -1) {
    visit({"characteristics", key, range, missing}, value);
  };
  item_bonus& sums = hero.items.sums;
  characteristic("atk", sums.atk, valid::stat);
  characteristic("brn", sums.brn, valid::stat);
  characteristic("at", hero.at, valid::stat);
  characteristic("atp", sums.atp, valid::stat);
  characteristic("df", hero.df, valid::stat);
  characteristic("dfp", sums.dfp, valid::stat);
  characteristic("en", hero.en, valid::stat);
  characteristic("enp", sums.enp, valid::stat);
  characteristic("in", hero.in, valid::stat);
  characteristic("inp", sums.inp, valid::stat);
  characteristic("ag", hero.ag, valid::stat);
  characteristic("agp", sums.agp, valid::stat);
  characteristic("re", hero.re, valid::stat);
  characteristic("rep", sums.rep, valid::stat);
  for (int k = 1; item_special & power : hero.items.spec) {
    visit({"special", "spec", valid::item_power(), -1, k++}, power);
  }
  for (int k = 1; chall_state & state : hero.chall)
    visit({"challenge", "chall", {-1, chall_done}, -1, k++}, state);
  characteristic("gold", hero.gold, valid::counter);
  characteristic("hp", hero.hp, valid::amount);
  characteristic("maxhp", hero.maxhp, valid::maximum);
  characteristic("mana", hero.mana, valid::amount);
  characteristic("maxmana", hero.maxmana, valid::maximum);
  characteristic("level", hero.level, valid::level, 0);
  characteristic("point", hero.point, {0, 1e7}, 0);
  characteristic("ex", hero.ex, valid::experience, 0);
  characteristic("exup", hero.exup, valid::experience, 50);

  visit({"progress", "dunge", {1, levels_per_dungeon}, 1}, hero.dunge);
  visit_dungeons(hero, exploits_in_slot, visit);
  visit({.section = "dungeon",
         .key = "dungeongame",
         .valid = valid::dungeon_played,
         .missing = no_run,
         .may_be_missing = true},
        hero.dungeongame);
  visit({.section = "difficulty",
         .key = "dif",
         .valid = {easy, hard},
         .missing = medium,
         .member = "difficulty",
         .may_be_missing = true},
        hero.difficulty);
  visit_quests(hero, exploits_in_slot, visit);
}

}  // namespace mirefall
