#pragma once

#include "app/game.h"
#include "bot/bot.h"
#include "bot/monkey.h"
#include "bot/progress_watch.h"
#include "bot/slot_watch.h"

namespace mirefall {

enum class outcome { won, reached, died, stuck };

struct run_report {
  outcome end = outcome::stuck;
  int dunge = 0;  ///< Where the hero was last seen, and
  int level = 0;  ///< his level then.
  std::int64_t frames = 0;
  std::string trouble;  ///< Why it is stuck.
};

/// One game from its start-up, played by the bot and watched in every frame.
class playthrough {
 public:
  /// For a strong hero, the files must hold him already.
  playthrough(storage& files, bot_orders orders);

  /// Until the run ends, the ordered levels are behind it, or `far_enough` says so.
  run_report play(const std::function<bool(game_world&)>& far_enough = {});

  const std::set<std::string>& deeds() const { return bot_.deeds; }
  const way_out_counts& ways_out() const { return bot_.ways_out; }
  /// All the input so far, for mirefall-drive with the same seed and the files as they were at the start.
  std::string script() const { return hand_.script(); }

 private:
  bool monkeying() const { return game_.frame_number() < orders_.monkey; }
  std::optional<outcome> ending();
  /// Throws when an invariant breaks, a slot just written would not load, or nothing has advanced for long.
  void watch();

  bot_orders orders_;
  services host_;
  slot_watch files_;
  game game_;
  hand hand_{game_, [this] { watch(); }};
  bot bot_;
  monkey monkey_;

  run_report report_;
  progress_watch progress_;
  std::int64_t last_advance_ = 0;  ///< Frames, these two.
  std::int64_t last_descent_ = 0;
};

}  // namespace mirefall
