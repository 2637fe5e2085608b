/*
 * Runs a one-reel slot machine as a panel with separate parts for the drum, the symbols and the
 * lever, which follow its slide and go when it closes. Pulling the lever takes the state from
 * waiting to pulled; the panel's own steps then take it through spinning to stopped, where the
 * prize is paid, and OK closes the window. Nothing returns the state to waiting, so a panel spins
 * once.
 */
#include "dungeon/gui_slotmachin.h"

#include <array>
#include <optional>

#include "core/arithmetic.h"
#include "media/sounds.h"

namespace mirefall {
namespace {

constexpr int symbol_count = reel_hp + 1;
constexpr int symbols_in_sight = 2;
constexpr int gold_prize = 10;

// Where symbols are on the reel.
constexpr double reel_x = 242;
constexpr double entry_y = 282;
constexpr std::array<double, symbols_in_sight> starting_ys{324, 436};
constexpr double stop_y = 420;
constexpr double resting_y = 424;
constexpr double exit_y = 478;

// In pixels a frame. Each symbol that enters slows the reel by one.
constexpr int full_speed = 16;
constexpr int creeping_speed = 2;

constexpr int closing_delay = 5;

/// Slides in with the panel, and goes with it.
class machine_part : public game_entity {
 public:
  std::string_view kind() const final { return picture->name; }

 protected:
  /// `behind` is its depth from the panel's.
  machine_part(gui_slotmachin& machine, const sprite_sheet& sheet, int behind) : machine_(machine) {
    pin_to_view();
    picture = &sheet;
    // The drum is at 2, the symbols at 1 and the lever at -1, so the symbols lie between the drum
    // and the panel, and the lever in front of it.
    depth = machine.depth + behind;
  }

  vec2 drawn_at() const { return pos - vec2{machine_->slide(), 0}; }
  void on_draw(canvas& out) const override { out.sprite(*picture, frame, drawn_at()); }

  handle<gui_slotmachin> machine_;
};

/// The drum behind the symbols.
class gui_slotmachin_fon final : public machine_part {
 public:
  explicit gui_slotmachin_fon(gui_slotmachin& machine)
      : machine_part(machine, sprite::gui_slotmachin_fon, 2) {}
};

/// A symbol on the reel.
class gui_slotmachin_item final : public machine_part {
 public:
  gui_slotmachin_item(gui_slotmachin& machine, int symbol)
      : machine_part(machine, sprite::gui_slotmachin_item, 1) {
    frame = symbol;
  }

 private:
  void on_step() override {
    if (pos.y > exit_y) destroy();
  }
};

/// The lever, and the hand that shows how to pull it.
class gui_slotmachin_richag final : public machine_part {
 public:
  static constexpr vec2 corner{324, 296};

  explicit gui_slotmachin_richag(gui_slotmachin& machine)
      : machine_part(machine, sprite::gui_slotmachin_richag, -1) {}

 private:
  static constexpr int lowest_frame = 4;
  static constexpr int hint_length = 100;

  bool at_rest() const { return frame_speed == 0 && machine_->state() == reel_state::waiting; }
  bool within_reach() const {
    return at_rest() && machine_->in_front() && !stage().is_open(panel::achievement);
  }

  void on_press() override {
    if (within_reach()) gripped_at_ = pointer().y;
  }

  void on_release() override {
    // Once the lever moves it is out of reach, so a release no longer clears the grip, and the
    // grip goes on hiding the hint in `on_draw`.
    if (!within_reach()) return;
    gripped_at_.reset();
    hinting_ = false;
  }

  void on_end_step() override {
    if (at_rest() && gripped_at_ && pointer().y > *gripped_at_ + gui_slotmachin::pull_length) {
      play(sound::ruletka);
      frame_speed = 0.5;
    }
    // Repeated on each step while the lever is this low; `release_reel` heeds only the first call,
    // as the state is then no longer waiting.
    if (frame >= lowest_frame) machine_->release_reel();
    hint_offset_ = hint_offset_ < hint_length ? hint_offset_ + 2 : 0;
  }

  void on_animation_end() override { frame_speed = 0; }

