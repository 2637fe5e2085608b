/*
 * Moves play between scenes, rebuilds the state that outlives them, and hands out achievements and
 * particles. Scene changes here pass through go_to, which decides whether a kept level survives. A
 * challenge records its origin in global.challengego, which leave_challenge reads back, while
 * give_up_challenge leaves its destination in global.sbr for the controller to take up once the
 * dungeon scene starts.
 */
#include "core/game_world.h"

#include <string>

#include "core/black.h"

namespace mirefall {

game_world::game_world(storage& files, services& host_services, std::uint64_t seed)
    : world(seed), saves(files, global), host(host_services) {
  replace_controller();
}

void game_world::replace_controller() {
  reseed();
  // The reset precedes both reads, as it would otherwise wipe what they load.
  global = {};
  global.skills = skill_grid::lay_out(dice);
  saves.read_options();
  saves.read_progress();
}

void game_world::go_to(scene next) {
  if (next != scene::mazeroom && next != scene::challenge) drop_kept_scene();
  change_scene(static_cast<int>(next));
}

void game_world::enter_challenge(challenge_id which) {
  global.challengeselect = which;
  global.challengego = in_scene(scene::mazeroom);
  if (global.challengego) keep_scene();
  go_to(scene::challenge);
}

void game_world::leave_challenge() { go_to(global.challengego ? scene::mazeroom : scene::map); }

void game_world::give_up_challenge(scene next) {
  global.sbr = next;
  go_to(scene::mazeroom);
}

bool game_world::modal() { return touch_spent() || exists<black>(); }

void game_world::unlock(achievement won) {
  // Sets the flag and tests its old value in one step, so a call repeated on every frame awards
  // once.
  if (std::exchange(global.achiv[won], true)) return;
  saves.write_progress(progress_part::achievements);
  if (!host.signed_in()) host.sign_in();
  host.post_achievement(std::to_string(won), 100);
  show_achievement(won);
}

void game_world::burst(const particle_preset& preset, vec2 at, int count) {
  particles_at(preset.depth).burst(preset.type, at, count, jitter);
}

void game_world::scatter(const particle_preset& preset, vec2 centre, vec2 spread, int count) {
  for (int i = 0; i < count; ++i) {
    const double across = jitter.real(-spread.x, spread.x);
    burst(preset, centre + vec2{across, jitter.real(-spread.y, spread.y)}, 1);
  }
}

}  // namespace mirefall
