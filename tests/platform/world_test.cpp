/*
 * Drives a world through whole frames and checks what its entities are told, and in which order. A
 * probe writes each overridden handler's name into a shared journal and then runs what the test
 * has stored under that name, so that a handler can spawn, destroy, sleep or change scene at an
 * exact moment. Input and scene changes are requested between frames and take effect when run()
 * plays them. Further tests cover path finding and random whole numbers, which need no world.
 */
#include "platform/world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/path_grid.h"

namespace mirefall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using journal = std::vector<std::string>;

constexpr sprite_sheet dot{"dot", 1, 8, 8, {4, 4}};

/// Writes every handler that runs into a journal, and then does what a test has set for it.
class probe final : public entity {
 public:
  // The key is the text passed to note(), such as "press anywhere" or "timer0"; a misspelt key is
  // silently never run.
  std::map<std::string, std::function<void()>> on;

  probe(std::string name, journal& log) : name_(std::move(name)), log_(log) {
    // The box reaches 10 to each side of the position, which the tests at the view's edge and
    // at_point depend on.
    fixed_box = rect::centred(20, 20);
  }
  std::string_view kind() const override { return name_; }
  using entity::grab_finger;

 private:
  void note(const std::string& what) const {
    // The line is written before the action runs, so nested events appear after the one that
    // caused them.
    log_.push_back(name_ + " " + what);
    if (on.contains(what)) on.at(what)();
  }
  void on_scene_start() override { note("start"); }
  void on_timer(int timer) override { note("timer" + std::to_string(timer)); }
  void on_press() override { note("press"); }
  void on_press_anywhere() override { note("press anywhere"); }
  void on_release() override { note("release"); }
  void on_step() override { note("step"); }
  void on_path_end() override { note("path end"); }
  void on_outside_view() override { note("outside"); }
  void on_collisions() override { note("collide"); }
  void on_end_step() override { note("end step"); }
  void on_animation_end() override { note("animation end"); }
  void on_draw(canvas& out) const override {
    note("draw");
    // The base class still has to draw the picture, since some tests read the sprite from the
    // finished frame.
    entity::on_draw(out);
  }
  void on_destroy() override { note("destroy"); }

  std::string name_;
  journal& log_;
};

class bare_world final : public world {
 public:
  std::function<void()> build;  ///< What a scene places, and its set-up.

  // Members are ready before this body runs, and build is still empty, so scene 0 starts with
  // nothing placed.
  bare_world() : world(1) { enter_scene(0); }

 private:
  vec2 scene_size(int /*scene*/) const override { return {1000, 1000}; }
  void build_scene(int /*scene*/) override {
    // Calling an empty std::function would throw.
    if (build) build();
  }
};

class runtime : public testing::Test {
 protected:
  // The journal is declared before the stage so that it outlives the probes, which hold a
  // reference to it.
  journal log;
  bare_world stage;

  probe& add(const std::string& name, vec2 at = {100, 100}) { return stage.spawn<probe>(at, name, log); }

  /// Runs frames and returns the journal's lines that hold a word.
  journal run(int frames, const std::string& word = "") {
    log.clear();
    for (int i = 0; i < frames; ++i) stage.run_frame();
    // The word is matched anywhere in the line, the probe's name included: "re" finds both "press"
    // and "release". An empty word keeps everything.
    std::erase_if(log, [&](const std::string& line) { return line.find(word) == std::string::npos; });
    return log;
  }
};

TEST_F(runtime, a_frame_runs_its_phases_in_order) {
  probe& a = add("a");
  // Timer 3 is set first, yet timer 1 runs first: the order is by number.
  a.start(3, 1);
  a.start(1, 1);
  // A path made of the present position alone ends within the first frame.
  a.follow({a.pos}, 5);
  a.picture = &dot;
  a.frame_speed = 1;
  // At x 600 this one lies beyond the view, which is 480 wide, so it hears "outside". It has no
  // picture, so no animation ends for it.
  add("z", {600, 100});
  stage.press(a.pos);
  EXPECT_THAT(run(1), ElementsAre("a timer1", "a timer3", "a press", "a press anywhere", "z press anywhere",
                                  "a step", "z step", "a path end", "z outside", "a collide", "z collide",
                                  "a end step", "z end step", "a animation end", "a draw", "z draw"));
}

