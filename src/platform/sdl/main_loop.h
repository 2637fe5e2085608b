#pragma once

#include "platform/program.h"
#include "platform/sdl/asset_folder.h"

namespace mirefall {

/// Plays a program in a window, at 60 frames a second by the clock, until it ends or the window is closed.
/// Throws if there is no display or an asset cannot be loaded.
void run_in_window(program& game, const char* title, const asset_folder& assets);

}  // namespace mirefall
