/*
 * Follows a challenge from its offer to its end: the offer windows, the entry, defeat or victory,
 * and the return to the kept level or the map. Setting the hero's level brings the offers,
 * accepting the newest one enters its level, and an enemy count of zero wins it. Most checks
 * compare the hero before the entry with the hero after the return, since a challenge works on the
 * same global state as the level that was left. The order matters: what should be given back must
 * be set before entering.
 */
#include "dungeon/challenges.h"

#include "catalogue/catalogue.h"
#include "core/message.h"
#include "dungeon/luck.h"
#include "dungeon/quest_open.h"
#include "dungeon/sunduk.h"
#include "hero/status.h"
#include "meta/guid.h"
#include "support/level_fixture.h"
#include "support/line_lengths.h"

namespace mirefall {
namespace {

using testing::Contains;
using testing::Each;
using testing::Le;

// Tries the ring frames from 0 upwards until one has a bonus to energy. The catalogue must hold
// such a ring, because the result of find_item is used without a check.
item_id ring_of_energy() {
  item_id ring{sheet::ring, 0};
  while (find_item(ring)->bonus.enp <= 0) ++ring.frame;
  return ring;
}

class challenges : public level_test {
 protected:
  challenges() { level({".@c"}); }

  // Starts from any offer and ends on the last one that stage.all yields, so it relies on the
  // stage listing entities in the order they were made.
  quest_open& newest_offer() {
    quest_open* newest = &the<quest_open>();
    for (quest_open& offer : stage.all<quest_open>()) newest = &offer;
    return *newest;
  }

  void reach_level(int hero_level) {
    global.level = hero_level;
    offer_challenges(stage);
  }

  /// Accepts the rat hunt, and sends its monsters away without counting them.
  void enter() {
    // Level 5 is enough for the rat hunt to be offered. A failed ASSERT below leaves this helper
    // alone, and the test that called it runs on.
    reach_level(5);
    tap(newest_offer(), quest_open::accept_zone);
    ASSERT_EQ(stage.challenge(), challenge_rat_hunt);
    for (enemy& foe : stage.all_with_sleepers<enemy>()) foe.vanish();
  }

  // The victory is noticed in the frame after the count reaches zero, hence the wait.
  void win() {
    ctrl().enemycol = 0;
    wait(1);
  }

  void leave_by_the_hatch() {
    // Standing him on the tile left of the hatch spares the walk, so the question is up five
    // frames after the tap.
    hero().put_at(the<luck>().pos + side::left * tile_size);
    wait(25);
    tap(the<luck>());
    wait(5);
    EXPECT_EQ(the<message>().text(), "Are you sure you want#to finish the quest?");
    tap(the<message>(), message::yes_zone);
    wait_until([&] { return !stage.in_scene(scene::challenge); });
  }

