#pragma once

#include "core/depths.h"
#include "core/game_world.h"
#include "platform/canvas.h"

namespace mirefall {

/// The base of every entity of the game, with short ways to what all of them use.
class game_entity : public entity {
 public:
  game_world& stage() const { return static_cast<game_world&>(entity::stage()); }

 protected:
  global_controll& global() const { return stage().global; }
  particle_presets& presets() const { return global().particles; }
  random_source& dice() const { return stage().dice; }
  random_source& jitter() const { return stage().jitter; }
  language lang() const { return global().lang; }

  void play(const sound_clip& clip) const { stage().audio.play(clip); }

  template <class T, class... Args>
  T& spawn(vec2 at, Args&&... args) const {
    return stage().spawn<T>(at, std::forward<Args>(args)...);
  }
};

}  // namespace mirefall
