#include "platform/world.h"

#include <algorithm>

#include "platform/canvas.h"

namespace mirefall {
namespace {

/// How far a sleeper's picture may reach beyond its box.
constexpr double overhang = 16;

/// An entity without a box counts as a point.
bool wholly_outside(const entity& e, const rect& area) {
  const rect box = e.bounds();
  return box.empty() ? !area.contains(e.pos) : !box.overlaps(area);
}

}  // namespace

world::world(std::uint64_t seed) : seeds_(seed) {
  jitter.reseed(seeds_.bits());
  reseed();
}

void world::admit(std::shared_ptr<entity> newcomer, vec2 at) {
  entity& made = *newcomer;
  made.stage_ = this;
  made.pos = at;
  now_->entities.add(std::move(newcomer));
  made.on_create();
}

template <class Handler>
void world::each_awake(Handler run) {
  const std::vector<entity*>& everyone = now_->entities.everyone();
  for (std::size_t i = 0, present = everyone.size(); i < present; ++i) {
    if (everyone[i]->awake()) run(*everyone[i]);
  }
}

void world::wake_all() {
  for (entity* e : now_->entities.everyone()) {
    if (e->alive() && !e->awake()) {
      e->wake();
      e->roused_ = true;
    }
  }
}

void world::wake_within(const rect& area) {
  for (entity* e : now_->entities.everyone()) {
    if ((e->awake() && !e->roused_) || wholly_outside(*e, area)) continue;
    e->wake();
    e->roused_ = false;
  }
}

particle_system& world::particles_at(int depth) { return now_->particles[depth]; }

void world::run_frame() {
  ++frame_number_;
  run_timers();
  run_input();
  each_awake([](entity& e) {
    e.stepped_ = true;
    e.on_step();
  });
  each_awake([](entity& e) { e.advance(); });
  check_bounds();
  each_awake([](entity& e) { e.on_collisions(); });
  each_awake([](entity& e) { e.on_end_step(); });
  each_awake([](entity& e) { e.animate(); });
  for (auto& [depth, system] : now_->particles) system.update();
  follow_target();
  draw();

  if (std::exchange(has_dead_, false)) now_->entities.sweep();
  // A scene that asks for another as it starts is left at once, and runs no frame.
  while (next_scene_) enter_scene(*next_scene_);
  audio.flush(sounds_);
}

// All count down before any fires, so a timer set by another's handler is not cut short by a frame.
void world::run_timers() {
  each_awake([](entity& e) { e.count_down(); });
  each_awake([](entity& e) { e.fire_timers(); });
}

// A frame hears one press, release or key. A move waits for the frame after a press, and a release for the
// frame after a move, so that even the quickest drag is seen under way.
void world::run_input() {
  bool dragged = false;
  for (; !input_.empty() && input_.front().what == input_event::move; input_.pop_front()) {
    finger_ = input_.front().point;
    dragged = finger_down_;
  }
  if (input_.empty() || dragged) return;

  const input_event event = input_.front();
  input_.pop_front();
  if (event.what == input_event::back) return each_awake([](entity& e) { e.on_back_key(); });

  // There is one finger: before it can press again, it has to lift.
  if (finger_down_) dispatch_touch(false);
  if (event.what == input_event::press) {
    finger_ = event.point;
    dispatch_touch(true);
  }
}

void world::dispatch_touch(bool pressed) {
  finger_down_ = pressed;
  touch_under_way_ = ++touches_;
  const entity_range<entity> present{now_->entities.everyone(), false};
  if (pressed) {
    for (const entity& e : present) {
      if (e.bounds().contains(e.pointer())) pressed_.push_back(&e);
    }
  }
  for (entity& e : present) {
    const bool under_finger = e.bounds().contains(e.pointer());
    if (pressed && under_finger) e.on_press();
    if (!pressed && (std::exchange(e.grabbed_finger_, false) || under_finger)) e.on_release();
  }
  for (entity& e : present) pressed ? e.on_press_anywhere() : e.on_release_anywhere();
  pressed_.clear();
  touch_under_way_ = 0;
}

void world::check_bounds() {
  const rect view_area = now_->view.area();
  const rect scene_area{0, 0, now_->size.x, now_->size.y};
  each_awake([&](entity& e) {
    if (e.pinned() || !e.stepped_ || !wholly_outside(e, view_area)) return;
    e.on_outside_view();
    if (e.awake() && wholly_outside(e, scene_area)) e.on_outside_scene();
  });
}

void world::follow_target() {
  camera& view = now_->view;
  if (!view.target) return;
  const auto approach = [&](double from, double to, double limit) {
    const double goal = std::clamp(std::round(to), 0.0, std::max(limit, 0.0));
    return from + std::clamp(goal - from, -view.max_speed, view.max_speed);
  };
  const vec2 wanted = view.target->pos - view.anchor;
  view.corner = {approach(view.corner.x, wanted.x, now_->size.x - view_width),
                 approach(view.corner.y, wanted.y, now_->size.y - view_height)};
}

void world::draw() {
  back_to_front_.clear();
  // The view has moved since the sleepers were woken, and those that it now shows would leave a gap.
  const rect view = now_->view.area();
  const rect in_sight{view.left - overhang, view.top - overhang, view.right + overhang,
                      view.bottom + overhang};
  for (const entity* e : now_->entities.everyone()) {
    const bool shown = e->awake() || (e->alive() && e->bounds().overlaps(in_sight));
    if (shown && e->visible) back_to_front_.push_back(e);
  }
  std::ranges::stable_sort(back_to_front_, std::greater{}, &entity::depth);

  picture_.clear();
  const vec2 corner = now_->view.corner;
  auto layer = now_->particles.rbegin();
  const auto draw_particles_behind = [&](double depth) {
    for (; layer != now_->particles.rend() && layer->first > depth; ++layer)
      layer->second.draw(picture_, corner);
  };
  for (const entity* e : back_to_front_) {
    draw_particles_behind(e->depth);
    canvas out{picture_, e->pinned() ? vec2{} : corner};
    e->on_draw(out);
  }
  draw_particles_behind(-camera::unlimited);
}

void world::drop_kept_scene() {
  kept_.reset();
  keep_scene_ = false;
}

void world::enter_scene(int scene) {
  next_scene_.reset();
  audio.stop_loops();
  if (std::exchange(keep_scene_, false)) kept_ = std::move(now_);

  if (kept_ && kept_->number == scene) {
    now_ = std::move(kept_);
    now_->resumed = true;
  } else {
    now_ = std::make_unique<scene_state>();
    now_->number = scene;
    now_->size = scene_size(scene);
    build_scene(scene);
  }
  wake_all();
  each_awake([](entity& e) { e.on_scene_start(); });
  follow_target();
}

}  // namespace mirefall
