/*
 * Starts and silences tracks according to the scene and the player's settings. The two start
 * functions stop every sound before playing, whereas applying a setting touches only the track or
 * the effects' gains.
 */
#include "core/music.h"

#include "core/game_world.h"
#include "media/sounds.h"

namespace mirefall {
namespace {

constexpr double effect_gain = 0.4;
constexpr int gain_fade_ms = 100;

void play_dungeon_track(game_world& stage) {
  constexpr one_based<const sound_clip*, dungeon_count> tracks{&sound::music_dg1, &sound::music_dg2,
                                                               &sound::music_dg3};
  // When the run's number is not one of the three dungeons, nothing plays.
  if (tracks.has_index(stage.global.dungeongame)) stage.audio.play(*tracks[stage.global.dungeongame]);
}

}  // namespace

void start_menu_music(game_world& stage) {
  // Returning before stop_all keeps a menu track that is already playing from starting over.
  if (stage.global.music_off || stage.audio.track() == &sound::start) return;
  stage.audio.stop_all();
  stage.audio.play(sound::start);
}

void start_dungeon_music(game_world& stage) {
  if (stage.global.music_off) return;
  stage.audio.stop_all();
  play_dungeon_track(stage);
}

void apply_music_setting(game_world& stage) {
  if (stage.global.music_off) {
    stage.audio.stop_track();
  } else if (stage.in_scene(scene::menu)) {
    stage.audio.play(sound::start);
  } else {
    play_dungeon_track(stage);
  }
}

void apply_sound_setting(game_world& stage) {
  for (const sound_clip* effect : sound::effects) {
    // Effects are muted through their gain alone, which returns to 0.4 when sound comes back on.
    stage.audio.set_gain(*effect, stage.global.sound_off ? 0 : effect_gain, gain_fade_ms);
  }
}

}  // namespace mirefall
