#include "core/window.h"

#include "core/arithmetic.h"

namespace mirefall {
namespace {

constexpr int release_delay = 5;
constexpr double fade_start = 0.6;
constexpr double fade_step = 0.01;

/// Of two at one depth the newer, which is drawn over the other.
template <class Test>
const window* front_window(game_world& stage, Test counts) {
  const window* front = nullptr;
  for (const window& open : stage.all<window>()) {
    if (open.visible && counts(open) && (front == nullptr || open.depth <= front->depth)) front = &open;
  }
  return front;
}

}  // namespace

const window* frontmost_window(game_world& stage) {
  return front_window(stage, [](const window&) { return true; });
}

window::window(int overlay_depth, hero_hold hold) : hold_(hold) {
  pin_to_view();
  depth = overlay_depth - layer::window_lead;
}

bool window::in_front() const {
  const auto listens = [this](const window& open) { return open.keeps_finger_from(*this); };
  return !stage().touch_spent() && front_window(stage(), listens) == this;
}

void window::on_create() {
  auto* overlay = stage().first<window_overlay>();
  if (overlay == nullptr) overlay = &spawn<window_overlay>({});
  overlay->fading_ = false;
  overlay->look.alpha = window_overlay::dim;
  overlay->move_behind_front_window();

  if (hold_ != hero_hold::none) {
    overlay->holds_hero_ = true;
    stage().hold_hero();
  }
  if (hold_ == hero_hold::hold_and_stop) stage().stop_hero();
  on_open();
}

void window::on_destroy() {
  stage().spend_touch();
  on_close();

  auto* overlay = stage().first<window_overlay>();
  if (overlay == nullptr) return;
  overlay->move_behind_front_window();
  // The overlay, and the hold on the hero, stay while another window is open, also where one of several
  // challenge offers closes, which would take every overlay with it: the level would then go live under the
  // offers still open, and taps meant for them would walk the hero or cast.
  if (stage().exists<window>()) return;
  if (std::exchange(overlay->holds_hero_, false)) stage().free_hero(release_delay);
  if (!overlay->fading_) overlay->destroy();
}

void window::on_press() {
  if (in_front()) on_press_at(pointer() - pos);
}

void window::on_release() {
  if (in_front()) on_release_at(pointer() - pos);
}

void window::fade_overlay() const {
  auto* overlay = stage().first<window_overlay>();
  if (overlay == nullptr || stage().count<window>() > 1) return;
  overlay->fading_ = true;
  overlay->look.alpha = fade_start;
}

void window_overlay::on_step() {
  if (fading_ && approach(look.alpha, 0, fade_step) && !stage().exists<window>()) destroy();
}

void window_overlay::move_behind_front_window() {
  const window* front = frontmost_window(stage());
  if (front != nullptr) depth = front->depth + layer::window_lead;
}

}  // namespace mirefall
