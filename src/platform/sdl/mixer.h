#pragma once

#include <SDL_mixer.h>

#include <map>

#include "platform/commands.h"
#include "platform/sdl/asset_folder.h"
#include "platform/sdl/sdl.h"

namespace mirefall {

/// Plays sound commands. Effects load on use and go when long unused; tracks are streamed. With no device
/// it is silent.
class mixer {
 public:
  explicit mixer(asset_folder assets);
  mixer(const mixer&) = delete;
  mixer& operator=(const mixer&) = delete;
  ~mixer();

  /// Called once a frame, which also moves the fades on.
  void play(const sound_list& commands);
  /// Holds every sound where it is.
  void set_paused(bool paused) const;

 private:
  struct voice {
    sdl_ptr<Mix_Chunk, Mix_FreeChunk> effect;
    double gain = 1;
    double target_gain = 1;
    int fade_frames = 0;  ///< Left until the gain reaches its target.
    int idle_frames = 0;  ///< Since the effect was last started.
  };

  void obey(const sound_command& command);
  void start(const sound_clip& clip, bool looping);
  void stop(const sound_clip& clip);
  void fade(const sound_clip& clip, voice& state) const;
  void apply_gain(const sound_clip& clip, const voice& state) const;

  asset_folder assets_;
  bool has_device_ = false;
  std::map<const sound_clip*, voice> voices_;
  sdl_ptr<Mix_Music, Mix_FreeMusic> music_;
  const sound_clip* track_ = nullptr;  ///< What `music_` was loaded from.
};

}  // namespace mirefall
