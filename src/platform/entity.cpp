/*
 * Runs an entity's life state, its countdown timers, its motion by velocity and route, and its
 * picture frames. These steps report through virtual handlers, which may destroy the entity or put
 * it to sleep, so the timer and animation loops look at its state again after each call.
 * Destroying marks the entity and sets a flag on the stage; neither `sleep` nor `wake` brings it
 * back.
 */
#include "platform/entity.h"

#include <algorithm>

#include "platform/canvas.h"
#include "platform/world.h"

namespace mirefall {

void entity::destroy() {
  if (!alive()) return;
  // Set before the handler runs, so that a second `destroy` from within `on_destroy` returns at
  // once.
  life_ = life::gone;
  stage_->has_dead_ = true;
  on_destroy();
}

void entity::sleep() {
  if (alive()) life_ = life::asleep;
}

void entity::sleep_out_of_view() {
  if (!roused_) sleep();
}

void entity::wake() {
  if (alive()) life_ = life::awake;
}

vec2 entity::scene_pos() const { return pinned_ ? pos + stage_->view().corner : pos; }

vec2 entity::pointer() const { return pinned_ ? stage_->finger() : stage_->finger() + stage_->view().corner; }

void entity::start(int timer, int frames) {
  // A timer number outside the array throws here, before its bit is set.
  frames_left_.at(timer) = std::max(frames, 1);
  running_timers_ |= 1U << timer;
}

void entity::cancel(int timer) { running_timers_ &= ~(1U << timer); }

void entity::count_down() {
  for (int timer = 0; running_timers_ >> timer != 0; ++timer) {
    if (running(timer)) --frames_left_[timer];
  }
}

void entity::fire_timers() {
  for (int timer = 0; running_timers_ >> timer != 0 && awake(); ++timer) {
    if (running(timer) && frames_left_[timer] <= 0) {
      // Cancelled first, so that the handler can start the same timer again.
      cancel(timer);
      on_timer(timer);
    }
  }
}

void entity::follow(std::vector<vec2> points, double speed) {
  velocity = {};
  route_ = std::move(points);
  if (route_.empty()) route_.push_back(pos);
  // Reversed so that the next point can be popped off the back.
  std::ranges::reverse(route_);
  route_speed_ = speed;
}

void entity::put_at(vec2 place) {
  pos = place;
  route_.clear();
}

void entity::advance() {
  velocity.y += gravity;
  pos += velocity;
  if (route_.empty()) return;

  double stride = route_speed_;
  while (!route_.empty()) {
    const double left = distance(pos, route_.back());
    if (left > stride + hair) {
      const vec2 way = route_.back() - pos;
      pos += vec2{way.x / left, way.y / left} * stride;
      return;
    }
    // The rest of the stride carries on: at speed 5 with a point 3 away, the entity passes it and
    // goes 2 towards the next.
    stride = std::max(stride - left, 0.0);
    pos = route_.back();
    route_.pop_back();
  }
  on_path_end();
}

void entity::animate() {
  if (frame_speed == 0 || picture == nullptr) return;
  // Ten steps of 0.1 add up to just under 1; `hair` lets the frame turn on the tenth all the same.
  for (frame_progress_ += frame_speed; frame_progress_ >= 1 - hair && alive();) {
    frame_progress_ -= 1;
    if (++frame >= picture->frames) {
      frame = 0;
      on_animation_end();
    }
  }
}

void entity::on_draw(canvas& out) const {
  if (picture != nullptr) out.sprite(*picture, frame, pos, look);
}

}  // namespace mirefall
