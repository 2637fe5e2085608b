// The pirate's card game ("karti"). He and the player turn five cards by turns, the player first, and
// whoever turns the losing one forfeits the stake.
#pragma once

#include "core/button.h"
#include "core/window.h"

namespace mirefall {

class gui_karti;

/// Whose move it is.
enum karti_hod {
  karti_betting = -1,
  karti_player,
  karti_player_card,  ///< The player's card is turning.
  karti_pirate,
  karti_pirate_card,
};

/// One card on the table.
class karta final : public game_entity {
 public:
  bool dead = false;  ///< The losing card.

  explicit karta(gui_karti& table);

  std::string_view kind() const override { return "karta"; }

  bool face_down() const { return face_down_; }
  void turn_over();
  void lay_face_down();

 private:
  struct timer {
    enum { turn, end_hand };
  };

  void on_create() override;
  void on_timer(int timer) override;
  void on_press() override;
  void on_draw(canvas& out) const override;

  handle<gui_karti> table_;
  bool face_down_ = true;
  // Shares of the card's width: the back narrows to nothing, and then the face widens.
  double back_width_ = 1;
  double face_width_ = 0;
};

/// The table, at the view's corner. The stake is paid as it is raised, so leaving forfeits it.
class gui_karti final : public window {
 public:
  static constexpr int card_count = 5;
  static constexpr zone raise_zone{38, 368, 182, 418};
  static constexpr zone lower_zone{298, 368, 442, 418};
  static constexpr zone close_zone{410, 292, 473, 355};
  /// Cards count from 0.
  static constexpr vec2 card_centre(int n) { return {78.0 + 80 * n, 510}; }

  gui_karti() : window(layer::window, hero_hold::hold) {}

  std::string_view kind() const override { return "gui_karti"; }

  /// The stake.
  int stavka() const { return stavka_; }
  karti_hod hod() const { return hod_; }
  /// From the player's first card to the end of the hand, during which the stake stands.
  bool hand_running() const { return hand_running_; }

 private:
  friend class karta;

  struct timer {
    enum { deal, pirate_picks, change_stake };
  };
  enum class stake_button { none, raise, lower };

  void on_open() override;
  void on_close() override { stage().destroy_all<karta>(); }
  void on_press_at(vec2 point) override;
  void on_timer(int timer) override;
  void on_draw(canvas& out) const override;

  bool can_raise() const;
  bool can_lower() const { return !hand_running_ && stavka_ > 0; }
  void deal();
  void change_stake();
  void player_picks(karta& card);
  void pirate_picks();
  void pass_the_move();
  void end_hand();
  void record_streak(int wins);
  void shuffle();
  void draw_button(canvas& out, const button& control, stake_button which, bool enabled) const;

  int stavka_ = 0;
  karti_hod hod_ = karti_betting;
  bool hand_running_ = false;
  stake_button pending_ = stake_button::none;
};

}  // namespace mirefall
