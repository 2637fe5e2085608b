/*
 * Queues each request as a command until flush hands the list over. Clips are held by address, so
 * they must outlive the queue, track_ and loops_.
 */
#include "platform/speaker.h"

#include <algorithm>

namespace mirefall {

using verb = sound_command::verb;

void speaker::play(const sound_clip& clip) {
  if (clip.is_track) track_ = &clip;
  pending_.push_back({verb::play, &clip});
}

void speaker::loop(const sound_clip& clip, bool on) {
  const bool looping = std::ranges::find(loops_, &clip) != loops_.end();
  // Only a change is queued, so repeating the same wish adds nothing.
  if (on == looping) return;
  pending_.push_back({on ? verb::loop : verb::stop, &clip});
  if (on) {
    loops_.push_back(&clip);
  } else {
    std::erase(loops_, &clip);
  }
}

// This ends because each call erases the clip that it stops.
void speaker::stop_loops() {
  while (!loops_.empty()) loop(*loops_.back(), false);
}

void speaker::stop_track() {
  if (track_ != nullptr) pending_.push_back({verb::stop, track_});
  track_ = nullptr;
}

void speaker::stop_all() {
  pending_.push_back({verb::stop_all});
  track_ = nullptr;
  loops_.clear();
}

void speaker::set_gain(const sound_clip& clip, double gain, int fade_ms) {
  pending_.push_back({verb::set_gain, &clip, gain, fade_ms});
}

void speaker::flush(sound_list& into) {
  into.swap(pending_);
  // After the swap, this discards what the caller's list held before.
  pending_.clear();
}

}  // namespace mirefall
