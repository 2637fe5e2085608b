#pragma once

#include "bot/hand.h"
#include "core/game_world.h"

namespace mirefall {

/// Now and then it snatches the bot's hand for a burst of random input.
class monkey {
 public:
  monkey(game_world& stage, hand& finger, std::uint64_t seed) : stage_(stage), finger_(finger), whim_(seed) {}

  bool restless() const { return stage_.frame_number() >= next_burst_; }
  void play();

 private:
  void gesture();
  vec2 anywhere();
  /// As often as not on something.
  vec2 point();

  game_world& stage_;
  hand& finger_;
  random_source whim_;
  std::int64_t next_burst_ = 0;
};

}  // namespace mirefall