TEST_F(runtime, the_view_follows_before_drawing_and_a_scene_that_is_left_shows_its_last_frame) {
  probe& a = add("a", {700, 700});
  a.picture = &dot;
  stage.view().target = a;
  stage.change_scene(1);
  run(1);
  ASSERT_EQ(stage.picture().size(), 1U);
  // The view is 480 by 800 in a scene of 1000 by 1000, so its corner can go no further than {520,
  // 200}. The scene change waits until this frame has been drawn.
  EXPECT_EQ(std::get<sprite_command>(stage.picture()[0]).at, (vec2{700 - 520, 700 - 200}));
}

TEST_F(runtime, drawing_goes_from_the_greatest_depth_then_from_the_oldest) {
  add("a");
  add("b").depth = 1;
  add("c");
  EXPECT_THAT(run(1, "draw"), ElementsAre("b draw", "a draw", "c draw"));
}

TEST_F(runtime, a_timer_takes_its_full_time_whoever_sets_it_and_waits_during_sleep) {
  probe& a = add("a");
  probe& b = add("b");
  // b comes after a in the timer phase. Its timer must not lose a frame to being set in the middle
  // of that phase.
  a.on["timer0"] = [&] { b.start(0, 3); };
  a.start(0, 1);
  // The 3 frames start to count in the second frame, which leaves 2. Five frames asleep take
  // nothing away.
  EXPECT_THAT(run(2, "timer"), ElementsAre("a timer0"));
  b.sleep();
  EXPECT_THAT(run(5, "timer"), IsEmpty());
  EXPECT_TRUE(b.running(0));
  b.wake();
  EXPECT_THAT(run(1, "timer"), IsEmpty()) << "its two frames still to go wait for it";
  EXPECT_THAT(run(1, "timer"), ElementsAre("b timer0"));
  EXPECT_FALSE(b.running(0));
}

TEST_F(runtime, a_newcomer_is_seen_at_once_but_joins_only_the_later_phases) {
  add("a").on["press"] = [&] {
    // b is made during the press phase and so misses "press anywhere", but takes part in the step.
    // c is made in that step and first appears at the collisions.
    add("b").on["step"] = [&] { add("c"); };
    EXPECT_EQ(stage.count<probe>(), 2);
    EXPECT_EQ(stage.first<probe>()->kind(), "a") << "a kind is read from its oldest";
  };
  stage.press({100, 100});
  EXPECT_THAT(run(1), ElementsAre("a press", "a press anywhere", "a step", "b step", "a collide", "b collide",
                                  "c collide", "a end step", "b end step", "c end step", "a draw", "b draw",
                                  "c draw"));
}

TEST_F(runtime, destruction_runs_once_may_nest_and_empties_handles) {
  probe& a = add("a");
  const handle<probe> b = add("b");
  // Each handler destroys everything again, the one being destroyed included, and must still run
  // just once.
  a.on["destroy"] = b->on["destroy"] = [&] { stage.destroy_all<probe>(); };
  a.on["step"] = [&] {
    a.destroy();
    a.destroy();
  };
  EXPECT_THAT(run(1), ElementsAre("a step", "a destroy", "b destroy"));
  // The newcomer arrives once b has gone, and b's handle must not take it for b.
  add("c");
  EXPECT_FALSE(b);
}

