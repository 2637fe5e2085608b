/*
 * Reads the command line into bot_orders, starting from the struct's defaults. Apart from
 * --strong, each option takes the argument after it as its value, and a repeated option overwrites
 * the earlier one. Unknown names, missing values and bad numbers all end in refuse(), which throws
 * the usage text.
 */
#include "bot/orders.h"

#include <limits>
#include <stdexcept>
#include <string_view>

#include "platform/parsing.h"

namespace mirefall {
namespace {

[[noreturn]] void refuse() {
  throw std::invalid_argument(
      "usage: mirefall-bot --class 1..6 --dungeon 1..3 --difficulty 0..2 --seed N [--levels N] [--strong] "
      "[--monkey FRAMES] [--saves DIR] [--record DIR]");
}

// Both bounds are allowed values. Without a given maximum, the type's own largest value is the
// limit.
template <class Number>
Number within(std::string_view text, Number least, Number most = std::numeric_limits<Number>::max()) {
  const auto number = parse_number<Number>(text);
  if (!number || *number < least || *number > most) refuse();
  return *number;
}

void set(bot_orders& orders, std::string_view name, std::string_view value) {
  if (name == "--class") {
    orders.of = static_cast<hero_class>(within(value, 1, class_count));
  } else if (name == "--dungeon") {
    orders.dungeon = static_cast<dungeon_number>(within(value, 1, dungeon_count));
  } else if (name == "--difficulty") {
    // The type is spelled out because the bounds are named difficulty levels, not plain ints.
    orders.difficulty = static_cast<difficulty_level>(within<int>(value, easy, hard));
  } else if (name == "--seed") {
    orders.seed = within<std::uint64_t>(value, 0);
  } else if (name == "--levels") {
    orders.levels = within(value, 0);
  } else if (name == "--monkey") {
    orders.monkey = within<std::int64_t>(value, 0);
  } else if (name == "--saves") {
    orders.saves = value;
  } else if (name == "--record") {
    orders.record = value;
  } else {
    refuse();
  }
}

}  // namespace

bot_orders bot_orders::parse(int argc, const char* const* argv) {
  bot_orders orders;
  for (int i = 1; i < argc; ++i) {
    const std::string_view name = argv[i];
    if (name == "--strong") {
      orders.strong = true;
    } else {
      // The increment moves on to the value; a name that comes last has none and is refused.
      if (++i == argc) refuse();
      set(orders, name, argv[i]);
    }
  }
  return orders;
}

}  // namespace mirefall
