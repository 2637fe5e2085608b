/*
 * Checks that heroes, shared progress and settings survive the way to storage and back, and that
 * damaged files are refused but kept. The fixture writes through `stage.saves`, decodes the stored
 * text, changes a value or whole lines, encodes it again and reads it back. Damage must make
 * `read_slot` return nothing and leave the old bytes under the name with `.bad` added, while gaps
 * and orders that are allowed must load. A parameterized test then lets the bot play each class
 * through a dungeon and reads back the slots it writes on the way.
 */
#include "core/saved_files.h"

#include <algorithm>
#include <sstream>

#include "bot/playthrough.h"
#include "bot/strong_hero.h"
#include "platform/settings_text.h"
#include "support/fixture.h"

namespace mirefall {
namespace {

class saves : public game_test {
 protected:
  // The file that `write_slot` fills for the mag made in the constructor; the tests read it back
  // with `read_slot(mag)`.
  const std::string slot = "save_slot2.svd";
  const std::string progress = "progress.vqr";

  saves() { new_hero(mag); }

  // `crypt` is its own inverse, so the same call decodes here and encodes in `alter` and
  // `edit_slot`.
  settings_text text_of(const std::string& name) {
    return settings_text(saved_files::crypt(files.files[name]));
  }

  // Sets one value by section and key. Missing lines, repeated headers and changed orders need
  // `edit_slot`, which works on the raw lines.
  void alter(const std::string& name, std::string_view section, std::string_view key, double value) {
    settings_text text = text_of(name);
    text.set(section, key, value);
    files.files[name] = saved_files::crypt(text.text());
  }

