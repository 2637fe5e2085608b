/*
 * Starts the game and turns any standard exception into a message on stderr and a failing exit
 * code. The saves folder is claimed and the assets are required before the storage, the host
 * services and the game are built on them.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "app/game.h"
#include "app/launch_options.h"
#include "app/saves_folder.h"
#include "media/fonts.h"
#include "media/sounds.h"
#include "media/sprites.h"
#include "platform/files.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/main_loop.h"

namespace mirefall {
namespace {

void play(const launch_options& options) {
  const std::filesystem::path folder = options.saves ? *options.saves : user_data_folder("mirefall");
  // Being declared before `saves` and `adventure`, the lock is destroyed after them, so the folder
  // stays held until both are gone.
  const folder_lock only_game = hold_saves_folder(folder);
  const asset_folder assets = asset_folder::locate();
  assets.require(sprite::all);
  assets.require(font::all);
  assets.require(sound::effects);
  assets.require(sound::tracks);

  disk_storage saves(folder);
  desktop_services host;
  game adventure(saves, host, options.seed);
  run_in_window(adventure, "Mirefall", assets);
}

}  // namespace
}  // namespace mirefall

int main(int argc, char** argv) {
  std::signal(SIGXFSZ, SIG_IGN);  // A limit on file sizes fails a save; it must not end the game.
  try {
    mirefall::play(mirefall::launch_options::parse(argc, argv));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "mirefall: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
