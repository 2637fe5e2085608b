// mirefall-bench: what the game's heaviest moments cost. Each benchmark names its budget.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/arena.h"
#include "enemies/enemy.h"
#include "frontend/career.h"
#include "hero/player.h"
#include "platform/sdl/renderer.h"

namespace mirefall::bench {
namespace {

constexpr int film_frames = 4 * frames_per_second;

/// Renders the frames round and round, once their pictures are loaded. No two in a row may be alike, as the
/// renderer would skip the second.
void render(benchmark::State& state, const std::vector<draw_list>& film) {
  renderer screen(asset_folder::locate());
  for (const draw_list& frame : film) screen.render(frame);
  for (std::size_t next = 0; [[maybe_unused]] const auto run : state) {
    if (!screen.render(film[next++ % film.size()])) state.SkipWithError("a frame was skipped");
  }
}

template <class Play>
std::vector<draw_list> record(arena& level, Play play_a_frame) {
  std::vector<draw_list> film;
  for (int frame = 0; frame < film_frames; ++frame) {
    play_a_frame();
    if (film.empty() || level.stage().picture() != film.back()) film.push_back(level.stage().picture());
  }
  if (film.front() == film.back()) film.pop_back();
  return film;
}

/// The rules and the drawing list of a full level in a fight: 50 µs.
void play_frame(benchmark::State& state) {
  arena level(voin);
  level.surround_hero();
  for ([[maybe_unused]] const auto run : state) level.fight();
  if (!hero_of(level.stage()).boy || level.stage().modal()) state.SkipWithError("the fight has stopped");
}

/// From the end of one level to the start of the next, the hero's save included: 2 ms.
void build_level(benchmark::State& state) {
  arena level(voin);
  for ([[maybe_unused]] const auto run : state) level.next_level();
}

/// A fresh controller and a saved hero read into it: 2 ms.
void pick_hero(benchmark::State& state) {
  arena level(voin);
  for ([[maybe_unused]] const auto run : state) mirefall::pick_hero(level.stage(), voin);
  if (level.stage().global.dungeongame != dark_forest) state.SkipWithError("the slot was not read");
}

/// The pixels of a frame of that fight: 3 ms.
void render_fight(benchmark::State& state) {
  arena level(voin);
  level.surround_hero();
  render(state, record(level, [&] { level.fight(); }));
}

/// The frame of a film that takes the longest to render, after the one before it. Its pictures are loaded
/// first, and each frame is timed a few times, so that a hiccup of the machine does not choose it.
std::size_t costliest_frame(const std::vector<draw_list>& film) {
  constexpr int tries = 3;
  using clock = std::chrono::steady_clock;
  renderer screen(asset_folder::locate());
  for (const draw_list& frame : film) screen.render(frame);
  std::size_t costliest = 1;
  clock::duration longest{};
  for (std::size_t frame = 1; frame < film.size(); ++frame) {
    clock::duration shortest = clock::duration::max();
    for (int k = 0; k < tries; ++k) {
      screen.render(film[frame - 1]);
      const auto start = clock::now();
      screen.render(film[frame]);
      shortest = std::min(shortest, clock::now() - start);
    }
    if (shortest > longest) {
      longest = shortest;
      costliest = frame;
    }
  }
  return costliest;
}

/// The pixels of the heaviest effect at its height: 12 ms. That is the rings of prayer, which fear shares;
/// lightning's trails come next. The costliest frame of the rings is not the one with the longest list.
void render_spell(benchmark::State& state) {
  arena level(paladin);
  level.surround_hero();
  level.fight();
  level.cast(paladin_prayer, hero_of(level.stage()));
  const std::vector<draw_list> film = record(level, [&] { level.stage().run_frame(); });
  const std::size_t height = costliest_frame(film);
  render(state, {film[height - 1], film[height]});
}

BENCHMARK(play_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(build_level)->Unit(benchmark::kMillisecond);
BENCHMARK(pick_hero)->Unit(benchmark::kMillisecond);
BENCHMARK(render_fight)->Unit(benchmark::kMillisecond);
BENCHMARK(render_spell)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirefall::bench

BENCHMARK_MAIN();
