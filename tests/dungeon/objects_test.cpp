/*
 * Checks the things that stand on a level's tiles and answer a tap or a step, from chests and
 * barrels to chalices, obelisks, totems, sockets, lost ones and traps. Each test draws a small map
 * in letters, uses an object and then reads the stage, the minimap and the global state. A tap
 * from afar arms an object and walks the hero up to it, while one from beside acts at once. Random
 * rolls are pinned by their range and the wanted result, so the order of the calls to force and of
 * the use matters. Traps get a fixture of their own that measures the health a step costs.
 */
#include "catalogue/catalogue.h"
#include "dungeon/bochka.h"
#include "dungeon/chasha.h"
#include "dungeon/item_find.h"
#include "dungeon/lovushka.h"
#include "dungeon/obelisk.h"
#include "dungeon/obelisk_quest.h"
#include "dungeon/sunduk.h"
#include "dungeon/totem.h"
#include "dungeon/zabluda.h"
#include "hero/effect_bolvan.h"
#include "hero/hud.h"
#include "hero/status.h"
#include "support/level_fixture.h"

namespace mirefall {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class objects : public level_test {
 protected:
  // Writes the skill straight into the second slot, in place of whatever was there.
  void learn(spell_id spell) { global.spells[2].spell = number_of(spell); }

  // Sees the popups that are still on the stage, in the stage's order. One that has gone is not
  // listed.
  std::vector<std::string> floating_texts() {
    std::vector<std::string> words;
    for (const text_up_popup& popup : stage.all<text_up_popup>()) words.push_back(popup.text());
    return words;
  }

