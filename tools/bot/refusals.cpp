/*
 * Counts how often each named move leaves the game's state unchanged, and bars it for a while
 * after too many in a row.
 */
#include "bot/refusals.h"

#include "core/arithmetic.h"

namespace mirefall {

std::string named_at(std::string_view what, vec2 place) {
  return std::string(what) + " " + std::to_string(rounded(place.x)) + " " + std::to_string(rounded(place.y));
}

void refusal_memory::begin(std::string move, std::size_t state, std::int64_t frame) {
  judge(state, frame);
  under_way_.emplace(std::move(move), state);
}

void refusal_memory::judge(std::size_t state, std::int64_t frame) {
  if (!under_way_) return;
  // Emptied as it is read, so no move is judged twice.
  auto [move, before] = *std::exchange(under_way_, std::nullopt);
  record& made = moves_[std::move(move)];
  if (state != before) {
    made.in_a_row = 0;
  } else if (++made.in_a_row == most_in_a_row) {
    // The count starts over, so once the ban ends it takes ten more refusals to bring another.
    made.in_a_row = 0;
    made.dropped_until = frame + dropped_for;
  }
}

bool refusal_memory::dropped(std::string_view move, std::int64_t frame) const {
  const auto made = moves_.find(move);
  return made != moves_.end() && frame < made->second.dropped_until;
}

}  // namespace mirefall