TEST_F(runtime, what_lies_outside_the_view_hears_of_it_in_every_frame_from_its_first_step_and_may_sleep) {
  // The view ends at x 480. A box centred on 490 begins there and merely touches, which counts as
  // outside; one centred on 489 reaches in by 1.
  probe& a = add("a", {490, 100});
  add("on the edge", {489, 100});
  a.on["step"] = [&, added = false]() mutable {
    // The flag lives in the stored lambda, so the newcomer is added in the first frame only. It
    // has missed that frame's step and is first told in the second.
    if (!std::exchange(added, true)) add("newcomer", {600, 100});
  };
  EXPECT_THAT(run(2, "outside"), ElementsAre("a outside", "a outside", "newcomer outside"));

  const handle<probe> kept = a;
  a.sleep();
  // A sleeper can't be found by point, though its handle stays valid.
  EXPECT_EQ(stage.at_point<probe>({499, 100}), nullptr);
  EXPECT_TRUE(kept);
  stage.wake_within({499, 0, 600, 200});
  EXPECT_EQ(stage.at_point<probe>({499, 100}), &a);

  probe& sleeper = add("sleeper");
  sleeper.sleep();
  // Four probes exist, but the sleeping one isn't counted.
  EXPECT_EQ(stage.count<probe>(), 3);
  stage.press(sleeper.pos);
  EXPECT_THAT(run(1, "sleeper"), ElementsAre("sleeper draw")) << "no press, but no gap in the picture";
}

TEST_F(runtime, what_a_wake_all_rouses_out_of_the_view_stays_up_until_its_surroundings_are_seen_again) {
  probe& far = add("far", {700, 100});
  probe& near = add("near", {700, 300});
  // Outside the view is reported before the end step, so a probe that may sleep again falls silent
  // in that same frame.
  for (probe* p : {&far, &near}) p->on["outside"] = [p] { p->sleep_out_of_view(); };
  run(1);
  stage.wake_all();
  EXPECT_THAT(run(2, "end step"),
              ElementsAre("far end step", "near end step", "far end step", "near end step"));
  // This area holds near and not far. Near may then go back to sleep, while far stays up.
  stage.wake_within({600, 250, 800, 350});
  EXPECT_THAT(run(2, "end step"), ElementsAre("far end step", "far end step"));
}

TEST_F(runtime, a_tap_within_one_frame_is_a_press_and_then_a_release_that_follows_a_grab) {
  probe& a = add("a");
  a.on["press"] = [&] { a.grab_finger(); };
  stage.press(a.pos);
  // Press, move and release all arrive before a frame has run. The release is held over to the
  // next one, and a receives it although the finger ends far away.
  stage.move({400, 400});
  stage.release();
  EXPECT_THAT(run(1, "re"), ElementsAre("a press", "a press anywhere"));
  EXPECT_THAT(run(2, "release"), ElementsAre("a release"));
}

TEST_F(runtime, a_press_while_the_finger_is_down_lifts_it_first_and_loses_no_frame) {
  stage.press(add("a").pos);
  run(1);
  stage.press(add("b", {300, 300}).pos);
  // The missing release is supplied ahead of the new press, within one frame.
  EXPECT_THAT(run(1, "re"), ElementsAre("a release", "b press", "a press anywhere", "b press anywhere"));
}

TEST_F(runtime, what_a_press_began_on_counts_for_every_handler_though_its_own_handler_destroys_it) {
  probe& a = add("a");
  a.on["press"] = [&] { a.destroy(); };
  std::vector<bool> seen;
  add("z", {600, 100}).on["press anywhere"] = [&] { seen.push_back(stage.press_began_on<probe>()); };
  const vec2 where = a.pos;  // Its memory goes with the frame.
  stage.press(where);
  run(1);
  stage.press(where);
  run(1);
  // The first press still counts as begun on a probe after a has destroyed itself. The second
  // meets empty ground, as z stands elsewhere.
  EXPECT_THAT(seen, ElementsAre(true, false));
  EXPECT_FALSE(stage.press_began_on<probe>());
}

TEST_F(runtime, a_kept_scene_resumes_as_it_was_and_an_ended_one_goes_without_a_word) {
  probe& a = add("a", {700, 700});
  a.start(0, 3);
  stage.view().target = a;
  stage.keep_scene();
  stage.change_scene(1);
  run(1);
  add("b");
  // These frames pass in scene 1 and must not run down a's timer, which has 2 of its 3 frames
  // left.
  run(10);
  stage.change_scene(0);
  // "b destroy" holds a "t" too, so its absence here shows that b was dropped without being told.
  EXPECT_THAT(run(1, "t"), ElementsAre("b step", "b end step", "a start"));
  EXPECT_TRUE(stage.scene_resumed());
  EXPECT_EQ(stage.view().corner, (vec2{520, 200}));
  EXPECT_THAT(run(1, "timer"), IsEmpty());
  EXPECT_THAT(run(1, "timer"), ElementsAre("a timer0"));
}