  /// Taps it, and waits until the hero is at rest and takes taps again.
  void visit(const entity& object) {
    tap(object);
    wait_until([&] { return !hero().following() && !hero().press && !ctrl().pth; });
  }
};

TEST_F(objects, a_tap_from_afar_walks_up_to_a_chest_and_opens_it) {
  level({"@.c"});
  const int gold = global.gold;
  force_highest();
  tap_tile(2, 0);
  EXPECT_EQ(the<sunduk>().frame, chest_closed);
  wait_until([&] { return the<sunduk>().frame == chest_open; });
  // The minimap keeps showing the chest while it fades. The tile turns into path, and can be
  // walked on, once it has gone.
  EXPECT_EQ(ctrl().dmap[centre(2, 0)], dmap_sunduk);

  // Long enough for the chest to fade, in 20 frames, and for its coin to pay, in 51.
  wait(60);
  EXPECT_EQ(hero().pos, centre(1, 0));
  EXPECT_EQ(global.gold, gold + 1);
  EXPECT_TRUE(ctrl().free_tile(centre(2, 0)));
  EXPECT_EQ(ctrl().dmap[centre(2, 0)], dmap_path);
}

TEST_F(objects, any_other_press_disarms) {
  level({"@.c"});
  tap_tile(2, 0);
  EXPECT_TRUE(the<sunduk>().activ);
  // A tap above the map's single row does not stop the walk, but it clears what the chest was
  // armed with. He arrives beside it and leaves it closed.
  tap_tile(0, -1);
  wait(60);
  EXPECT_EQ(hero().pos, centre(1, 0));
  EXPECT_EQ(the<sunduk>().frame, chest_closed);
}

TEST_F(objects, a_tap_from_beside_opens_at_once_and_no_tap_walks_for_ten_frames) {
  level({".@c"});
  tap_tile(2, 0);
  EXPECT_EQ(the<sunduk>().frame, chest_open);
  tap_tile(0, 0);
  // The tap on tile 0, 0 came too soon after the use. It is dropped, not kept for later, as he has
  // still not moved when these frames are over.
  wait(7);
  EXPECT_EQ(hero().pos, centre(1, 0));
  tap_tile(0, 0);
  EXPECT_TRUE(hero().following());
  EXPECT_EQ(stage.count<item_find>(), 1);
}

TEST_F(objects, an_opened_chest_fades_away_in_twenty_frames) {
  level({".@c"});
  press(in_view(the<sunduk>()));
  ASSERT_EQ(the<sunduk>().frame, chest_open);
  // The 1 is the frame that the press itself has already run.
  EXPECT_EQ(1 + wait_until([&] { return !stage.exists<sunduk>(); }), 20);
  release();
}

TEST_F(objects, a_borrowed_body_uses_nothing_but_a_totem) {
  level({"#c#.", "b.o@", "#T#."});
  // The skeleton stands in the middle of all four objects, so each is within its reach. Just the
  // totem goes, and the chest, the barrel and the obelisk stay.
  hero().summon(body_skeleton, centre(1, 1));
  wait(1);
  for (dungeon_object& object : stage.all<dungeon_object>()) visit(object);
  wait(20);
  EXPECT_FALSE(stage.exists<totem>());
  EXPECT_EQ(stage.count<dungeon_object>(), 3);
}

TEST_F(objects, each_seer_has_his_own_kinds_on_the_minimap_from_afar) {
  const auto seen_by = [&](hero_class seer, spell_id skill) {
    new_hero(seer);
    learn(skill);
    // Pins the kind of the chalice to health, so that the code expected of the paladin is certain.
    force(chasha_hp, chasha_mana, chasha_hp);
    level({"@......cboHut"});
    wait(1);
    std::vector<dmap_code> codes;
    // Columns 7 to 12 hold chest, barrel, obelisk, hatch, chalice and trap, in that order. Codes
    // up to dmap_path are skipped, as they show no object.
    for (int column = 7; column <= 12; ++column) {
      if (const dmap_code code = ctrl().dmap[centre(column, 0)]; code > dmap_path) codes.push_back(code);
    }
    return codes;
  };
  // The barrel shares the chest's code, which is why that code comes twice. The trap shows up for
  // none of the three heroes.
  EXPECT_THAT(seen_by(vor, vor_seeing_eye), ElementsAre(dmap_sunduk, dmap_sunduk, dmap_obelisk, dmap_luck));
  EXPECT_THAT(seen_by(paladin, paladin_detect_evil), ElementsAre(dmap_chasha_hp));
  EXPECT_THAT(seen_by(mag, mag_elemental_shield), IsEmpty());
}

TEST_F(objects, a_locked_chest_refuses_once_a_tap_and_gives_equipment_for_one_key) {
  level({"@K"});
  visit(the<sunduk2>());
  // One visit gives one refusal, even if the hero stays beside the chest.
  EXPECT_THAT(floating_texts(), ElementsAre("CLOSED"));

  global.key = 2;
  tap(the<sunduk2>());
  EXPECT_EQ(global.key, 1);
  // Equipment is recognised by having a slot to be worn in. A potion or a material would give
  // ekip_none.
  EXPECT_NE(slot_for(type_of(the<bag_find>().item().sheet)), ekip_none);
}

TEST_F(objects, the_first_tap_on_a_locked_chest_brings_the_guide_instead) {
  level({"@K"});
  // With its page not yet shown, the first tap goes to the guide, and the key is not spent.
  global.guid[chain_locked_chest] = false;
  global.key = 1;
  tap(the<sunduk2>());
  EXPECT_TRUE(stage.is_open(panel::guide));
  EXPECT_EQ(global.key, 1);
}

TEST_F(objects, a_prize_chest_pays_as_it_appears_and_gives_a_potion_at_each_of_three_openings) {
  new_hero(voin);
  const int gold = global.gold;
  level({"@P"}, challenge_rat_hunt);
  // The gold is paid when the level is built, before the chest has been touched.
  EXPECT_EQ(global.gold, gold + 20);

  for (const item_id potion : {zeliy_hp_big, zeliy_mana_big, zeliy_hp_big}) {
    tap(the<sunduk_prize>());
    // A second tap right after the first must not open the chest again, so one potion lies there
    // and not two.
    tap(the<sunduk_prize>());
    EXPECT_EQ(stage.count<bag_find>(), 1);
    EXPECT_EQ(the<bag_find>().item(), potion);
    // Outlasts the 39 frames in which the potion is taken, after which the chest can be opened
    // again.
    wait(45);
  }
  EXPECT_FALSE(stage.exists<sunduk_prize>());
}

TEST_F(objects, each_challenges_prize_chest_pays_its_own_and_gives_its_three_potions) {
  // One row for each challenge in the order of their numbers, so challenge 1 is row 0: 20 gold, no
  // point, not locked, and the frames 0, 1 and 0 of sheet 154. The two locked chests pay nothing
  // when they appear.
  const struct {
    int gold, point;
    bool locked;
    int sheet;
    std::array<int, 3> potions;
  } prizes[] = {
      {20, 0, false, 154, {0, 1, 0}},   {30, 0, false, 155, {1, 3, 11}},  {0, 0, true, 155, {5, 9, 9}},
      {0, 1, false, 155, {15, 15, 17}}, {0, 1, false, 155, {19, 21, 23}}, {0, 0, true, 154, {0, 1, 0}},
      {30, 0, false, 155, {1, 3, 9}},   {0, 1, false, 155, {7, 7, 21}},   {30, 0, false, 155, {15, 15, 19}},
      {0, 1, false, 155, {19, 21, 23}}, {20, 0, false, 154, {0, 1, 2}},   {20, 0, false, 155, {1, 3, 5}},
      {30, 0, false, 155, {7, 17, 7}},  {0, 1, false, 155, {9, 11, 13}},  {0, 1, false, 155, {19, 21, 23}},
  };
  for (int challenge = 1; challenge <= 15; ++challenge) {
    SCOPED_TRACE(challenge);
    const auto& expected = prizes[challenge - 1];
    new_hero(voin);
    // Read just before the level is built, as the chest pays while it is being placed.
    const int gold = global.gold;
    const int points = global.point;
    level({"@P"}, static_cast<challenge_id>(challenge));
    EXPECT_EQ(global.gold - gold, expected.gold);
    EXPECT_EQ(global.point - points, expected.point);
    EXPECT_EQ(the<sunduk_prize>().frame, expected.locked ? chest_locked : chest_closed);
    if (expected.locked) {
      global.key = 3;
      // This tap only spends the three keys. The three openings of the loop still lie ahead.
      tap(the<sunduk_prize>());
    }
    for (const int potion : expected.potions) {
      tap(the<sunduk_prize>());
      ASSERT_EQ(stage.count<bag_find>(), 1);
      EXPECT_EQ(the<bag_find>().item(), (item_id{static_cast<sheet::item_sheet>(expected.sheet), potion}));
      wait(45);
    }
    EXPECT_FALSE(stage.exists<sunduk_prize>());
  }
}

TEST_F(objects, a_locked_prize_takes_three_keys_and_wins_the_challenge) {
  level({"@P"}, challenge_gardener);
  global.key = 2;
  visit(the<sunduk_prize>());
  // Two keys are refused just as none would be.
  EXPECT_THAT(floating_texts(), ElementsAre("CLOSED"));

  global.key = 3;
  visit(the<sunduk_prize>());
  EXPECT_EQ(global.key, 0);
  EXPECT_EQ(global.chall[challenge_gardener], chall_done);
  // Unlocking wins the challenge but does not open the chest: it is now an ordinary closed one.
  EXPECT_EQ(the<sunduk_prize>().frame, chest_closed);
}

TEST_F(objects, a_kill_in_the_frame_of_the_unlocking_does_not_hide_the_victory) {
  level({"@.P"}, challenge_gardener);
  global.key = 3;
  tap_tile(2, 0);
  wait_until([&] { return global.key == 0; });
  // Stands for a kill that falls into the very frame in which the keys were spent. The victory
  // must still be seen in the next one.
  --ctrl().enemycol;
  wait(1);
  EXPECT_EQ(global.chall[challenge_gardener], chall_done);
}

TEST_F(objects, what_a_container_leaves_depends_on_where_it_stands) {
  const struct {
    std::string_view drawing;
    challenge_id challenge;
    std::string_view left;
  } cases[] = {
      {"@b", no_challenge, "craft_find"},
      {"@b", challenge_gardener, "key_find"},
      {"@b", challenge_dead_treasures, "treasure"},
      {"@q", challenge_dead_treasures, "enemy1"},
      {"@c", challenge_treasure_search, "treasure"},
      {"@C", challenge_elemental_stones, "kristall"},
      {"@c", challenge_elemental_stones, ""},
  };
  // Pins the rolls from 0 to 1, so that chance does not decide what is left.
  force(0, 1, 1);
  for (const auto& c : cases) {
    level({c.drawing}, c.challenge);
    tap_tile(1, 0);
    wait_until([&] { return !stage.exists<dungeon_object>(); });
    std::string left;
    // Joins the names of all pickups and monsters, so a second find would spoil the match, and an
    // empty string means that nothing was left.
    for (const item_find& pickup : stage.all<item_find>()) left += pickup.kind();
    for (const enemy& foe : stage.all<enemy>()) left += foe.kind();
    EXPECT_EQ(left, c.left) << c.drawing << " in challenge " << c.challenge;
  }
}

TEST_F(objects, in_the_forest_a_barrel_is_a_bush) {
  new_hero(voin);
  // Set before the level is built, because the barrel takes its look from the dungeon when it is
  // placed.
  global.dungeongame = dark_forest;
  level({"@b"});
  EXPECT_EQ(the<bochka>().frame, barrel_bush);
  tap_tile(1, 0);
  wait(10);
  EXPECT_THAT(heard, Contains("kust"));
  EXPECT_EQ(drawn(sprite::bochka_oskolki).size(), 6U);
}

TEST_F(objects, a_chalice_fills_and_counts_once_however_it_is_reached) {
  // One chalice stands beside the hero and the other must be walked to, so both ways of reaching
  // one are tried.
  level({"u@.u"}, challenge_immortality);
  int used = 0;
  for (chasha& chalice : stage.all<chasha>()) {
    global.hp = 1;
    visit(chalice);
    EXPECT_EQ(global.hp, global.maxhp);

    // Hurt again, he gets nothing from the same chalice. The counter also goes up once for each
    // chalice, to 1 and then 2, not once for each visit.
    global.hp = 1;
    visit(chalice);
    EXPECT_EQ(global.hp, 1);
    EXPECT_EQ(ctrl().chasha, ++used);
    EXPECT_EQ(ctrl().dmap[chalice.pos], dmap_chasha_empty);
  }
}

TEST_F(objects, a_mana_chalice_leaves_health_alone) {
  level({"@u"});
  // The kind is set after the level is built, over the one that was placed.
  the<chasha>().frame = chasha_mana;
  global.hp = global.mana = 1;
  tap_tile(1, 0);
  EXPECT_EQ(global.mana, global.maxmana);
  EXPECT_EQ(global.hp, 1);
}

TEST_F(objects, an_obelisk_raises_a_characteristic_once_and_does_not_heal) {
  level({"@.o"});
  the<obelisk>().frame = static_cast<int>(characteristic::energy);
  const hero_state before = global;
  tap_tile(2, 0);
  wait_until([&] { return !the<obelisk>().usable(); });
  EXPECT_THAT(floating_texts(), ElementsAre("EN +1"));
  // A second visit while the obelisk is fading must add nothing, hence the check for exactly one
  // point more.
  visit(the<obelisk>());
  wait_until([&] { return !stage.exists<obelisk>(); }, 21);
  EXPECT_EQ(global.en, before.en + 1);
  // One point of energy raises the maximum by 10, while the present health stays as it was.
  EXPECT_EQ(global.maxhp, before.maxhp + 10);
  EXPECT_EQ(global.hp, before.hp);
}

TEST_F(objects, each_obelisk_raises_its_own_characteristic_and_names_it_in_both_languages) {
  // Looked up by the obelisk's frame and then by language, English first. The rows must keep the
  // order of all_characteristics.
  const std::array<std::array<std::string_view, 2>, 6> texts{{
      {"ST +1", "СЛ +1"},
      {"DR +1", "СТ +1"},
      {"EN +1", "ЭН +1"},
      {"IN +1", "ИН +1"},
      {"AG +1", "ЛВ +1"},
      {"RS +1", "СП +1"},
  }};
  for (int frame = 0; frame < 6; ++frame) {
    for (const language lang : {english, russian}) {
      SCOPED_TRACE(testing::Message() << "frame " << frame << ", language " << lang);
      new_hero(paladin);
      global.lang = lang;
      level({"@o"});
      the<obelisk>().frame = frame;
      const hero_state before = global;
      tap_tile(1, 0);
      EXPECT_THAT(floating_texts(), ElementsAre(texts.at(frame).at(lang)));
      for (const characteristic which : all_characteristics) {
        // The one that belongs to the frame goes up by 1, and the other five must stay the same.
        EXPECT_EQ(global.total(which) - before.total(which), which == all_characteristics.at(frame) ? 1 : 0);
      }
      // Frame 2 is energy, which adds 10 to the greatest health. Frame 3 is intellect, which adds
      // 10 to the greatest mana.
      EXPECT_EQ(global.maxhp - before.maxhp, frame == 2 ? 10 : 0);
      EXPECT_EQ(global.maxmana - before.maxmana, frame == 3 ? 10 : 0);
      EXPECT_EQ(global.hp, before.hp);
      EXPECT_EQ(global.mana, before.mana);
    }
  }
}

TEST_F(objects, an_offering_may_double_an_obelisk) {
  new_hero(demonessa);
  learn(demonessa_offering);
  level({"@o"});
  the<obelisk>().frame = static_cast<int>(characteristic::agility);
  const double agility = global.ag;
  // With this roll the skill gives a second point, so agility ends 2 higher.
  force(0, 1, 1);
  tap_tile(1, 0);
  EXPECT_EQ(global.ag, agility + 2);
}

TEST_F(objects, a_totem_doubles_those_in_reach_and_leaves_them_four_thirds) {
  // The first monster is two tiles from the totem with a wall between, which does not shield it.
  // The second is five rows below and out of reach.
  level({"m#T@.", "#####", "#####", "#####", "#####", "##m##"});
  the<totem>().frame = totem_at;
  monster(0).at = monster(1).at = 30;
  wait(5);
  EXPECT_EQ(monster(0).at, 60);
  EXPECT_EQ(monster(1).at, 30);

  tap(the<totem>());
  EXPECT_EQ(wait_until([&] { return !stage.exists<totem>(); }), 14);
  wait(1);
  // The value does not fall back to 30: it keeps four thirds of it, 30 * 4 / 3 = 40.
  EXPECT_EQ(monster(0).at, 40);
}

TEST_F(objects, each_totem_doubles_its_value_on_monsters_and_bosses_and_leaves_four_thirds) {
  const struct {
    totem_kind kind;
    // A pointer to the member lets one loop body check health, attack and defence alike.
    int enemy_values::*value;
    enemy_status code;
    std::string_view icon;
  } kinds[] = {{totem_hp, &enemy_values::hp, e_health, "effect_health_hero"},
               {totem_at, &enemy_values::at, e_attack, "effect_attack_hero"},
               {totem_df, &enemy_values::df, e_defenc, "effect_defenc_hero"}};
  const auto icons = [&](std::string_view kind) {
    return std::ranges::count(stage.all<entity>(), kind, &entity::kind);
  };
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.icon);
    level({"m.@T.B"});
    the<totem>().frame = k.kind;
    // Four statuses leave the boss no free slot. The totem's own has to take the last one, so
    // e_nemota, given last, is the one that goes.
    for (const enemy_status status : {e_poison, e_fire, e_blood, e_nemota}) monster(1).give(status);
    for (enemy& foe : stage.all<enemy>()) foe.*k.value = 30;
    wait(1);
    EXPECT_EQ(monster(0).*k.value, 60);
    EXPECT_EQ(monster(1).*k.value, 60);
    EXPECT_TRUE(monster(0).has(k.code));
    EXPECT_TRUE(monster(1).has(k.code)) << "in the last slot";
    EXPECT_FALSE(monster(1).has(e_nemota));
    EXPECT_EQ(icons(k.icon), 2);