  void on_draw(canvas& out) const override {
    machine_part::on_draw(out);
    if (!hinting_ || gripped_at_) return;
    out.sprite(sprite::gui_slotmachin_help, 0, drawn_at() + vec2{80, 20 + hint_offset_},
               {.alpha = 1 - hint_offset_ / hint_length});
  }

  std::optional<double> gripped_at_;  ///< The finger's y.
  bool hinting_ = true;
  double hint_offset_ = 0;
};

}  // namespace

gui_slotmachin::gui_slotmachin() : window(layer::window, hero_hold::hold) {}

void gui_slotmachin::on_open() {
  pos = {};
  picture = &sprite::gui_slotmachin;
  frame = lang();
  spawn<gui_slotmachin_fon>(pos, *this);
  spawn<gui_slotmachin_richag>(gui_slotmachin_richag::corner, *this);
  // Only for show: it is drawn apart from the prize and removed when the reel is released.
  spawn<gui_slotmachin_item>({reel_x, resting_y}, *this, jitter().integer(reel_mana, reel_hp));
}

void gui_slotmachin::on_close() { stage().destroy_all<machine_part>(); }

void gui_slotmachin::release_reel() {
  if (state_ != reel_state::waiting) return;
  stage().destroy_all<gui_slotmachin_item>();
  state_ = reel_state::pulled;
}

void gui_slotmachin::on_step() {
  // The slide comes first: a lever pulled during it leaves the state at pulled, and the reel
  // starts only once the panel is in place.
  if (slide_ > 0) {
    approach(slide_, 0, window_slide_speed);
  } else if (state_ == reel_state::pulled) {
    start_reel();
  } else if (state_ == reel_state::spinning) {
    turn_reel();
  }
}

void gui_slotmachin::start_reel() {
  state_ = reel_state::spinning;
  next_symbol_ = dice().integer(reel_mana, reel_hp);
  for (const double y : starting_ys) let_in_symbol(y);
  set_speed(full_speed);
}

// Keeps two symbols on the reel: when one has passed `exit_y`, the next enters at the top and all
// slow by one. From 16 down to 2 that makes 14 entries after the starting two, so the last symbol
// is 15 places after the first: a first draw of `reel_mana`, 0, ends on 15 % 4 = 3, `reel_hp`. An
// even first draw thus makes the prizes equally likely. At creeping speed none enter, and the last
// one decides.
void gui_slotmachin::turn_reel() {
  if (speed_ > creeping_speed) {
    if (stage().count<gui_slotmachin_item>() >= symbols_in_sight) return;
    let_in_symbol(entry_y);
    // Set after the entry, so that the newcomer gets the speed too.
    set_speed(speed_ - 1);
  } else if (last_symbol_->pos.y >= stop_y) {
    state_ = reel_state::stopped;
    set_speed(0);
    pay(static_cast<reel_symbol>(last_symbol_->frame));
  }
}

void gui_slotmachin::let_in_symbol(double y) {
  last_symbol_ = spawn<gui_slotmachin_item>({reel_x, y}, *this, next_symbol_);
  next_symbol_ = (next_symbol_ + 1) % symbol_count;
}

void gui_slotmachin::set_speed(int speed) {
  speed_ = speed;
  for (entity& symbol : stage().all<gui_slotmachin_item>()) symbol.velocity.y = speed;
}

void gui_slotmachin::pay(reel_symbol prize) const {
  global_controll& hero = global();
  switch (prize) {
    case reel_mana:
      hero.mana = hero.maxmana;
      break;
    case reel_gold:
      hero.gold += gold_prize;
      break;
    case reel_point:
      ++hero.point;
      break;
    case reel_hp:
      hero.hp = hero.maxhp;
      break;
  }
}

void gui_slotmachin::on_press_at(vec2 point) {
  // A second tap during the delay must not start it afresh.
  if (state_ == reel_state::stopped && !running(timer::closing) && ok_zone.hit(point))
    start(timer::closing, closing_delay);
}

void gui_slotmachin::on_draw(canvas& out) const {
  canvas slid = out.from({-slide_, 0});
  window::on_draw(slid);
  const button_frame live = running(timer::closing) ? button_pressed : button_up;
  slid.sprite(sprite::gui_ok, state_ == reel_state::stopped ? live : button_disabled, ok_zone.corner());
}

}  // namespace mirefall