TEST_F(runtime, a_fresh_scene_wakes_what_it_placed_starts_it_and_shows_its_target_at_once) {
  stage.build = [&] {
    probe& a = add("a", {900, 50});
    a.on["start"] = [&] { EXPECT_TRUE(a.awake()); };
    a.sleep();
    stage.view().target = a;
    stage.view().anchor = {240, 330};
  };
  stage.change_scene(1);
  EXPECT_THAT(run(1, "start"), ElementsAre("a start"));
  // The target less the anchor gives {660, -280}, which is held within the scene at {520, 0}.
  EXPECT_EQ(stage.view().corner, (vec2{520, 0}));
}

TEST_F(runtime, a_walk_planned_anew_in_every_frame_arrives_without_cutting_corners) {
  path_grid grid{3, 3, 10};
  // The top two cells of the middle column are closed, so the way round leads down, along the
  // bottom row and up again.
  grid.block({15, 5});
  grid.block({15, 15});
  probe& a = add("a", {7, 5});
  // The walk must replace this motion, and arrival must not bring it back.
  a.launch(3, 0);
  // The way is 2 + 20 + 20 + 20 = 62 long, which takes 31 frames at speed 2. Planning anew each
  // time must not add to it.
  for (int frame = 0; frame < 31; ++frame) {
    a.follow(grid.route(a.pos, {25, 5}).value(), 2);
    run(1);
    ASSERT_TRUE(frame == 0 || a.pos.x == 5 || a.pos.x == 25 || a.pos.y == 25);
  }
  EXPECT_EQ(a.pos, (vec2{25, 5}));
  EXPECT_EQ(a.speed(), 0);
  a.follow({}, 2);
  EXPECT_THAT(run(1, "path end"), ElementsAre("a path end")) << "a path of no length";
}

TEST(path_grid, a_cell_is_free_only_when_all_its_blockers_have_gone) {
  path_grid grid{3, 1, 10};
  grid.block({15, 5});
  grid.block({15, 5});
  // Two blocks and one unblock leave one, so the cell is still closed.
  grid.unblock({15, 5});
  EXPECT_FALSE(grid.route({5, 5}, {25, 5}));
  EXPECT_FALSE(grid.route({5, 5}, {15, 5}));
  EXPECT_TRUE(grid.route({5, 5}, {15, 5}, path_grid::goal::may_be_blocked));
  // A blocked start doesn't prevent a route out of it.
  EXPECT_TRUE(grid.route({15, 5}, {25, 5}));
  grid.unblock({15, 5});
  EXPECT_TRUE(grid.route({5, 5}, {25, 5}));
}

TEST(random_source, draws_the_whole_numbers_between_two_reals) {
  struct row {
    double low, high;
    std::set<int> results;
  };
  random_source dice{7};
  // The ends may come in either order. Where no whole number lies between them, the results are
  // the nearest one: 3 for 2.4 to 2.7, and 2 for 2.1 to 2.3.
  for (const row& r : {row{0.2, 3.9, {1, 2, 3}}, row{1, -1.5, {-1, 0, 1}}, row{2.4, 2.7, {3}},
                       row{2.1, 2.3, {2}}, row{1, 1.5, {1}}}) {
    std::set<int> seen;
    // With three possible results, 200 draws make missing one of them very unlikely, and the fixed
    // seed keeps the outcome the same in every run.
    for (int i = 0; i < 200; ++i) seen.insert(dice.integer(r.low, r.high));
    EXPECT_EQ(seen, r.results) << r.low << ".." << r.high;
  }
}

}  // namespace
}  // namespace mirefall
