#pragma once

#include <cstdint>

#include "core/director.h"
#include "core/global_controll.h"
#include "core/saved_files.h"
#include "platform/world.h"

namespace mirefall {

/// The world as this game's entities know it.
class game_world : public world, public director {
 public:
  global_controll global;
  saved_files saves;
  services& host;

  game_world(storage& files, services& host_services, std::uint64_t seed);

  /// Starts `global` afresh: no hero, a new skill grid, and the options and progress as they are on disk.
  void replace_controller();

  scene current_scene() const { return static_cast<scene>(scene_number()); }
  bool in_scene(scene which) const { return current_scene() == which; }
  bool in_dungeon() const { return in_scene(scene::mazeroom) || in_scene(scene::challenge); }
  /// The challenge being played; none in any other scene.
  challenge_id challenge() const {
    return in_scene(scene::challenge) ? global.challengeselect : no_challenge;
  }

  /// At the frame's end. A level kept for a challenge is dropped when play leaves the dungeon.
  void go_to(scene next);
  /// From a level, which is kept until the challenge ends, or from the world map.
  void enter_challenge(challenge_id which);
  /// Back to where the challenge was entered from.
  void leave_challenge();
  /// Gives the challenge up for the menu or hero selection, by way of the dungeon scene: a level kept for the
  /// challenge resumes there, or one is built afresh, with its music, and either is left as it starts.
  void give_up_challenge(scene next);

  /// Whether an overlay is up, or was when the press or release now being handled began.
  bool modal();
  /// Whether the press or release now being handled has closed something, and so must reach nothing else.
  bool touch_spent() const { return touch_under_way() != 0 && touch_under_way() == spent_touch_; }
  void spend_touch() { spent_touch_ = touch_under_way(); }

  /// Awards an achievement that is still locked: records, posts and shows it.
  void unlock(achievement won);

  void burst(const particle_preset& preset, vec2 at, int count);
  /// Single particles at random points up to `spread` away along each axis.
  void scatter(const particle_preset& preset, vec2 centre, vec2 spread, int count);

 private:
  std::int64_t spent_touch_ = 0;
};

}  // namespace mirefall