    tap(the<totem>());
    wait(20);
    EXPECT_FALSE(stage.exists<totem>());
    EXPECT_EQ(monster(0).*k.value, 40);
    EXPECT_EQ(monster(1).*k.value, 40);
    // The status stays on the boss after the totem is gone, though its icon has vanished and the
    // value has dropped to 40.
    EXPECT_TRUE(monster(1).has(k.code));
    EXPECT_EQ(icons(k.icon), 0);
  }
}

TEST_F(objects, a_socket_takes_only_the_crystal_of_its_colour) {
  level({"#x#", "x@C"}, challenge_elemental_stones);
  visit(the<sunduk>());
  // The left socket is of another colour, so the crystal stays with the hero. The one above him
  // then accepts it.
  tap_tile(0, 1);
  EXPECT_THAT(ctrl().kristall, ElementsAre(crystal_carried, crystal_hidden, crystal_hidden));
  wait(40);
  tap_tile(1, 0);
  EXPECT_THAT(ctrl().kristall, ElementsAre(crystal_set, crystal_hidden, crystal_hidden));
  EXPECT_EQ(the<obelisk_quest>().frame, obelisk_quest::colours);
}

TEST_F(objects, a_lost_one_is_taken_over_from_afar_and_one_at_a_time) {
  // Walls shut the hero in, so he can't have walked to the tile on which he finds himself.
  level({"@#z", "##z"}, challenge_strayed);
  tap_tile(2, 0);
  EXPECT_EQ(hero().priziv, body_zabluda);
  EXPECT_EQ(hero().pos, centre(2, 0));
  // A dummy takes the place where his own body was left.
  EXPECT_EQ(the<effect_bolvan>().pos, centre(0, 0));
  // As with other borrowed bodies, global.hp now holds the health of the new one.
  EXPECT_EQ(global.hp, 50);

  wait(60);
  // In a borrowed body he can't take over another, so the second lost one remains.
  visit(the<zabluda>());
  EXPECT_EQ(stage.count<zabluda>(), 1);
}

