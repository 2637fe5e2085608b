// The music of the scenes, and the two settings that silence the game.
#pragma once

namespace mirefall {

class game_world;

/// Silences everything for the menu's track, unless that is playing already or music is off.
void start_menu_music(game_world& stage);
/// Silences everything for the dungeon's track, unless music is off.
void start_dungeon_music(game_world& stage);

/// Stops the music, or starts the scene's track from its beginning.
void apply_music_setting(game_world& stage);
void apply_sound_setting(game_world& stage);

}  // namespace mirefall
