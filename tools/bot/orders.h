#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "core/codes.h"

namespace mirefall {

/// What the bot is to play: its command line.
struct bot_orders {
  hero_class of = vor;
  dungeon_number dungeon = damned_rock;
  difficulty_level difficulty = medium;
  std::uint64_t seed = 1;
  int levels = levels_per_dungeon;  ///< It stops once it has left this many behind.
  bool strong = false;
  std::int64_t monkey = 0;  ///< For so many frames random input is mixed in, and no outcome ends the run.
  std::optional<std::filesystem::path> saves{};
  std::optional<std::filesystem::path> record{};  ///< A folder for the replay, even of a run that goes well.

  /// Throws the usage line if anything else is there.
  static bot_orders parse(int argc, const char* const* argv);
};

}  // namespace mirefall
