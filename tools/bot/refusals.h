#pragma once
// A move of the bot's own that the game refuses over and over is dropped for a while, so that it takes
// another, as a player who sees a tap come to nothing tries something else.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/geometry.h"

namespace mirefall {

/// A move's name: what it does, and where, to the pixel.
std::string named_at(std::string_view what, vec2 place);

/// Judges each move that the bot names by the state of the game before and after it: a move that leaves the
/// game as it found it, such as an armed spell whose tap the game refuses and disarms, was refused.
class refusal_memory {
 public:
  /// Refused this often in a row, a move is dropped
  static constexpr int most_in_a_row = 10;
  /// for so many frames.
  static constexpr std::int64_t dropped_for = std::int64_t{30} * frames_per_second;

  /// The bot begins a move in this state; the move under way, if any, is judged first by it.
  void begin(std::string move, std::size_t state, std::int64_t frame);
  /// Judges the move under way, if any, by the state that it has left.
  void judge(std::size_t state, std::int64_t frame);
  bool dropped(std::string_view move, std::int64_t frame) const;
  bool judging() const { return under_way_.has_value(); }

 private:
  struct record {
    int in_a_row = 0;
    std::int64_t dropped_until = 0;  ///< The frame.
  };

  std::map<std::string, record, std::less<>> moves_;
  std::optional<std::pair<std::string, std::size_t>> under_way_;  ///< With the state in which it began.
};

}  // namespace mirefall
