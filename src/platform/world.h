// Runs the entities of one scene at a time, a frame at a time. A frame depends on nothing but the seed and
// the input so far.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/entity.h"
#include "platform/particles.h"
#include "platform/population.h"
#include "platform/program.h"
#include "platform/random.h"
#include "platform/speaker.h"

namespace mirefall {

/// The part of the scene that is shown.
struct camera {
  static constexpr double unlimited = std::numeric_limits<double>::infinity();

  vec2 corner;
  handle<entity> target;         ///< Followed while there is one.
  vec2 anchor;                   ///< Where in the view the target is held.
  double max_speed = unlimited;  ///< Pixels a frame along each axis.

  rect area() const { return rect::sized(corner, view_width, view_height); }
};

class world : public program {
 public:
  random_source dice;    ///< For the rules.
  random_source jitter;  ///< For looks alone, so that they never change the game.
  speaker audio;

  explicit world(std::uint64_t seed);

  /// Gives the dice a new start; the one seed of the world decides it.
  void reseed() { dice.reseed(seeds_.bits()); }
  std::int64_t frame_number() const { return frame_number_; }

  // Entities. A query by class takes in its subclasses, and misses sleepers unless it says otherwise.

  /// Creates an entity and runs its `on_create` at once.
  template <class T, class... Args>
  T& spawn(vec2 at, Args&&... args) {
    auto owner = std::make_shared<T>(std::forward<Args>(args)...);
    T& made = *owner;
    admit(std::move(owner), at);
    return made;
  }

  template <class T>
  entity_range<T> all() {
    return {now_->entities.members<T>(), false};
  }
  template <class T>
  entity_range<T> all_with_sleepers() {
    return {now_->entities.members<T>(), true};
  }
  template <class T>
  T* first() {
    return all<T>().find([](const T&) { return true; });
  }
  template <class T>
  bool exists() {
    return first<T>() != nullptr;
  }
  template <class T>
  int count() {
    return all<T>().count();
  }
  template <class T>
  void destroy_all() {
    for (T& doomed : all<T>()) doomed.destroy();
  }

  /// The oldest whose box holds the point.
  template <class T>
  T* at_point(vec2 point) {
    return all<T>().find([&](const T& e) { return e.bounds().contains(point); });
  }
  template <class T>
  T* touching(const entity& asker) {
    const rect area = asker.bounds();
    return all<T>().find([&](const T& e) { return &e != &asker && e.bounds().overlaps(area); });
  }
  /// Of those that pass the test, the nearest to the point; of two equally near, the older.
  template <class T, class Test>
  T* nearest(vec2 point, Test passes) {
    T* best = nullptr;
    for (T& e : all<T>()) {
      if (passes(e) && (best == nullptr || distance(point, e.pos) < distance(point, best->pos))) best = &e;
    }
    return best;
  }
  /// Of those whose box the segment crosses, the nearest to its start.
  template <class T>
  T* on_line(vec2 from, vec2 to, const entity* except = nullptr) {
    return nearest<T>(from, [&](const T& e) { return &e != except && e.bounds().crossed_by(from, to); });
  }

  /// Wakes every sleeper, which stays up though it lies out of the view: it left the view when it fell
  /// asleep.
  void wake_all();
  /// Wakes what the area holds, which sleeps again the moment that it is found out of the view.
  void wake_within(const rect& area);

  /// The scene's particles of one depth.
  particle_system& particles_at(int depth);

  // Scenes. A change takes place at the end of the frame; one asked for as a scene starts, at once.

  void change_scene(int scene) { next_scene_ = scene; }
  /// The scene now running is put aside whole at its end, and goes on when it is next changed to.
  void keep_scene() { keep_scene_ = true; }
  void drop_kept_scene();
  int scene_number() const { return now_->number; }
  /// Whether the scene now running had been kept.
  bool scene_resumed() const { return now_->resumed; }
  camera& view() { return now_->view; }
  void end_game() { ended_ = true; }

  // Input.

  vec2 finger() const { return finger_; }
  bool finger_down() const { return finger_down_; }
  /// While the handlers of a press or a release run, a number that no other has; else 0.
  std::int64_t touch_under_way() const { return touch_under_way_; }
  /// Whether the press now being handled began on an entity of the class: what it landed on stays fixed,
  /// though a handler moves or destroys it.
  template <class T>
  bool press_began_on() const {
    return std::ranges::any_of(pressed_,
                               [](const entity* e) { return dynamic_cast<const T*>(e) != nullptr; });
  }

  void press(vec2 view_point) override { input_.push_back({input_event::press, view_point}); }
  void move(vec2 view_point) override { input_.push_back({input_event::move, view_point}); }
  void release() override { input_.push_back({input_event::release}); }
  void back() override { input_.push_back({input_event::back}); }

  void run_frame() override;
  const draw_list& picture() const override { return picture_; }
  const sound_list& sounds() const override { return sounds_; }
  bool ended() const override { return ended_; }

 protected:
  virtual vec2 scene_size(int scene) const = 0;
  /// Creates what a fresh scene places, and runs its set-up.
  virtual void build_scene(int scene) = 0;

  /// Changes the scene at once. Not for use within a frame.
  void enter_scene(int scene);

 private:
  friend class entity;

  struct scene_state {
    int number = 0;
    bool resumed = false;
    vec2 size;
    camera view;
    population entities;
    std::map<int, particle_system> particles;
  };

  struct input_event {
    enum { press, move, release, back } what;
    vec2 point;
  };

  void admit(std::shared_ptr<entity> newcomer, vec2 at);
  template <class Handler>
  void each_awake(Handler run);

  void run_timers();
  void run_input();
  void dispatch_touch(bool pressed);
  void check_bounds();
  void follow_target();
  void draw();

  random_source seeds_;
  std::int64_t frame_number_ = 0;
  bool ended_ = false;
  bool has_dead_ = false;

  std::unique_ptr<scene_state> now_ = std::make_unique<scene_state>();
  std::unique_ptr<scene_state> kept_;
  std::optional<int> next_scene_;
  bool keep_scene_ = false;

  std::deque<input_event> input_;
  vec2 finger_;
  bool finger_down_ = false;
  std::int64_t touches_ = 0;
  std::int64_t touch_under_way_ = 0;
  /// Under the finger as the press under way began. None is swept before the press ends.
  std::vector<const entity*> pressed_;

  std::vector<const entity*> back_to_front_;
  draw_list picture_;
  sound_list sounds_;
};

}  // namespace mirefall
