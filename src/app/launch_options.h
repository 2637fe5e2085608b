#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace mirefall {

/// The command line `[--saves DIR] [--seed N]`.
struct launch_options {
  std::optional<std::filesystem::path> saves;
  std::uint64_t seed = 0;  ///< A random one unless it is given.

  /// Throws the usage line if anything else is there.
  static launch_options parse(int argc, const char* const* argv);
};

}  // namespace mirefall
