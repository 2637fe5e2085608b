/*
 * Reads the command line as pairs of a name and a value. The seed starts out random and `--seed`
 * replaces it; if an option is repeated, the last one counts.
 */
#include "app/launch_options.h"

#include <random>
#include <stdexcept>
#include <string>

#include "platform/parsing.h"

namespace mirefall {

launch_options launch_options::parse(int argc, const char* const* argv) {
  launch_options options{.seed = std::random_device{}()};
  for (int i = 1; i < argc; i += 2) {
    const std::string_view name = argv[i];
    // A name at the end with nothing after it gets an empty value, so a lone `--saves` is refused.
    const std::string_view value = i + 1 < argc ? argv[i + 1] : "";
    if (name == "--saves" && !value.empty()) {
      options.saves = value;
    } else if (const auto seed = parse_number<std::uint64_t>(value); name == "--seed" && seed) {
      options.seed = *seed;
    } else {
      throw std::invalid_argument("usage: " + std::string(argv[0]) + " [--saves DIR] [--seed N]");
    }
  }
  return options;
}

}  // namespace mirefall
