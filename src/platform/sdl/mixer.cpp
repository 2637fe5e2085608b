/*
 * Carries out a frame's sound commands through SDL_mixer, then moves the clips' fades on by one
 * step. A clip gets a voice when a command first names it, which holds its gain and, for an
 * effect, the loaded samples; one track at a time sits apart in `music_`. Gains outlast the
 * samples, so an effect that is loaded again comes back as loud as it was set.
 */
#include "platform/sdl/mixer.h"

#include <algorithm>

namespace mirefall {
namespace {

constexpr int sample_rate = 44100;
constexpr int buffer_samples = 1024;
constexpr int channel_count = 32;
constexpr int every_channel = -1;
constexpr int free_channel = -1;
constexpr int for_ever = -1;
constexpr int frames_kept_idle = 5 * frames_per_second;

bool sounds_on(int channel, const Mix_Chunk* effect) {
  // A channel still remembers its last chunk after it has finished, so the chunk alone does not
  // prove that it sounds.
  return Mix_Playing(channel) && Mix_GetChunk(channel) == effect;
}

bool sounding(const Mix_Chunk* effect) {
  for (int channel = 0; channel < channel_count; ++channel) {
    if (sounds_on(channel, effect)) return true;
  }
  return false;
}

}  // namespace

mixer::mixer(asset_folder assets) : assets_(std::move(assets)) {
  has_device_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                Mix_OpenAudio(sample_rate, MIX_DEFAULT_FORMAT, 2, buffer_samples) == 0;
  if (has_device_) Mix_AllocateChannels(channel_count);
}

mixer::~mixer() {
  // Music and chunks must go while the device is open. Left to the members' own destructors, they
  // would be freed after it had closed.
  music_.reset();
  voices_.clear();
  if (has_device_) Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void mixer::play(const sound_list& commands) {
  if (!has_device_) return;
  for (const sound_command& command : commands) obey(command);
  for (auto& [clip, state] : voices_) {
    fade(*clip, state);
    // A loop can outlast the idle limit, so an effect that still sounds is kept: freeing its chunk
    // would cut it off. Only the samples go, and the voice stays with its gain.
    if (state.effect && ++state.idle_frames > frames_kept_idle && !sounding(state.effect.get()))
      state.effect.reset();
  }
}

void mixer::set_paused(bool paused) const {
  if (!has_device_) return;
  if (paused) {
    Mix_Pause(every_channel);
    Mix_PauseMusic();
  } else {
    Mix_Resume(every_channel);
    Mix_ResumeMusic();
  }
}

void mixer::obey(const sound_command& command) {
  switch (command.action) {
    case sound_command::verb::play:
    case sound_command::verb::loop:
      start(*command.clip, command.action == sound_command::verb::loop);
      break;
    case sound_command::verb::stop:
      stop(*command.clip);
      break;
    case sound_command::verb::stop_all:
      Mix_HaltChannel(every_channel);
      Mix_HaltMusic();
      break;
    case sound_command::verb::set_gain: {
      voice& state = voices_[command.clip];
      state.target_gain = std::clamp(command.gain, 0.0, 1.0);
      // At 60 frames a second, 500 ms makes 30 steps. A fade too short for one frame still gets
      // one, which `play` takes in this same call.
      state.fade_frames = std::max(1, command.fade_ms * frames_per_second / 1000);
      break;
    }
  }
}

void mixer::start(const sound_clip& clip, bool looping) {
  voice& state = voices_[&clip];
  const std::string file = assets_.file_of(clip).string();
  if (clip.is_track) {
    music_.reset(checked(Mix_LoadMUS(file.c_str()), "load " + file));
    // Must be set before `apply_gain`, which knows the music by this pointer.
    track_ = &clip;
    apply_gain(clip, state);
    Mix_PlayMusic(music_.get(), for_ever);
    return;
  }
  if (!state.effect) state.effect.reset(checked(Mix_LoadWAV(file.c_str()), "load " + file));
  apply_gain(clip, state);
  state.idle_frames = 0;
  Mix_PlayChannel(free_channel, state.effect.get(), looping ? for_ever : 0);
}

void mixer::stop(const sound_clip& clip) {
  if (&clip == track_) Mix_HaltMusic();
  const Mix_Chunk* effect = voices_[&clip].effect.get();
  for (int channel = 0; channel < channel_count; ++channel) {
    if (sounds_on(channel, effect)) Mix_HaltChannel(channel);
  }
}

void mixer::fade(const sound_clip& clip, voice& state) const {
  if (state.fade_frames == 0) return;
  // Divides what is left by the frames left, so the steps are even: from 1 to 0 in four frames
  // gives 0.75, 0.5, 0.25, 0. A new target halfway sets out from the present gain.
  state.gain += (state.target_gain - state.gain) / state.fade_frames--;
  apply_gain(clip, state);
}

void mixer::apply_gain(const sound_clip& clip, const voice& state) const {
  const int volume = rounded(state.gain * MIX_MAX_VOLUME);
  if (state.effect) Mix_VolumeChunk(state.effect.get(), volume);
  if (&clip == track_) Mix_VolumeMusic(volume);
}

}  // namespace mirefall