  void put_on(item_id item) {
    // An item can only be worn from a cell, so it passes through the bag, which must have room.
    // The maxima are then brought up to date with its bonuses.
    global.items.wear(global.items.add(item).value());
    global.update_maxima();
  }
};

TEST_F(challenges, every_description_fits_the_parchment) {
  for (int id = 1; id <= challenge_count; ++id) {
    const phrase& description = row_of(static_cast<challenge_id>(id)).description;
    SCOPED_TRACE(description.en);
    EXPECT_EQ(line_lengths(description.en).size(), id == challenge_rat_hunt ? 4U : 3U);
    EXPECT_EQ(line_lengths(description.ru).size(), 3U);
    EXPECT_THAT(line_lengths(description.en), Each(Le(30)));
    EXPECT_THAT(line_lengths(description.ru), Each(Le(28)));
  }
}

TEST_F(challenges, each_is_offered_once_and_only_the_newest_offer_answers) {
  global.dungeongame = dark_forest;
  reach_level(29);
  // Three offers lie on each other. Putting off or closing the top one uncovers the one below,
  // first the illusion and then the gardener.
  EXPECT_EQ(stage.count<quest_open>(), 3);
  tap(newest_offer(), quest_open::later_zone);
  EXPECT_EQ(newest_offer().quest, challenge_illusion);
  tap(newest_offer(), quest_open::close_zone);
  EXPECT_EQ(newest_offer().quest, challenge_gardener);
  EXPECT_THAT(texts(), Contains("To perform the job your level#should be above 5:"));
  tap(newest_offer(), quest_open::later_zone);
  EXPECT_FALSE(stage.modal());
  // An offer that was put off is not lost: its challenge stays open, though reaching level 30 does
  // not offer it again.
  EXPECT_EQ(global.chall[challenge_fairies], chall_open);

  reach_level(30);
  EXPECT_EQ(the<quest_open>().quest, challenge_strayed);
}

TEST_F(challenges, an_offer_writes_its_gold_or_point_at_the_top_left_of_the_coin) {
  const struct {
    int level;
    std::string_view amount;
  } cases[] = {{5, "20"}, {30, "+1"}};
  for (const auto& c : cases) {
    reach_level(c.level);
    wait(1);
    std::vector<vec2> places;
    for (const draw_command& command : stage.picture()) {
      const auto* text = std::get_if<text_command>(&command);
      if (text != nullptr && text->text == c.amount) places.push_back(text->at);
    }
    // A match on exactly one place also proves that the amount is drawn once. Level 5 shows 20
    // gold, level 30 one point.
    EXPECT_THAT(places, testing::ElementsAre(quest_open::centre + vec2{125, 5})) << c.amount;
  }
}

TEST_F(challenges, an_offer_answers_under_the_guides_page_where_no_other_window_does) {
  // Marks the page as not shown yet, or show_guide would have nothing to open.
  global.guid.at(chain_first_kill) = false;
  ASSERT_TRUE(stage.show_guide(chain_first_kill));
  wait_until([&] { return the<guid>().arrived(); });

  int answers = 0;
  message& question = message::ask(stage, {"Sure?", "Точно?"}, [&](game_world&) { ++answers; });
  tap(question, message::yes_zone);
  EXPECT_EQ(answers, 0);
  // The question is taken away so that the offer is tried with nothing but the guide's page above
  // it.
  question.destroy();

  reach_level(5);
  tap(newest_offer(), quest_open::accept_zone);
  EXPECT_EQ(stage.challenge(), challenge_rat_hunt);
}

TEST_F(challenges, the_kept_level_resumes_as_it_was_without_the_other_offers) {
  reach_level(10);
  tap(newest_offer(), quest_open::accept_zone);
  EXPECT_EQ(stage.challenge(), challenge_treasure_search);
  global.hp = 0;
  wait_until([&] { return stage.in_scene(scene::mazeroom); });

  EXPECT_FALSE(stage.modal());
  // Level 10 had also brought the rat hunt. Its window is gone after the return, but the challenge
  // can still be taken up.
  EXPECT_EQ(global.chall[challenge_rat_hunt], chall_open);
  EXPECT_EQ(ctrl().dmap[centre(2, 0)], dmap_sunduk);
  wait(5);
  tap_tile(2, 0);
  EXPECT_EQ(the<sunduk>().frame, chest_open);
}

TEST_F(challenges, a_lost_one_gives_back_the_whole_hero_but_his_gold) {
  global.key = 2;
  global.hp -= 7;
  const place potion = global.items.add(zeliy_cats).value();
  give_status(stage, effect_strengh, 5);
  // Copies just the hero_state part of global. Gold lies outside it, which is why it is checked on
  // its own below.
  const hero_state before = global;
  enter();

  // From here each step changes another part of the hero: quick slot, worn items, characteristics,
  // skills and statuses. A part that was not given back would show up in the comparison.
  global.items.move_to_quick_slot(potion, 1);
  put_on(ring_of_energy());
  put_on({sheet::weapon, 2});
  global.raise(characteristic::intellect, 3);
  global.skills.mark_learned({3, 2});
  give_status(stage, effect_proklyat, 5);
  global.gold = 77;
  leave_by_the_hatch();

  EXPECT_TRUE(static_cast<const hero_state&>(global) == before);
  EXPECT_EQ(global.gold, 77);
  EXPECT_EQ(global.chall[challenge_rat_hunt], chall_open);
  EXPECT_EQ(stage.current_scene(), scene::mazeroom);
}

TEST_F(challenges, a_won_one_gives_back_health_mana_and_keys_and_lets_him_keep_the_rest) {
  global.key = 2;
  global.hp = 11;
  global.mana = 3;
  enter();
  put_on(ring_of_energy());
  global.raise(characteristic::intellect, 3);
  const double maxhp = global.maxhp;
  const double maxmana = global.maxmana;
  // The ring must really have raised the maximum above the kept one, or the later check that he
  // keeps it would prove nothing.
  ASSERT_GT(maxhp, ctrl().snapshot->maxhp);
  global.hp = global.mana = global.key = 1;
  win();

  EXPECT_EQ(global.hp, 11);
  EXPECT_EQ(global.mana, 3);
  EXPECT_EQ(global.key, 2);
  EXPECT_EQ(global.maxhp, maxhp);
  EXPECT_EQ(global.maxmana, maxmana);
  EXPECT_FALSE(stage.modal());
  // Victory also shows the hatch and the wall at tile 0, 1 on the minimap, without a walk to
  // either.
  EXPECT_EQ(ctrl().dmap[the<luck>().pos], dmap_luck);
  EXPECT_EQ(ctrl().dmap[(tile{0, 1})], dmap_wall);

  leave_by_the_hatch();
  EXPECT_EQ(global.items.worn(ekip_ring).id(), ring_of_energy());
}

TEST_F(challenges, a_victory_in_a_borrowed_body_heals_the_hero_himself) {
  global.hp = 11;
  enter();
  // While he is in the skeleton, global.hp holds the skeleton's health. The victory leaves that
  // number alone, and the hero comes back with the 11 he entered with, not the 1 he had when he
  // left his body.
  global.hp = 1;
  hero().summon(body_skeleton, ctrl().free_tile_beside_hero().value());
  const double skeleton_health = global.hp;
  win();
  EXPECT_EQ(global.hp, skeleton_health);
  hero().dismiss_body();
  EXPECT_EQ(global.hp, 11);
}

TEST_F(challenges, after_a_victory_only_the_kept_levels_statuses_count) {
  give_status(stage, effect_strengh, 5);
  // Taken with the strength status already in force, so that status must still count at the end
  // while the curse from the challenge must not.
  const hero_state before = global;
  enter();
  give_status(stage, effect_proklyat, 5);
  win();
  leave_by_the_hatch();
  for (const characteristic which : all_characteristics) EXPECT_EQ(global.value(which), before.value(which));
}

TEST_F(challenges, one_entered_from_the_map_leads_back_there) {
  stage.enter(scene::map);
  stage.enter_challenge(challenge_jumpers);
  wait(1);
  global.hp = 0;
  wait_until([&] { return stage.in_scene(scene::map); });
  // Coming from the map, he is back at full health after his death.
  EXPECT_EQ(global.hp, global.maxhp);
}

TEST_F(challenges, the_last_of_a_dungeons_five_earns_its_achievement) {
  for (const challenge_id challenge : challenges_of(damned_rock)) global.chall[challenge] = chall_done;
  // Must follow the loop, which marks this one done too. Locked again, it can be offered to
  // enter() and be the fifth to be won.
  global.chall[challenge_rat_hunt] = chall_locked;
  global.chall[challenge_gardener] = chall_done;
  enter();
  win();
  EXPECT_TRUE(global.achiv[achiv_five_damned_rock]);
  EXPECT_FALSE(global.achiv[achiv_five_dark_forest]);
}

}  // namespace
}  // namespace mirefall