  /// Changes the slot's lines as the game wrote them.
  void edit_slot(const std::function<void(std::vector<std::string>&)>& change) {
    std::vector<std::string> lines;
    std::istringstream text{saved_files::crypt(files.files[slot])};
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    change(lines);
    std::string edited;
    for (const std::string& line : lines) edited.append(line).push_back('\n');
    files.files[slot] = saved_files::crypt(edited);
  }
  /// The first line that begins so.
  static auto line_of(std::vector<std::string>& lines, std::string_view start) {
    // Matches by prefix from the top of the file, so callers end a key with `=`: `itmcol1` alone
    // would also fit `itmcol10=`.
    const auto found =
        std::ranges::find_if(lines, [&](const std::string& line) { return line.starts_with(start); });
    // A mistyped name has to stop the test; otherwise the slot would stay whole and the damage
    // would never be done.
    if (found == lines.end()) throw std::logic_error("no line " + std::string(start));
    return found;
  }
  void remove_line(std::string_view start) {
    edit_slot([&](std::vector<std::string>& lines) { lines.erase(line_of(lines, start)); });
  }
  void insert_before(std::string_view start, const std::string& line) {
    edit_slot([&](std::vector<std::string>& lines) { lines.insert(line_of(lines, start), line); });
  }
  /// Moves the lines from the one that begins with `first` up to the next header before the line that begins
  /// with `before`, or to the end.
  void move_lines(std::string_view first, std::string_view before) {
    edit_slot([&](std::vector<std::string>& lines) {
      const auto begin = line_of(lines, first);
      const auto end =
          std::find_if(begin, lines.end(), [](const std::string& line) { return line.starts_with('['); });
      // The lines are copied before the erase, which invalidates both iterators, and `before` is
      // looked up only after it for the same reason. The header above `first` stays behind, so a
      // caller who wants the moved lines to keep their section has to insert that header again.
      const std::vector<std::string> moved(begin, end);
      lines.erase(begin, end);
      const auto place = before.empty() ? lines.end() : line_of(lines, before);
      lines.insert(place, moved.begin(), moved.end());
    });
  }
};

TEST_F(saves, a_full_slot_reads_back_as_it_was_written) {
  global.items.wear(place::bag(3));
  global.items.move_to_quick_slot(place::bag(1), 3);
  global.items.put(10, 3, {sheet::ring5, 3});
  global.spells[6] = {9, 45, 3};
  global.skills[{2, 3}].prolevel = 2;
  global.skills.mark_learned({30, 4});
  global.chall[15] = chall_done;
  global.hp = 12.2;
  global.ex = 3e9;
  global.dunge = 25;
  // The chained assignment gives three separate keys the same value.
  global.kills[3] = global.killer = global.gold = 77;
  global.difficulty = hard;
  stage.saves.write_slot();

  // Reading must not write anything, so the storage's count of writes is compared around it.
  const int writes = files.writes;
  // The cast leaves only the part of `global` that a slot holds; the rest is not compared.
  EXPECT_EQ(stage.saves.read_slot(mag), static_cast<const hero_record&>(global));
  EXPECT_EQ(files.writes, writes);
  // '[' is 0x5B, so the first stored byte is 0x5B ^ 0x5A = 1.
  EXPECT_EQ(files.files[slot].front(), '[' ^ 0x5A);
  // Skill {2, 3} is stored under number 7: four places for the first column, then the third of the
  // second.
  EXPECT_EQ(text_of(slot).find("prokachka", "prolevel7"), 2);
  // The ring put at 10, 3 lands in bag cell 30, and its sheet is stored as a plain number.
  EXPECT_EQ(text_of(slot).find("inventory", "itmspr30"), 182);
}

TEST_F(saves, a_slot_holds_its_sections_and_the_dungeons_keys_in_the_order_of_writing) {
  stage.saves.write_slot();
  EXPECT_THAT(
      text_of(slot).section_names(),
      testing::ElementsAre("inventory", "spell", "prokachka", "inventory_set", "inventory_ekip",
                           "characteristics", "special", "challenge", "progress", "dungeon", "difficulty"));
  std::vector<std::string> dungeon_keys;
  // `edit_slot` serves only to look at the lines here; they go back unchanged. The loop relies on
  // [difficulty] following [dungeon], for it stops at the next header and not at the end of the
  // lines.
  edit_slot([&](std::vector<std::string>& lines) {
    for (auto line = std::next(line_of(lines, "[dungeon]")); !line->starts_with('['); ++line)
      dungeon_keys.push_back(line->substr(0, line->find('=')));
  });
  // Three dungeons, three kill counts and `dungeongame` make 7 keys, and the 15 quests bring them
  // to 22.
  ASSERT_EQ(dungeon_keys.size(), 22U);
  EXPECT_THAT(std::vector(dungeon_keys.begin(), dungeon_keys.begin() + 8),
              testing::ElementsAre("dungeon1", "dungeon2", "dungeon3", "d1kill", "d2kill", "d3kill",
                                   "dungeongame", "quest1"));
  EXPECT_EQ(dungeon_keys.back(), "quest15");
}

TEST_F(saves, a_slot_holds_only_a_living_hero_with_his_base_values) {
  // The body brings 9 health and 2.5 AT and the next line changes agility for now, yet the slot
  // must hold 50, 4 and 4.
  global.take_body({.hp = 9, .maxhp = 9, .at = 2.5, .df = 2.5});
  global.change_for_now(characteristic::agility, 50);
  stage.saves.write_slot();
  const hero_record saved = stage.saves.read_slot(mag).value();
  EXPECT_EQ(std::tie(saved.hp, saved.at, saved.ag), std::tuple(50, 4, 4));

  // Starts from empty storage, so that any write by a dead hero or one without a class would show.
  files.files.clear();
  global.leave_body();
  global.hp = 0;
  stage.saves.write_slot();
  // He lives again, so the missing class is the only reason left to refuse the second write.
  global.hp = 1;
  global.char_ = no_class;
  stage.saves.write_slot();
  EXPECT_THAT(files.files, testing::IsEmpty());
}

TEST_F(saves, a_write_that_fails_keeps_the_old_files_and_play_goes_on) {
  stage.saves.write_slot();
  stage.saves.write_progress(progress_part::descent);
  stage.saves.write_settings();
  const auto before = files.files;

  files.full = true;
  // With these values changed, a write that got through would make the files differ from `before`.
  global.gold = global.killer = 500;
  // Entering the maze room saves the slot by itself, so this is the failing write that play has to
  // outlast.
  stage.enter(scene::mazeroom);
  stage.saves.write_progress(progress_part::descent);
  stage.saves.write_settings();
  wait(2);
  EXPECT_EQ(files.files, before);
  EXPECT_EQ(stage.current_scene(), scene::mazeroom);
  EXPECT_EQ(global.gold, 500);
}

TEST_F(saves, a_damaged_slot_counts_as_absent_and_is_kept_aside) {
  global.items.wear(place::bag(3));  // A magic wand, which grants 1 AT.
  // Each entry damages a freshly written slot. The functions run only in the loop at the end, so
  // they capture the fixture and not a copy of the files.
  std::vector<std::pair<std::string, std::function<void()>>> damages{
      {"garbage", [&] { files.files[slot] = "\x01\x02garbage"; }},
      {"no health", [&] { alter(slot, "characteristics", "hp", 0); }},
      {"too deep", [&] { alter(slot, "progress", "dunge", 26); }},
      {"no such spell", [&] { alter(slot, "spell", "sp1", 11); }},
      {"half a kind", [&] { alter(slot, "prokachka", "protype120", 2.5); }},
      {"no such type", [&] { alter(slot, "inventory", "itmtype4", 9); }},
      {"no maximum health", [&] { remove_line("maxhp="); }},
      {"no count", [&] { remove_line("itmcol1="); }},
      {"no cost", [&] { remove_line("spcena1="); }},
      {"no dungeon section",
       [&] {
         edit_slot([](std::vector<std::string>& lines) {
           lines.erase(line_of(lines, "[dungeon]"), line_of(lines, "[difficulty]"));
         });
       }},
      {"a header removed", [&] { remove_line("[spell]"); }},
      {"a header added", [&] { insert_before("level=", "[challenge]"); }},
      {"a header repeated", [&] { insert_before("sp1=", "[inventory]"); }},
      {"a key twice", [&] { insert_before("hp=", "gold=900"); }},
      {"a key in another section", [&] { insert_before("dungeon1=", "killer=0"); }},
      {"negative gold", [&] { alter(slot, "characteristics", "gold", -1); }},
      {"a negative cost", [&] { alter(slot, "spell", "spcena1", -1); }},
      {"a negative maximum", [&] { alter(slot, "characteristics", "maxmana", -1); }},
      {"a ring of less than none",
       [&] {
         // Fills a whole cell, so that only the count is wrong. A ring is no pile: a count below
         // zero does not turn it into an empty place, as it does for a pile, but condemns the
         // slot.
         alter(slot, "inventory", "itm30", 0);
         alter(slot, "inventory", "itmtype30", item_ring);
         alter(slot, "inventory", "itmspr30", sheet::ring);
         alter(slot, "inventory", "itmcol30", -1);
       }},
      {"a spent level of a spell that is no resurrection", [&] { alter(slot, "spell", "spelllevel1", -2); }},
      {"sums without the worn item", [&] { alter(slot, "characteristics", "atk", 0); }},
      {"a bonus of nothing worn", [&] { alter(slot, "characteristics", "rep", 5); }},
      {"a power of nothing worn", [&] { alter(slot, "special", "spec2", spec_fire); }},
      {"no worn item", [&] { remove_line("invekip" + std::to_string(ekip_weapon) + "="); }},
      {"lines lost from the spells to the characteristics",
       [&] {
         // The cut begins within [spell] and takes [prokachka], [inventory_set] and
         // [inventory_ekip] with it, headers included.
         edit_slot([](std::vector<std::string>& lines) {
           lines.erase(line_of(lines, "spelllevel2="), line_of(lines, "[characteristics]"));
         });
       }},
      {"a key that older slots lack, in another section",
       [&] {
         // A missing `d3kill` alone would read as 0. Standing among the characteristics it must
         // count as damage and not as a key that an older slot lacks.
         remove_line("d3kill=");
         insert_before("gold=", "d3kill=0");
       }},
      {"the map's dungeon 0", [&] { alter(slot, "dungeon", "dungeongame", no_dungeon); }},
      {"a node that adds nothing", [&] { alter(slot, "prokachka", "pro5", 0); }},
      {"a node of kind 0", [&] { alter(slot, "prokachka", "protype5", 0); }},
      {"a cost that no spell has", [&] { alter(slot, "spell", "spcena1", 11); }},
      {"a cost at the old bound", [&] { alter(slot, "spell", "spcena1", 1e4); }},
  };
  for (const int cap : {0, 1, 2}) {
    // `cap` is captured by value, since the loop variable is gone by the time the function runs.
    damages.emplace_back("a node capped at " + std::to_string(cap),
                         [&, cap] { alter(slot, "prokachka", "prolevelmax5", cap); });
  }
  // The sums are not judged while the sheets await their repair, so only the power's own values stand guard.
  for (const int power : {5, 9, 16, 18, 19, 20, 21}) {
    damages.emplace_back("a power that no item has: " + std::to_string(power), [&, power] {
      // A sheet two too low is how older saves hold an item. It makes the slot await repair, which
      // lifts the check of the sums and leaves the power to be refused for its own value.
      alter(slot, "inventory_ekip", "invespr" + std::to_string(ekip_weapon), sheet::weapon - 2);
      alter(slot, "special", "spec" + std::to_string(ekip_weapon), power);
    });
  }
  // The flag turns over with each entry, so damaged slots are in turn overwritten and deleted.
  // Either would lose the old bytes if they were not set aside first.
  for (bool overwrite = false; const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    // Also removes the `.bad` file of the entry before, which could otherwise stand in for a
    // missing one.
    files.files.clear();
    stage.saves.write_slot();
    // Proves the slot good before the damage, so that the refusal below can come only from the
    // damage.
    ASSERT_TRUE(stage.saves.read_slot(mag));
    damage();
    // Taken before the read, so the file kept aside is compared with the bytes exactly as they
    // were damaged.
    const std::string damaged = files.files[slot];
    EXPECT_FALSE(stage.saves.read_slot(mag));
    (overwrite = !overwrite) ? stage.saves.write_slot() : stage.saves.delete_slot(mag);
    EXPECT_EQ(files.files[slot + ".bad"], damaged);
  }
}

TEST_F(saves, a_slot_from_before_a_later_key_reads_its_default_and_every_other_key_stays_required) {
  global.items.wear(place::bag(3));
  global.items.move_to_quick_slot(place::bag(1), 1);
  global.level = 9;
  // These values differ from the defaults in the table below, dungeon by dungeon, so a default
  // that was read cannot be mistaken for the value written.
  global.dungeon = {dungeon_done, dungeon_closed, dungeon_open};
  global.kills = {5, 6, 7};
  global.dungeongame = dark_forest;
  global.difficulty = hard;
  stage.saves.write_slot();
  const settings_text written = text_of(slot);
  // Names one line to take out of the slot and the value that must be read in its place.
  struct later_key {
    std::string_view section;
    std::string key;
    std::optional<double> fallback;  ///< None for a key that every slot holds.
  };
  const std::vector<later_key> keys{
      {"inventory", "itmspr2", 0},
      {"inventory_set", "invsetspr1", 0},
      {"inventory_ekip", "invespr" + std::to_string(ekip_weapon), 0},
      {"dungeon", "dungeon1", dungeon_closed},
      {"dungeon", "dungeon2", dungeon_open},
      {"dungeon", "dungeon3", dungeon_closed},
      {"dungeon", "d1kill", 0},
      {"dungeon", "d2kill", 0},
      {"dungeon", "d3kill", 0},
      {"dungeon", "dungeongame", no_run},
      {"difficulty", "dif", medium},
      {"characteristics", "maxhp", std::nullopt},
  };
  for (const auto& [section, key, fallback] : keys) {
    SCOPED_TRACE(key);
    files.files.clear();
    stage.saves.write_slot();
    // The `=` matters: without it, `itmspr2` would also fit `itmspr20`.
    remove_line(key + "=");
    const std::optional<hero_record> read = stage.saves.read_slot(mag);
    EXPECT_EQ(read.has_value(), fallback.has_value());
    // The required key ends here, its slot refused; only keys with a default go on to the
    // comparison.
    if (!read || !fallback) continue;
    // The hero read is written to a second storage and the texts are compared. With `d1kill`
    // removed, the expected text is the original with 5 replaced by 0, so a default that disturbed
    // any other key would show.
    memory_storage again;
    save_hero(again, *read);
    settings_text expected = written;
    expected.set(section, key, *fallback);
    EXPECT_EQ(settings_text(saved_files::crypt(again.files[slot])).text(), expected.text());
    EXPECT_EQ(read->level, 9);
  }
}

TEST_F(saves, a_slot_whose_sections_stand_as_in_its_table_loads_as_it_was) {
  global.items.wear(place::bag(3));
  stage.saves.write_slot();
  const hero_record written = stage.saves.read_slot(mag).value();
  // The second half of the characteristics after the challenges, the quests last, and a line said twice.
  move_lines("gold=", "[progress]");
  // The moved lines now stand at the end of [challenge]; the repeated header gives them back to
  // their own section. A repeated header is thus no damage in itself, as long as the keys under it
  // belong there.
  insert_before("gold=", "[characteristics]");
  // An empty `before` puts the quests behind [difficulty], the last section, so they need their
  // own header again too.
  move_lines("quest1=", "");
  insert_before("quest1=", "[dungeon]");
  // The second line repeats the value already stored, so the two do not contradict each other.
  insert_before("itm2=", "itm1=" + std::to_string(written.items[place::bag(1)].frame));
  long headers = 0;
  edit_slot([&](std::vector<std::string>& lines) {
    headers = std::ranges::count(lines, "[characteristics]") + std::ranges::count(lines, "[dungeon]");
  });
  // Two headers of each kind show that both sections were really split before the slot is read.
  ASSERT_EQ(headers, 4);
  EXPECT_EQ(stage.saves.read_slot(mag), written);
  EXPECT_FALSE(files.files.contains(slot + ".bad"));
}

TEST_F(saves, a_pile_of_nothing_reads_as_an_empty_place_and_the_slot_loads) {
  global.items.move_to_quick_slot(place::bag(2), 1);
  stage.saves.write_slot();
  // Three counts, two outcomes: 0 in the bag and -4 in the quick slot empty their places, while
  // the weapon in cell 3 keeps its place with a count of 0.
  alter(slot, "inventory", "itmcol1", 0);
  alter(slot, "inventory_set", "invsetcol1", -4);
  alter(slot, "inventory", "itmcol3", 0);
  const hero_record hero = stage.saves.read_slot(mag).value();
  EXPECT_TRUE(hero.items[place::bag(1)].empty());
  EXPECT_TRUE(hero.items[place::quick(1)].empty());
  EXPECT_EQ(hero.items[place::bag(3)], (item_stack{item_weapon, sheet::weapon, 11, 0})) << "no pile";
  // Writing again would set a damaged slot aside, so the absence of a `.bad` file shows that this
  // one counted as whole.
  stage.saves.write_slot();
  EXPECT_FALSE(files.files.contains(slot + ".bad"));
}

TEST_F(saves, a_whole_slot_with_unfit_sheets_loads_and_its_sums_stand_after_the_repair) {
  stage.saves.write_slot();
  // Reading takes the unfit sheet as it stands and does not mend it; that is left to `repair`.
  alter(slot, "inventory", "itmspr3", 155);
  const hero_record hero = stage.saves.read_slot(mag).value();
  EXPECT_EQ(hero.items[place::bag(3)].sheet, 155);
  EXPECT_EQ(hero.items[place::bag(3)].type, item_weapon);

  // An older save: every item's sheet lies two too low, and the sums hold what the worn wand grants.
  const item_bonus bare = global.items.sums;
  global.items.wear(place::bag(3));
  const item_bonus worn = global.items.sums;
  stage.saves.write_slot();
  settings_text text = text_of(slot);
  const auto lower = [&](std::string_view section, std::string_view key, int places) {
    for (int n = 1; n <= places; ++n) {
      const std::string name = std::string(key) + std::to_string(n);
      const double sheet = text.get(section, name, 0);
      // A sheet of 0 is left alone, since it stands for no item and would turn negative.
      if (sheet > 0) text.set(section, name, sheet - 2);
    }
  };
  lower("inventory", "itmspr", bag_cells);
  lower("inventory_set", "invsetspr", quick_slots);
  lower("inventory_ekip", "invespr", ekip_slots);
  files.files[slot] = saved_files::crypt(text.text());
  hero_record older = stage.saves.read_slot(mag).value();
  EXPECT_EQ(older.items.sums, worn);
  // The order matters: the repair lifts the wand's sheet from `sheet::weapon - 2` back to
  // `sheet::weapon`, and only then can taking it off subtract exactly what the sums hold for it.
  older.items.repair();
  EXPECT_EQ(older.items.worn(ekip_weapon).sheet, sheet::weapon);
  older.items.move_to_bag(place::ekip(ekip_weapon));
  EXPECT_EQ(older.items.sums, bare) << "taken off, the wand takes back what it gave";
  EXPECT_FALSE(files.files.contains(slot + ".bad"));
}

/// Whatever he holds at the moment, a hero written aside reads back as he would be saved.
void expect_read_back_as_written(const global_controll& now) {
  // A dead hero is not written, so there would be no slot to read back.
  if (now.hp <= 0) return;
  memory_storage aside;
  // Works on a copy and in a storage of its own, so checking in the middle of a run changes
  // neither the game nor its files.
  global_controll holder = now;
  saved_files copy{aside, holder};
  copy.write_slot();
  hero_record expected = now;
  // A slot holds the base values, so the expected hero has to drop a body taken for a challenge
  // before he is compared.
  expected.leave_body();
  expected.key = 0;  // The keys belong to the level.
  EXPECT_EQ(copy.read_slot(now.char_), expected) << "in challenge " << now.challengeselect;
}

/// A strong hero of each class, played by the bot through a dungeon on Easy, so that his slot stays.
class every_slot : public testing::TestWithParam<hero_class> {};

TEST_P(every_slot, the_game_writes_reads_back_as_it_was_at_every_depth_in_a_challenge_and_after_it) {
  const hero_class of = GetParam();
  const std::string name = saved_files::slot_name(of);
  memory_storage files;
  save_hero(files, strong_hero(of, 1));
  const bot_orders orders{.of = of,
                          .dungeon = static_cast<dungeon_number>(of % dungeon_count + 1),
                          .difficulty = easy,
                          .seed = static_cast<std::uint64_t>(of),
                          .strong = true};

  std::set<int> depths;
  bool was_in_challenge = false;
  int challenge_frames = 0;
  int challenges_left = 0;
  std::string last_written;
  // The function watches the run from outside: it notices a save by the changed file, checks it,
  // and then looks at the hero himself during and just after a challenge. It returns true only
  // when a slot cannot be read.
  const run_report report = playthrough(files, orders).play([&](game_world& stage) {
    if (files.files[name] != last_written) {
      last_written = files.files[name];
      const std::optional<hero_record> loaded = stage.saves.read_slot(of);
      EXPECT_TRUE(loaded) << "at depth " << stage.global.dunge;
      if (!loaded) return true;
      depths.insert(loaded->dunge);
      memory_storage again;
      // Writing the loaded hero again must give the same bytes, which also catches a value that
      // changes on the way without making the slot unreadable.
      save_hero(again, *loaded);
      EXPECT_EQ(again.files[name], last_written);
    }
    const bool in_challenge = stage.in_scene(scene::challenge);
    // `exchange` stores the new state and returns the old one, so this holds for the single call
    // in which a challenge has just been left.
    const bool just_after = std::exchange(was_in_challenge, in_challenge) && !in_challenge;
    // The count grows only inside a challenge, because `&&` skips the increment elsewhere. One
    // call in every `frames_per_second` is checked there, and the first one after leaving is
    // checked as well.
    if ((in_challenge && ++challenge_frames % frames_per_second == 0) || just_after) {
      challenges_left += just_after ? 1 : 0;
      expect_read_back_as_written(stage.global);
    }
    return false;
  });
  EXPECT_EQ(report.end, outcome::won) << report.trouble;
  // Each level must have left a slot with its own depth; a level that saved nothing would leave
  // the set too small.
  EXPECT_EQ(depths.size(), static_cast<std::size_t>(levels_per_dungeon));
  // These two counts make sure that the checks around challenges had something to check.
  EXPECT_GT(challenge_frames, 0);
  EXPECT_GT(challenges_left, 0);
}

INSTANTIATE_TEST_SUITE_P(every_class, every_slot,
                         testing::Values(vor, mag, voin, paladin, necromant, demonessa));

TEST_F(saves, senseless_options_and_progress_read_as_their_defaults) {
  // Two of the three options make no sense and fall back to English and to sound on, while the
  // valid `mus=1` next to them still turns the music off.
  files.files["options.ini"] = "[language]\nlang=7\n[music]\nmus=1\n[sound]\nsnd=nan\n";
  alter(progress, "dungeon", "dungeon2", 3);
  alter(progress, "death", "col", 4);
  // The new controller has to take its options and progress from the altered files.
  stage.replace_controller();
  EXPECT_EQ(std::tie(global.lang, global.music_off, global.sound_off), std::tuple(english, true, false));
  EXPECT_EQ(global.dungeon[2], dungeon_open);
  EXPECT_EQ(global.death, 4);

  const std::string damaged = files.files[progress];
  stage.saves.write_progress(progress_part::purchases);
  // The second write must not set the file aside again, or the mended one would replace the
  // damaged bytes under `.bad`.
  stage.saves.write_progress(progress_part::deaths);
  EXPECT_EQ(files.files[progress + ".bad"], damaged);
}

TEST_F(saves, a_write_touches_only_its_own_keys_and_never_lowers_shared_progress) {
  global.dungeon[1] = dungeon_done;
  global.killer = global.kills[2] = 300;
  stage.saves.write_progress(progress_part::descent);
  // The descent part leaves the kills of a dungeon out; they reach the file only with the
  // completion part below.
  EXPECT_EQ(text_of(progress).find("kill", "d2kill"), std::nullopt);
  stage.saves.write_progress(progress_part::completion);

  // Blanks the exploits in memory, so the next two writes offer lower values than the file holds.
  static_cast<exploits&>(global) = {};
  stage.saves.write_progress(progress_part::descent);
  stage.saves.write_progress(progress_part::completion);
  // Reads the progress back from the file; the blanked values in memory could not give 300.
  stage.replace_controller();
  EXPECT_EQ(std::tie(global.dungeon[1], global.killer, global.kills[2]), std::tuple(dungeon_done, 300, 300));
}

}  // namespace
}  // namespace mirefall
