#include "core/saved_files.h"

#include "platform/settings_text.h"
#include "support/fixture.h"

namespace mirefall {
namespace {

class saves : public game_test {
 protected:
  const std::string slot = "save_slot2.svd";
  const std::string progress = "progress.vqr";

  saves() { new_hero(mag); }

  settings_text text_of(const std::string& name) {
    return settings_text(saved_files::crypt(files.files[name]));
  }

  void alter(const std::string& name, std::string_view section, std::string_view key, double value) {
    settings_text text = text_of(name);
    text.set(section, key, value);
    files.files[name] = saved_files::crypt(text.text());
  }
};

TEST_F(saves, a_full_slot_reads_back_as_it_was_written) {
  global.items.wear(place::bag(3));
  global.items.move_to_quick_slot(place::bag(1), 3);
  global.items.put(10, 3, {sheet::ring5, 3});
  global.spells[6] = {9, 45, -2};
  global.skills[{2, 3}].prolevel = 2;
  global.skills.mark_learned({30, 4});
  global.chall[15] = chall_done;
  global.hp = 12.2;
  global.ex = 3e9;
  global.dunge = 25;
  global.kills[3] = global.killer = global.gold = 77;
  global.difficulty = hard;
  stage.saves.write_slot();

  const int writes = files.writes;
  EXPECT_EQ(stage.saves.read_slot(mag), static_cast<const hero_record&>(global));
  EXPECT_EQ(files.writes, writes);
  EXPECT_EQ(files.files[slot].front(), '[' ^ 0x5A);
  EXPECT_EQ(text_of(slot).find("prokachka", "prolevel7"), 2);
  EXPECT_EQ(text_of(slot).find("inventory", "itmspr30"), 182);
}

TEST_F(saves, a_slot_holds_only_a_living_hero_with_his_base_values) {
  global.take_body({.hp = 9, .maxhp = 9, .at = 2.5, .df = 2.5});
  global.change_for_now(characteristic::agility, 50);
  stage.saves.write_slot();
  const hero_record saved = stage.saves.read_slot(mag).value();
  EXPECT_EQ(std::tie(saved.hp, saved.at, saved.ag), std::tuple(50, 4, 4));

  files.files.clear();
  global.leave_body();
  global.hp = 0;
  stage.saves.write_slot();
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
  global.gold = global.killer = 500;
  stage.enter(scene::mazeroom);
  stage.saves.write_progress(progress_part::descent);
  stage.saves.write_settings();
  wait(2);
  EXPECT_EQ(files.files, before);
  EXPECT_EQ(stage.current_scene(), scene::mazeroom);
  EXPECT_EQ(global.gold, 500);
}

TEST_F(saves, a_damaged_slot_counts_as_absent_and_is_kept_aside) {
  const std::vector<std::function<void()>> damages{
      [&] { files.files[slot] = "\x01\x02garbage"; },       [&] { alter(slot, "characteristics", "hp", 0); },
      [&] { alter(slot, "progress", "dunge", 26); },        [&] { alter(slot, "spell", "sp1", 11); },
      [&] { alter(slot, "prokachka", "protype120", 2.5); }, [&] { alter(slot, "inventory", "itmtype4", 9); },
  };
  for (bool overwrite = false; const auto& damage : damages) {
    files.files.clear();
    stage.saves.write_slot();
    damage();
    const std::string damaged = files.files[slot];
    EXPECT_FALSE(stage.saves.read_slot(mag));
    (overwrite = !overwrite) ? stage.saves.write_slot() : stage.saves.delete_slot(mag);
    EXPECT_EQ(files.files[slot + ".bad"], damaged);
  }
}

TEST_F(saves, a_slot_with_missing_keys_or_an_unfit_sheet_loads) {
  files.files[slot] =
      saved_files::crypt("[characteristics]\nhp=5\n[inventory]\nitm1=0\nitmtype1=2\nitmspr1=155\n");
  const hero_record hero = stage.saves.read_slot(mag).value();
  EXPECT_EQ(hero.exup, 50);
  EXPECT_EQ(hero.items[place::bag(1)].sheet, 155);
  EXPECT_THAT(hero.dungeon.elements, testing::ElementsAre(dungeon_closed, dungeon_open, dungeon_closed));
  EXPECT_EQ(hero.spells[6].spell, 0);
}

TEST_F(saves, senseless_options_and_progress_read_as_their_defaults) {
  files.files["options.ini"] = "[language]\nlang=7\n[music]\nmus=1\n[sound]\nsnd=nan\n";
  alter(progress, "dungeon", "dungeon2", 3);
  alter(progress, "death", "col", 4);
  stage.replace_controller();
  EXPECT_EQ(std::tie(global.lang, global.music_off, global.sound_off), std::tuple(english, true, false));
  EXPECT_EQ(global.dungeon[2], dungeon_open);
  EXPECT_EQ(global.death, 4);

  const std::string damaged = files.files[progress];
  stage.saves.write_progress(progress_part::purchases);
  stage.saves.write_progress(progress_part::deaths);
  EXPECT_EQ(files.files[progress + ".bad"], damaged);
}

TEST_F(saves, a_write_touches_only_its_own_keys_and_never_lowers_shared_progress) {
  global.dungeon[1] = dungeon_done;
  global.killer = global.kills[2] = 300;
  stage.saves.write_progress(progress_part::descent);
  EXPECT_EQ(text_of(progress).find("kill", "d2kill"), std::nullopt);
  stage.saves.write_progress(progress_part::completion);

  static_cast<exploits&>(global) = {};
  stage.saves.write_progress(progress_part::descent);
  stage.saves.write_progress(progress_part::completion);
  stage.replace_controller();
  EXPECT_EQ(std::tie(global.dungeon[1], global.killer, global.kills[2]), std::tuple(dungeon_done, 300, 300));
}

}  // namespace
}  // namespace mirefall