TEST_F(objects, a_press_on_a_bar_misses_a_lost_one_behind_it) {
  level({"@", "#", "#", "#", "z"}, challenge_strayed);
  // Makes sure that the bar really covers the lost one, or the tap below would prove nothing.
  ASSERT_TRUE(bottom_bar_box.contains(in_view(the<zabluda>())));
  tap(the<zabluda>());
  EXPECT_TRUE(hero().in_own_body());
}

class traps : public objects {
 protected:
  /// Returns the health that it cost.
  double step_on_trap() {
    // Takes him off the trap for a frame first, so that each call counts as a new visit. The
    // drawing must have the trap on tile 1, 0.
    hero().put_at(centre(0, 0));
    wait(1);
    const double health = global.hp;
    hero().put_at(centre(1, 0));
    wait(5);
    return health - global.hp;
  }

  /// Of the hero's status of that kind; 0 when he has none.
  int kills_left(status_kind kind) {
    for (const effect& status : stage.all<effect>()) {
      if (status.which == kind) return status.step;
    }
    return 0;
  }
};

TEST_F(traps, strike_once_a_visit_unless_dodged) {
  level({"@t"});
  global.ag = 10;
  // The cost is pinned to 4. He is struck when the roll up to 20 beats the one on his agility: 8
  // against 7 strikes, while 7 against 7 below is dodged, so a tie goes to him.
  force(3, 6, 4);
  force(0, 10, 7);
  force(0, 20, 8);
  EXPECT_EQ(step_on_trap(), 4);
  EXPECT_EQ(step_on_trap(), 4);
  force(0, 20, 7);
  EXPECT_EQ(step_on_trap(), 0);
  EXPECT_THAT(floating_texts(), ElementsAre("-4", "-4", "SAVE"));
}

