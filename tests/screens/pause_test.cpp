/*
 * Checks the pause window and the options opened from it, by taps on the screen and by reading
 * back what was saved. The pausing fixture opens the window through its button in the level;
 * options builds on it and starts with the options window already open above the pause window.
 * Changes in the options wait a few frames and then take effect together, so some tests push one
 * control and let it act while others tap several in a row. What is stored is judged by starting a
 * second game on the same files.
 */
#include "core/music.h"
#include "hero/hud.h"
#include "media/sounds.h"
#include "screens/gui_craft.h"
#include "screens/gui_karti.h"
#include "screens/gui_locationmap.h"
#include "screens/gui_options.h"
#include "screens/gui_pause.h"
#include "support/level_fixture.h"

namespace mirefall {
namespace {

using testing::Contains;
using testing::IsEmpty;

class pausing : public level_test {
 protected:
  gui_pause& open_pause() {
    tap(slot::pause_zone.centre());
    return the<gui_pause>();
  }
};

TEST_F(pausing, stops_no_walk) {
  level({"@.."});
  tap_tile(2, 0);
  gui_pause& menu = open_pause();
  wait(60);
  // The walk begun before the pause goes on behind the window and ends at its goal.
  EXPECT_EQ(hero().pos, centre(2, 0));

  tap(menu, gui_pause::resume_zone);
  wait(5);
  EXPECT_FALSE(stage.modal() || hero().go);
}

TEST_F(pausing, a_button_needs_both_the_press_and_the_release) {
  level({"@."});
  const vec2 origin = open_pause().pos;
  // The first drag presses one button and lets go over another; the second presses elsewhere and
  // lets go over a button. Neither counts.
  drag(origin + gui_pause::resume_zone.centre(), origin + gui_pause::main_menu_zone.centre());
  drag({5, 790}, origin + gui_pause::resume_zone.centre());
  EXPECT_TRUE(stage.exists<gui_pause>());

  tap(origin + gui_pause::main_menu_zone.centre());
  EXPECT_TRUE(stage.in_scene(scene::menu));
}

TEST_F(pausing, leaving_a_challenge_drops_the_kept_level_and_saves_nothing) {
  level({"@."});
  // An amount that exists in memory alone shows whether leaving wrote the hero to his slot.
  global.gold = 77;
  stage.enter_challenge(challenge_rat_hunt);
  wait(2);
  tap(open_pause(), gui_pause::heroes_zone);
  EXPECT_TRUE(stage.in_scene(scene::charselect));
  EXPECT_NE(stage.saves.read_slot(voin)->gold, 77);

  stage.enter(scene::mazeroom);
  EXPECT_FALSE(stage.scene_resumed());
}

TEST_F(pausing, no_press_on_a_close_button_reaches_the_level_or_its_bars) {
  const std::vector<std::pair<std::function<void()>, zone>> windows{
      {[&] { stage.open_pause(); }, gui_pause::close_zone},
      {[&] { stage.open_cards(); }, gui_karti::close_zone},
      {[&] { stage.open_level_map(); }, gui_locationmap::close_zone},
      {[&] { stage.open_crafting(smith_mode); }, gui_craft::close_zone},
  };
  for (const auto& [open, close] : windows) {
    // Two opposite corners, one unit inside the zone, cover the extremes of the button.
    for (const vec2 corner : {close.corner() + vec2{1, 1}, vec2{close.right - 1, close.bottom - 1}}) {
      level({".....", ".....", ".....", ".....", "@...."});
      open();
      // Twenty frames let the level map finish its slide, because its close zone moves with it.
      wait(20);
      press(the<window>().pos + corner);
      wait(10);
      release();
      // Time enough for a press that fell through to show as a step of the hero from his corner.
      wait(30);
      EXPECT_FALSE(stage.modal());
      EXPECT_EQ(hero().pos, centre(0, 4));
    }
  }
}

class options : public pausing {
 protected:
  // Runs before the body of each test on this fixture, which therefore finds both windows open,
  // the options on top.
  options() {
    level({"@."});
    tap(open_pause(), gui_pause::options_zone);
  }
  void push(const zone& control) {
    // The option zones are screen positions, while those of the pause window count from its
    // corner. A control acts some frames after its tap, and the wait gives it that time.
    tap(control.centre());
    wait(4);
  }
};

TEST_F(options, hide_the_pause_window_and_hand_it_back_in_the_new_language) {
  EXPECT_THAT(drawn(sprite::gui_pause), IsEmpty());
  // From english either arrow leads to russian.
  push(gui_options::left_arrow_zone);
  push(gui_options::ok_zone);
  EXPECT_THAT(texts(), Contains("ВНИМАНИЕ!"));
  EXPECT_TRUE(hero().go);
  // The buttons speak the new language at once; the window's own picture keeps the old one.
  EXPECT_EQ(drawn(sprite::gui_pause).at(0).frame, english);
  EXPECT_THAT(drawn(sprite::gui_pause_button1_ru), testing::SizeIs(1));
}

TEST_F(pausing, each_way_out_of_a_challenge_ends_where_it_would_from_a_level) {
  for (const auto& [way_out, ends_in] : std::vector<std::pair<zone, scene>>{
           {gui_pause::main_menu_zone, scene::menu}, {gui_pause::heroes_zone, scene::charselect}}) {
    for (const bool from_a_level : {true, false}) {
      SCOPED_TRACE(from_a_level);
      new_hero(voin);
      if (from_a_level) {
        level({"@."});
        stage.enter_challenge(challenge_rat_hunt);
      } else {
        global.dungeongame = no_dungeon;
        stage.enter(scene::map);
        stage.enter_challenge(challenge_rat_hunt);
      }
      wait(2);
      ASSERT_TRUE(stage.in_scene(scene::challenge));
      global.gold = 77;
      tap(open_pause(), way_out);
      EXPECT_TRUE(stage.in_scene(ends_in));
      EXPECT_FALSE(stage.scene_resumed());
      const auto slot = stage.saves.read_slot(voin);
      // Having no slot at all also means that nothing was saved.
      EXPECT_TRUE(!slot || slot->gold != 77);
    }
  }
}

TEST_F(pausing, a_challenge_from_the_world_map_given_up_builds_a_level_on_the_way_with_its_music) {
  // The dungeon's track of a run in progress, or silence without one; the menu begins its own anew.
  struct way {
    int dunge;
    const zone* button;
    const sound_clip* track;
    int menu_tracks_begun;
  };
  for (const way& each :
       {way{7, &gui_pause::heroes_zone, &sound::music_dg2, 0},
        way{7, &gui_pause::main_menu_zone, &sound::start, 1}, way{1, &gui_pause::heroes_zone, nullptr, 0}}) {
    SCOPED_TRACE(each.dunge);
    new_hero(voin);
    global.dungeongame = dark_forest;
    global.dunge = each.dunge;
    stage.enter(scene::menu);
    stage.enter(scene::map);
    stage.enter_challenge(challenge_rat_hunt);
    wait(2);
    // The menu's track has played on through the map and the challenge. Clearing the list after
    // this makes the count below cover the way out alone.
    ASSERT_EQ(stage.audio.track(), &sound::start);
    heard.clear();
    tap(open_pause(), *each.button);
    EXPECT_EQ(stage.audio.track(), each.track);
    EXPECT_EQ(std::ranges::count(heard, "start"), each.menu_tracks_begun);
  }
}

TEST_F(options, their_close_button_leaves_the_pause_window_open_beneath_them) {
  const zone& beneath = gui_pause::close_zone;
  // This point lies in the close zones of both windows, one above the other, and the tap must go
  // to the upper one alone.
  const vec2 corner = the<gui_pause>().pos + vec2{beneath.right, beneath.bottom};
  ASSERT_TRUE(gui_options::close_zone.hit(corner - vec2{1, 1}));
  tap(corner - vec2{1, 1});
  EXPECT_FALSE(stage.exists<gui_options>());
  EXPECT_TRUE(stage.exists<gui_pause>());
}

TEST_F(options, ok_stores_what_was_pressed_with_it_for_the_next_start) {
  // The guides control is tapped twice in one batch, yet ends up switched rather than back where
  // it was.
  for (const zone& control : {gui_options::music_zone, gui_options::sound_zone, gui_options::guides_zone,
                              gui_options::guides_zone, gui_options::right_arrow_zone}) {
    tap(control.centre());
  }
  // Not even the first tap has acted yet, because further taps keep the batch waiting.
  EXPECT_FALSE(global.music_off);
  push(gui_options::ok_zone);

  const player_options stored = game{files, host, 2}.global;
  EXPECT_TRUE(stored.music_off && stored.sound_off && stored.guid_off);
  EXPECT_EQ(stored.lang, russian);
  // With guides off the lessons are forgotten, but not the hints.
  EXPECT_FALSE(stored.guid[chain_crafting]);
  EXPECT_TRUE(stored.guid[11]);
}

TEST_F(options, cancel_and_the_close_button_bring_back_what_is_stored) {
  global.dungeongame = grim_castle;
  for (const zone& way_out : {gui_options::cancel_zone, gui_options::close_zone}) {
    // Music and sound take effect before the way out is pushed; the language is tapped without a
    // wait and is still pending then.
    push(gui_options::music_zone);
    EXPECT_EQ(stage.audio.track(), nullptr);
    push(gui_options::sound_zone);
    tap(gui_options::left_arrow_zone.centre());
    push(way_out);

    EXPECT_FALSE(global.music_off || global.sound_off);
    EXPECT_EQ(global.lang, english);
    EXPECT_EQ(stage.audio.track(), &sound::music_dg3);
    EXPECT_FALSE(stage.exists<gui_options>());
    // The next round needs the options window open again.
    tap(the<gui_pause>(), gui_pause::options_zone);
  }
}

/// Presses made within 5 frames of each other, and what they leave in force and in the file.
struct settings_case {
  std::string_view name;
  // May be left empty. Otherwise it runs after the common settings are applied and written, so it
  // can make memory and file differ.
  std::function<void()> before;
  std::vector<zone> presses;
  player_options in_force;
  player_options stored;
  const sound_clip* track;
};

TEST_F(options, act_together_in_their_order_and_only_ok_writes) {
  // Compares these four settings and leaves the guide flags out.
  const auto settings = [](const player_options& held) {
    return std::tuple{held.lang, held.guid_off, held.sound_off, held.music_off};
  };
  // The controls act in a fixed order of their own, whatever the order of the taps. After guides,
  // cancel, ok the change is made, ok writes it, and cancel then reads back guid_off = true. After
  // music, close the window shuts before the change is made. Both arrows in one batch cancel out,
  // and two taps on a toggle count as one.
  const std::vector<settings_case> cases{
      {"both arrows",
       {},
       {gui_options::left_arrow_zone, gui_options::right_arrow_zone, gui_options::ok_zone},
       {},
       {},
       &sound::music_dg1},
      {"a toggle twice",
       {},
       {gui_options::sound_zone, gui_options::sound_zone, gui_options::ok_zone},
       {.sound_off = true},
       {.sound_off = true},
       &sound::music_dg1},
      {"ok, then cancel reads it back",
       {},
       {gui_options::guides_zone, gui_options::cancel_zone, gui_options::ok_zone},
       {.guid_off = true},
       {.guid_off = true},
       &sound::music_dg1},
      {"close before the change acts",
       {},
       {gui_options::music_zone, gui_options::close_zone},
       {},
       {},
       &sound::music_dg1},
      {"no file",
       [this] {
         // Memory holds the opposite of the defaults and there is no file to read, so cancel has
         // to fall back on the defaults.
         global.lang = russian;
         global.guid_off = global.sound_off = global.music_off = true;
         files.remove(saved_files::options_name);
       },
       {gui_options::cancel_zone},
       {},
       {},
       &sound::music_dg1},
      {"music on with no dungeon",
       [this] {
         // Music is switched back on, but without a dungeon there is no track to start, so silence
         // is expected.
         global.music_off = true;
         stage.audio.stop_track();
         global.dungeongame = no_dungeon;
       },
       {gui_options::music_zone, gui_options::ok_zone},
       {},
       {},
       nullptr},
  };
  for (const settings_case& each : cases) {
    SCOPED_TRACE(each.name);
    // Puts memory, track and file back to a common start, so that no case depends on the one
    // before.
    global.lang = english;
    global.guid_off = global.sound_off = global.music_off = false;
    global.dungeongame = damned_rock;
    apply_music_setting(stage);
    stage.saves.write_settings();
    if (each.before) each.before();
    for (const zone& control : each.presses) tap(control.centre());
    // Long enough for the whole batch to act after its last tap.
    wait(6);
    EXPECT_FALSE(stage.exists<gui_options>());
    EXPECT_EQ(settings(global), settings(each.in_force));
    EXPECT_EQ(settings(game{files, host, 2}.global), settings(each.stored));
    EXPECT_EQ(stage.audio.track(), each.track);
    tap(the<gui_pause>(), gui_pause::options_zone);
  }
}

TEST_F(options, the_sound_setting_sets_every_effect_but_no_track) {
  // Gathers the last gain set for each clip during the given frames.
  const auto gains_set = [&](int frames) {
    std::map<const sound_clip*, std::pair<double, int>> gains;
    for (int frame = 0; frame < frames; ++frame) {
      wait(1);
      for (const sound_command& sound : stage.sounds()) {
        if (sound.action == sound_command::verb::set_gain) gains[sound.clip] = {sound.gain, sound.fade_ms};
      }
    }
    return gains;
  };
  const auto expect_all_at = [&](const auto& gains, double gain) {
    // Equal sizes together with an entry for each effect mean that no music track had its gain
    // set.
    EXPECT_EQ(gains.size(), sound::effects.size());
    for (const sound_clip* effect : sound::effects)
      EXPECT_EQ(gains.at(effect), std::pair(gain, 100)) << effect->name;
  };
  // Starts the dungeon's track, so that there is one which must play on when the effects go
  // silent.
  apply_music_setting(stage);
  tap(gui_options::sound_zone.centre());
  expect_all_at(gains_set(5), 0);
  EXPECT_TRUE(global.sound_off);
  EXPECT_EQ(stage.audio.track(), &sound::music_dg1);

  tap(gui_options::cancel_zone.centre());
  // Cancel reads the stored options, in which sound is still on, and the effects return to 0.4.
  expect_all_at(gains_set(5), 0.4);
  EXPECT_FALSE(global.sound_off);
}

}  // namespace
}  // namespace mirefall
