#pragma once

#include <vector>

#include "platform/commands.h"

namespace mirefall {

/// Collects a frame's sounds, and knows which ones go on until they are stopped.
class speaker {
 public:
  /// An effect plays once; a track loops, in place of the one before it.
  void play(const sound_clip& clip);
  /// Keeps an effect repeating or silent. Cheap enough to say in every frame.
  void loop(const sound_clip& clip, bool on);
  void stop_loops();
  void stop_track();
  void stop_all();
  void set_gain(const sound_clip& clip, double gain, int fade_ms);

  const sound_clip* track() const { return track_; }

  /// Hands over what was asked for since the last call.
  void flush(sound_list& into);

 private:
  sound_list pending_;
  const sound_clip* track_ = nullptr;
  std::vector<const sound_clip*> loops_;
};

}  // namespace mirefall
