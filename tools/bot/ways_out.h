#pragma once
// Where its own moves lead nowhere, the bot does what a player would: it taps the floor, steps aside and
// back, pauses and resumes, or takes what a panel offers. It counts each way that it needed, for the census.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "platform/geometry.h"

namespace mirefall {

struct bot;
class game_world;

enum class way_out { step_aside, floor_tap, pause_and_resume, offer };
/// In the order of `way_out`, as the bot reports them.
constexpr std::array<std::string_view, 4> way_out_names{"step-aside", "floor-tap", "pause-resume", "offer"};
using way_out_counts = std::array<int, way_out_names.size()>;

/// In frames: more than the walk of a tile, and than the time in which a walk is fresh.
inline constexpr int fresh_walk = frames_per_second / 2 + 2;

/// What a player would see change, as one number: the scene and the window in front, the hero's counts and,
/// in a level, where everything awake stands and the flags of his fight. Outside a level, where clouds drift
/// and medallions circle for ever, only where the windows stand.
std::size_t state_of(game_world& stage);

void note(bot& me, way_out way);

/// Takes the way, if it fits the moment; true if it did, which took at least a frame. Stepping aside is a
/// step onto a free tile beside the hero and back.
bool take(bot& me, way_out way);

/// A walking tap on the nearest floor tile in sight on which nothing stands and to which the hero can walk,
/// or, with none such, the nearest out of his reach; then it waits until the tap's half second is over. False
/// if there is no such tile.
bool tap_bare_floor(bot& me);

/// Notices a game in which nothing new has happened for long, and then tries the next of a player's ways
/// out, in turn.
class stall_watch {
 public:
  /// True if it took a way out, which took at least a frame.
  bool try_way_out(bot& me);

 private:
  /// Whether the game stands in a state that it has not seen since the last kill or way out.
  bool news(bot& me);

  std::unordered_set<std::size_t> seen_;
  std::int64_t last_news_ = 0;  ///< The frame.
  int kills_ = 0;
  std::size_t next_way_ = 0;
  std::optional<way_out> waiting_way_{};  ///< Chosen, and waiting for a moment in which it fits,
  std::int64_t waiting_since_ = 0;        ///< since this frame.
};

}  // namespace mirefall
