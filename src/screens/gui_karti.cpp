/*
 * Plays hands of a card game for gold against the pirate, driven by presses and timers. Raising
 * the stake gives the player the move; a card that he picks turns by its own timer and then either
 * passes the move or ends the hand. hod_ tells whose card is turning, and so who has lost when the
 * losing one shows. The same five cards serve every hand until the window closes.
 */
#include "screens/gui_karti.h"

#include <vector>

#include "core/arithmetic.h"
#include "media/fonts.h"
#include "media/inks.h"
#include "media/sounds.h"

namespace mirefall {
namespace {

constexpr int highest_stake = 99;
constexpr int lucky_streak = 5;

// In frames.
constexpr int reaction_time = 5;  ///< Before the deal, a change of the stake or the turning of a card.
constexpr int turning_step = 2;
constexpr int losing_card_time = 10;
constexpr int pirate_thinking_time = 30;

// These serve as frame numbers in the card's sheet, so their order must match it.
enum card_frame { card_back, card_losing, card_safe };

constexpr button raise_button{gui_karti::raise_zone, {sprite::gui_raise, sprite::gui_raise_ru}};
constexpr button lower_button{gui_karti::lower_zone, {sprite::gui_reduce, sprite::gui_reduce_ru}};

}  // namespace

karta::karta(gui_karti& table) : table_(table) {}

void karta::on_create() {
  pin_to_view();
  picture = &sprite::karta;
  // Lesser depths are drawn later, which puts the cards over the table.
  depth = table_->depth - 1;
}

void karta::on_press() {
  if (face_down_) table_->player_picks(*this);
}

void karta::turn_over() {
  play(sound::svitok);
  // Cleared before the turning starts, so that the card can't be picked a second time meanwhile.
  face_down_ = false;
  start(timer::turn, reaction_time);
}

void karta::lay_face_down() {
  face_down_ = true;
  back_width_ = 1;
  face_width_ = 0;
}

void karta::on_timer(int timer) {
  if (timer == timer::end_hand) return table_->end_hand();
  // The exact comparison relies on approach landing on 1 itself. A losing card stays in sight for
  // ten frames more before the hand ends; any other passes the move at once.
  if (face_width_ == 1) return dead ? start(timer::end_hand, losing_card_time) : table_->pass_the_move();

  if (back_width_ > 0) {
    approach(back_width_, 0, 0.1);
  } else {
    approach(face_width_, 1, 0.1);
  }
  // Each tick changes one width by a tenth, so a whole turn takes about twenty ticks, or forty
  // frames.
  start(timer::turn, turning_step);
}

void karta::on_draw(canvas& out) const {
  if (back_width_ > 0) out.sprite(*picture, card_back, pos, {.scale = {back_width_, 1}});
  if (face_width_ > 0) out.sprite(*picture, dead ? card_losing : card_safe, pos, {.scale = {face_width_, 1}});
}

void gui_karti::on_open() {
  picture = &sprite::gui_karti;
  start(timer::deal, reaction_time);
}

void gui_karti::on_press_at(vec2 point) {
  // Any press starts the wait anew, even one that hits neither button.
  start(timer::change_stake, reaction_time);
  if (raise_zone.hit(point)) pending_ = stake_button::raise;
  if (lower_zone.hit(point)) pending_ = stake_button::lower;
  if (clicked(stage(), close_zone, point)) destroy();
}

void gui_karti::on_timer(int timer) {
  if (timer == timer::deal) deal();
  if (timer == timer::pirate_picks) pirate_picks();
  // During a hand the timer runs out without effect, and pending_ keeps its button.
  if (timer == timer::change_stake && !hand_running_) change_stake();
}

void gui_karti::deal() {
  // A button pressed before the deal waits for the next press, as does one pressed during a hand.
  cancel(timer::change_stake);
  for (int n = 0; n < card_count; ++n) spawn<karta>(card_centre(n), *this);
  shuffle();
}

void gui_karti::shuffle() {
  // Exactly one card gets the mark: a draw of 2 marks the third that the loop meets.
  const int losing = dice().integer(0, card_count - 1);
  int n = 0;
  for (karta& card : stage().all<karta>()) {
    card.lay_face_down();
    card.dead = n++ == losing;
  }
}

bool gui_karti::can_raise() const { return !hand_running_ && global().gold >= 1 && stavka_ < highest_stake; }

void gui_karti::change_stake() {
  // Taken and cleared in one go, so one press changes the stake once at most. The click sounds
  // even if the change is refused.
  const stake_button pressed = std::exchange(pending_, stake_button::none);
  if (pressed != stake_button::none) play(sound::click);
  if (pressed == stake_button::raise && can_raise()) {
    ++stavka_;
    --global().gold;
    // This ends the betting state that the window opens in.
    hod_ = karti_player;
  } else if (pressed == stake_button::lower && can_lower()) {
    --stavka_;
    ++global().gold;
  }
}

void gui_karti::player_picks(karta& card) {
  // The stake needs its own test: after it is lowered to 0, or a hand ends, the move is still the
  // player's.
  if (!in_front() || hod_ != karti_player || stavka_ == 0) return;
  card.turn_over();
  hod_ = karti_player_card;
  hand_running_ = true;
}

void gui_karti::pirate_picks() {
  std::vector<karta*> left;
  for (karta& card : stage().all<karta>()) {
    if (card.face_down()) left.push_back(&card);
  }
  // There is always a card to pick: the pirate moves only after a harmless card, so the losing one
  // is still face down.
  dice().pick(left)->turn_over();
  hod_ = karti_pirate_card;
}

void gui_karti::pass_the_move() {
  hod_ = hod_ == karti_player_card ? karti_pirate : karti_player;
  if (hod_ == karti_pirate) start(timer::pirate_picks, pirate_thinking_time);
}

void gui_karti::end_hand() {
  // The move has not been passed on, so hod_ still names the one who turned the losing card.
  if (hod_ == karti_player_card) {
    play(sound::pirat_fail);
    record_streak(0);
  } else {
    // The stake was paid as it was raised: with 3 staked, 6 come back, a gain of 3.
    global().gold += 2 * stavka_;
    play(sound::pirat_win);
    if (global().win_pirat < lucky_streak) record_streak(global().win_pirat + 1);
    // Reads the count just recorded, so the win that lifts it from 4 to 5 unlocks at once. It then
    // stays at 5 until a loss.
    if (global().win_pirat >= lucky_streak) stage().unlock(achiv_lucky);
  }
  stavka_ = 0;
  hand_running_ = false;
  hod_ = karti_player;
  shuffle();
}

void gui_karti::record_streak(int wins) {
  global().win_pirat = wins;
  stage().saves.write_progress(progress_part::card_streak);
}

void gui_karti::on_draw(canvas& out) const {
  window::on_draw(out);
  canvas face = out.from(pos);
  face.text(number_text(stavka_), {240, 347},
            {.font = &font::font3, .alignment = align::centre, .fill = ink::dark_brown});
  draw_button(face, raise_button, stake_button::raise, can_raise());
  draw_button(face, lower_button, stake_button::lower, can_lower());
  face.sprite(sprite::gui_money, lang(), {240, 630});
  face.text(number_text(global().gold), {310, 612}, {.font = &font::font3, .fill = ink::dark_brown});
}

/// While one button is pending, the other is out of sight unless it is disabled.
void gui_karti::draw_button(canvas& out, const button& control, stake_button which, bool enabled) const {
  if (!enabled) return control.draw(out, lang(), button_disabled);
  // pending_ lasts until change_stake takes it, so the button looks pressed throughout the wait.
  if (pending_ == stake_button::none) control.draw(out, lang(), button_up);
  if (pending_ == which) control.draw(out, lang(), button_pressed);
}

}  // namespace mirefall