// At -5 agility the roll runs from -5 to 0, so he dodges only when both rolls come up 0: once in 126.
TEST_F(traps, roll_from_an_agility_below_zero_up_to_zero) {
  const struct {
    int nimbleness;
    int quickness;
    double cost;
  } cases[] = {{-1, 0, 4}, {0, 1, 4}, {0, 0, 0}};
  // Six values from -5 to 0 and twenty-one from 0 to 20 make the 126 pairs. -1 against 0 and 0
  // against 1 still strike, and the tie at 0 does not.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nimbleness);
    level({"@t"});
    global.ag = -5;
    force(-5, 0, c.nimbleness);
    force(0, 20, c.quickness);
    force(3, 6, 4);
    EXPECT_EQ(step_on_trap(), c.cost);
  }
}

TEST_F(traps, spare_a_thief_who_detects_them) {
  new_hero(vor);
  learn(vor_traps_detection);
  level({"@t"});
  global.ag = 0;
  // Without agility and with the highest rolls he would be struck for certain, so it is the skill
  // that spares him.
  force_highest();
  EXPECT_EQ(step_on_trap(), 0);
}

TEST_F(traps, may_give_their_dungeons_status) {
  // A roll of 20 against no agility is sure to strike, and the 1 brings the status. The rolls left
  // over come up highest, so the cost is 6, the top of 3 to 6, and the status starts with its most
  // kills.
  force(0, 20, 20);
  force(0, 2, 1);
  force_highest();
  const struct {
    dungeon_number dungeon;
    status_kind status;
    int most_kills;
  } cases[] = {
      {damned_rock, effect_fire, 4}, {dark_forest, effect_poison, 3}, {grim_castle, effect_blood, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dungeon);
    new_hero(voin);
    global.dungeongame = c.dungeon;
    global.ag = 0;
    level({"@t"});
    EXPECT_EQ(step_on_trap(), 6);
    EXPECT_EQ(kills_left(c.status), c.most_kills);
    EXPECT_EQ(stage.all<effect>().count(), 1);
  }
}

TEST_F(traps, give_no_second_status_of_a_kind) {
  force(0, 20, 20);
  force(0, 2, 1);
  level({"@t"});
  give_status(stage, effect_fire, 9);
  step_on_trap();
  // A fresh fire status would start with 4 at most, so 9 shows that the old one was neither
  // replaced nor shortened.
  EXPECT_EQ(kills_left(effect_fire), 9);
}

TEST_F(traps, go_when_a_challenge_is_won_but_not_when_a_level_is_cleared) {
  for (const challenge_id challenge : {no_challenge, challenge_jumpers}) {
    level({".@t"}, challenge);
    // Both levels are emptied in the same way, so the challenge alone decides whether the trap
    // goes.
    ctrl().enemycol = 0;
    wait(2);
    EXPECT_EQ(stage.exists<lovushka>(), challenge == no_challenge);
  }
}

}  // namespace
}  // namespace mirefall
