// mirefall-drive [--saves DIR] [--seed N]: answers each line of its input with one line of JSON; driver.h
// lists the commands. Without --saves the game starts afresh and its files stay in memory.

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "app/launch_options.h"
#include "app/saves_folder.h"
#include "drive/driver.h"
#include "platform/files.h"

namespace mirefall {
namespace {

void drive(const launch_options& options) {
  std::unique_ptr<storage> saves = std::make_unique<memory_storage>();
  std::optional<folder_lock> only_game;
  if (options.saves) {
    only_game.emplace(hold_saves_folder(*options.saves));
    saves = std::make_unique<disk_storage>(*options.saves);
  }
  driver puppet(*saves, options.seed);
  for (std::string line; std::getline(std::cin, line);) std::cout << puppet.answer(line) << std::endl;
}

}  // namespace
}  // namespace mirefall

int main(int argc, char** argv) {
  std::signal(SIGXFSZ, SIG_IGN);  // As in the game: a limit on file sizes only fails a save.
  try {
    mirefall::drive(mirefall::launch_options::parse(argc, argv));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "mirefall-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
