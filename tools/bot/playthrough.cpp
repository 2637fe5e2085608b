/*
 * Drives one game until it ends and reports how. play() gives each turn to the monkey or the bot,
 * and between turns asks ending() whether the run is over. While a turn runs, the hand they share
 * calls back into watch(), which throws when the game breaks a rule or stalls. That exception cuts
 * the turn short and reaches play(), where it becomes the stuck outcome.
 */
#include "bot/playthrough.h"

#include <sstream>
#include <stdexcept>

#include "bot/invariants.h"
#include "hero/player.h"

namespace mirefall {
namespace {

constexpr std::int64_t minute = std::int64_t{60} * frames_per_second;
constexpr std::int64_t longest_without_advance = 15 * minute;
/// It may take in several challenges.
constexpr std::int64_t longest_level = 240 * minute;

/// What a replay does not show: the flags that decide whether the hero hears a tap.
std::string hero_flags(game_world& stage) {
  if (!stage.in_dungeon()) return "";
  const player& hero = hero_of(stage);
  std::ostringstream flags;
  flags << "; boy " << hero.boy << " hod " << hero.hod << " stop " << hero.stop << " attack " << hero.attack
        << " press " << hero.press << " go " << hero.go << " pth " << level_of(stage).pth << " following "
        << hero.following() << " spell " << hero.spell << " priziv " << hero.priziv;
  return flags.str();
}

}  // namespace

// Members are built in the order the header declares them: orders_ is in place before its seed is
// read, and hand_, set up there, exists before the bot and the monkey take hold of it.
playthrough::playthrough(storage& files, bot_orders orders)
    : orders_(std::move(orders)),
      files_(files),
      game_(files_, host_, orders_.seed),
      bot_{.stage = game_,
           .global = game_.global,
           .orders = orders_,
           .finger = hand_,
           .whim = random_source{orders_.seed + 1}},
      monkey_(game_, hand_, orders_.seed + 2) {}

run_report playthrough::play(const std::function<bool(game_world&)>& far_enough) {
  try {
    std::optional<outcome> end;
    while (!end) {
      monkeying() && monkey_.restless() ? monkey_.play() : bot_.move();
      end = far_enough && far_enough(game_) ? outcome::reached : ending();
    }
    report_.end = *end;
  } catch (const std::exception& failure) {
    report_.end = outcome::stuck;
    report_.trouble = failure.what() + hero_flags(game_);
  }
  report_.frames = game_.frame_number();
  return report_;
}

std::optional<outcome> playthrough::ending() {
  if (monkeying()) return std::nullopt;
  if (game_.in_scene(scene::book2)) return outcome::died;
  // Leans on the order of the scene enum: whatever stands after book2 counts as a win.
  if (game_.current_scene() > scene::book2) return outcome::won;
  const bool deep_enough = game_.global.dunge > orders_.levels;
  if (deep_enough && game_.in_scene(scene::mazeroom) && !game_.modal()) return outcome::reached;
  return std::nullopt;
}

void playthrough::watch() {
  if (const auto broken = broken_invariant(game_)) throw std::runtime_error(std::string(*broken));
  if (const auto refused = unreadable_slot(game_, files_)) throw std::runtime_error(*refused);

  const global_controll& hero = game_.global;
  const std::int64_t now = game_.frame_number();
  if (game_.in_dungeon()) {
    report_.level = hero.level;
    // The exchange stores the new dungeon number and yields the old one, so a change restarts both
    // clocks.
    if (std::exchange(report_.dunge, hero.dunge) != hero.dunge) last_descent_ = last_advance_ = now;
  }
  if (progress_.advanced(game_)) last_advance_ = now;
  // Holds the level's clock at zero through the monkey's frames, so its limit counts only from the
  // bot's own play.
  if (monkeying()) last_descent_ = now;
  if (now - last_advance_ > longest_without_advance)
    throw std::runtime_error("nothing has advanced for long");
  if (now - last_descent_ > longest_level) throw std::runtime_error("the level never ends");
}

}  // namespace mirefall
