/*
 * Feeds made-up SDL events to an event_reader and checks which calls reach the game behind it. The
 * game is a strict mock whose expectations must be met in order, so a call that a test does not
 * announce fails it. frame() stands for one turn of the main loop: it reads the events, then
 * finishes the frame.
 */
#include "platform/sdl/event_reader.h"

#include <gmock/gmock.h>

namespace mirefall {
namespace {

class listener : public program {
 public:
  MOCK_METHOD(void, press, (vec2), (override));
  MOCK_METHOD(void, move, (vec2), (override));
  MOCK_METHOD(void, release, (), (override));
  MOCK_METHOD(void, back, (), (override));
  MOCK_METHOD(void, run_frame, (), (override));
  MOCK_METHOD(const draw_list&, picture, (), (const, override));
  MOCK_METHOD(const sound_list&, sounds, (), (const, override));
  MOCK_METHOD(bool, ended, (), (const, override));
};

SDL_Event down(int x, int y) {
  return {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
}
SDL_Event up() { return {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT}}; }
SDL_Event motion(int x, int y) { return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}; }
SDL_Event escape(Uint8 repeat) {
  return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}};
}
SDL_Event window_is(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

class window_events : public testing::Test {
 protected:
  testing::StrictMock<listener> game;
  testing::InSequence in_order;
  event_reader reader{game};

  void frame(std::initializer_list<SDL_Event> events) {
    for (const SDL_Event& event : events) reader.read(event);
    reader.finish_frame();
  }
};

TEST_F(window_events, a_drag_stays_in_the_view_and_the_letterbox_takes_no_press) {
  // No call is expected yet, so a press outside the view must also silence the motion and the
  // release after it.
  frame({motion(5, 5), down(-1, 10), motion(6, 6), up()});

  EXPECT_CALL(game, press(vec2{10, 20}));
  // One move stands for both motions of the frame: the last place, (900, -40), held within the
  // view as (479, 0). It still comes before the release.
  EXPECT_CALL(game, move(vec2{479, 0}));
  EXPECT_CALL(game, release());
  // Once only, as the second escape is a key repeat.
  EXPECT_CALL(game, back());
  frame({down(10, 20), motion(30, 30), motion(900, -40), up(), escape(0), escape(1)});
}

TEST_F(window_events, minimising_lifts_the_finger_and_restoring_asks_for_the_picture) {
  EXPECT_CALL(game, press(vec2{1, 2}));
  EXPECT_CALL(game, release());
  reader.exposed = false;
  frame({down(1, 2), window_is(SDL_WINDOWEVENT_MINIMIZED)});
  EXPECT_TRUE(reader.away);

  // The finger was lifted by the minimising, so this late release must not reach the game a second
  // time.
  frame({window_is(SDL_WINDOWEVENT_RESTORED), up()});
  EXPECT_FALSE(reader.away);
  EXPECT_TRUE(reader.exposed);
}

}  // namespace
}  // namespace mirefall
