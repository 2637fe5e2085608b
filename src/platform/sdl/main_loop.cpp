#include "platform/sdl/main_loop.h"

#include <chrono>
#include <thread>
#include <utility>

#include "platform/sdl/display.h"
#include "platform/sdl/event_reader.h"
#include "platform/sdl/mixer.h"
#include "platform/sdl/renderer.h"

namespace mirefall {
namespace {

/// Keeps frames to the clock. A slow picture is made up for by frames that are run but not shown; a long
/// stall is forgiven, so that the game never races.
class metronome {
 public:
  /// Sleeps until a frame is due, and tells how many are.
  int await_frames() {
    std::this_thread::sleep_until(due_);
    const auto now = clock::now();
    const auto missed = (now - due_) / period;
    if (missed > most_made_up) {
      due_ = now + period;
      return 1;
    }
    due_ += (missed + 1) * period;
    return static_cast<int>(missed) + 1;
  }

 private:
  using clock = std::chrono::steady_clock;
  static constexpr auto period = clock::duration(std::chrono::seconds(1)) / frames_per_second;
  static constexpr int most_made_up = 5;

  clock::time_point due_ = clock::now();
};

void sit_out_absence(event_reader& events, const mixer& speakers) {
  speakers.set_paused(true);
  for (SDL_Event event; events.away && !events.closed && SDL_WaitEvent(&event);) events.read(event);
  speakers.set_paused(false);
}

}  // namespace

void run_in_window(program& game, const char* title, const asset_folder& assets) {
  display screen(title);
  renderer painter(assets);
  event_reader events(game);
  const auto show_picture = [&] {
    const bool changed = painter.render(game.picture());
    if (std::exchange(events.exposed, false) || changed) screen.show(painter.picture());
  };

  // A sound device can be slow to open, so the first picture goes ahead of it.
  game.run_frame();
  show_picture();
  mixer speakers(assets);
  speakers.play(game.sounds());

  metronome pace;
  while (!game.ended()) {
    int frames = pace.await_frames();
    for (SDL_Event event; SDL_PollEvent(&event);) events.read(event);
    if (events.away) sit_out_absence(events, speakers);
    if (events.closed) return;
    events.finish_frame();
    for (; frames > 0 && !game.ended(); --frames) {
      game.run_frame();
      speakers.play(game.sounds());
    }
    show_picture();
  }
}

}  // namespace mirefall
