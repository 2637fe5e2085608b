// mirefall-bot: plays the game from the menu on by taps alone, and ends with one line of JSON. When it is
// stuck, or an invariant breaks, it fails and leaves a replay; docs/bot.md tells how to use that.

#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>

#include "app/saves_folder.h"
#include "bot/playthrough.h"
#include "bot/strong_hero.h"

namespace mirefall {
namespace {

/// In the order of `outcome`.
constexpr std::array outcome_names{"won", "reached", "died", "stuck"};

void copy_saves(const storage& from, storage& to) {
  std::vector<std::string> names{std::string(saved_files::options_name),
                                 std::string(saved_files::progress_name)};
  for (int of = 1; of <= class_count; ++of)
    names.push_back(saved_files::slot_name(static_cast<hero_class>(of)));
  for (const std::string& name : names) {
    const std::optional<std::string> bytes = from.read(name);
    if (bytes) {
      to.replace(name, *bytes, "partial");
    } else if (to.exists(name)) {
      to.remove(name);
    }
  }
}

std::filesystem::path replay_folder(const bot_orders& orders) {
  return orders.record.value_or("replay-" + std::to_string(orders.of) + "-" + std::to_string(orders.dungeon) +
                                "-" + std::to_string(orders.difficulty) + "-" + std::to_string(orders.seed));
}

void leave_replay(const bot_orders& orders, const storage& first_saves, std::string_view script) {
  const std::filesystem::path folder = replay_folder(orders);
  // Even a fresh hero's replay has the folder, empty, so that the replay goes as documented.
  std::error_code ignored;
  std::filesystem::create_directories(folder / "saves", ignored);
  disk_storage saves(folder / "saves");
  copy_saves(first_saves, saves);
  if (!disk_storage(folder).replace("script.txt", script, "partial")) return;
  // A replay writes to its saved files, so the line plays on a copy of them: it ends the same every time.
  std::cerr << R"(replay: saves=$(mktemp -d) && cp -R )" << folder / "saves" / "."
            << R"( "$saves" && )"
            << "mirefall-drive --seed " << orders.seed << R"( --saves "$saves" < )" << folder / "script.txt"
            << '\n';
}

bool run(const bot_orders& orders) {
  const auto started = std::chrono::steady_clock::now();
  std::unique_ptr<storage> saves = std::make_unique<memory_storage>();
  std::optional<folder_lock> only_game;
  if (orders.saves) {
    only_game.emplace(hold_saves_folder(*orders.saves));
    saves = std::make_unique<disk_storage>(*orders.saves);
  }
  if (orders.strong) save_hero(*saves, strong_hero(orders.of, orders.seed));
  memory_storage first_saves;
  copy_saves(*saves, first_saves);

  playthrough game(*saves, orders);
  const run_report report = game.play();

  std::cerr << "played:";
  for (const std::string& deed : game.deeds()) std::cerr << ' ' << deed << ';';
  std::cerr << "\nways out:";
  for (std::size_t way = 0; way < way_out_names.size(); ++way)
    std::cerr << ' ' << way_out_names.at(way) << ' ' << game.ways_out().at(way);
  std::cerr << '\n';
  const bool stuck = report.end == outcome::stuck;
  if (stuck) std::cerr << "stuck in frame " << report.frames << ": " << report.trouble << '\n';
  if (stuck || orders.record) leave_replay(orders, first_saves, game.script());

  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - started;
  std::cout << R"({"outcome": ")" << outcome_names.at(static_cast<std::size_t>(report.end))
            << R"(", "dunge": )" << report.dunge << R"(, "level": )" << report.level << R"(, "frames": )"
            << report.frames << R"(, "seconds": )" << taken.count() << "}\n";
  return !stuck;
}

}  // namespace
}  // namespace mirefall

int main(int argc, char** argv) {
  std::signal(SIGXFSZ, SIG_IGN);  // As in the game: a limit on file sizes only fails a save.
  try {
    return mirefall::run(mirefall::bot_orders::parse(argc, argv)) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << "mirefall-bot: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
