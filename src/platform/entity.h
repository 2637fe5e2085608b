// Everything that lives in a scene. The world calls an entity's handlers in the order in which they are
// declared here; docs/architecture.md tells the frame.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/commands.h"

namespace mirefall {

class canvas;
class world;

/// A constructor only takes in what the entity is made with; all else waits for `on_create`.
class entity : public std::enable_shared_from_this<entity> {
 public:
  static constexpr int timer_count = 12;

  vec2 pos;
  vec2 velocity;       ///< Added to the position in every frame.
  double gravity = 0;  ///< Added to the downward velocity in every frame, before the move.
  double depth = 0;    ///< The greatest is drawn first.
  bool visible = true;

  const sprite_sheet* picture = nullptr;
  int frame = 0;
  double frame_speed = 0;  ///< Frames of the picture per frame of the game.
  sprite_style look;

  /// Relative to the position. Without one, the picture's frame is the box.
  std::optional<rect> fixed_box;

  entity() = default;
  entity(const entity&) = delete;
  entity& operator=(const entity&) = delete;
  virtual ~entity() = default;

  /// The name that tools show.
  virtual std::string_view kind() const = 0;

  world& stage() const { return *stage_; }

  /// Runs `on_destroy` at once. The entity is unseen from now on, but its memory lasts to the frame's end.
  void destroy();
  bool alive() const { return life_ != life::gone; }

  /// A sleeper runs no handlers and its timers wait; queries and presses miss it.
  void sleep();
  void wake();
  bool awake() const { return life_ == life::awake; }
  /// Sleeps as one does that leaves the view. One that a wake-all roused out of the view left it before, and
  /// so stays up until the view's surroundings have held it again (`world::wake_within`) and it leaves anew.
  void sleep_out_of_view();

  /// Whether its position is measured from the view's corner, as for bars and windows.
  bool pinned() const { return pinned_; }
  vec2 scene_pos() const;
  /// The finger, measured as the position is.
  vec2 pointer() const;
  /// The box, measured as the position is.
  rect bounds() const { return (fixed_box ? *fixed_box : picture ? picture->box() : rect{}) + pos; }

  /// Sets or restarts a timer: `on_timer` runs that many frames from now.
  void start(int timer, int frames);
  void cancel(int timer);
  bool running(int timer) const { return (running_timers_ >> timer & 1U) != 0; }

  double speed() const { return length(velocity); }
  void launch(double speed, double degrees) { velocity = polar(speed, degrees); }

  /// Walks through the points, in place of any other motion, and then runs `on_path_end`.
  void follow(std::vector<vec2> points, double speed);
  bool following() const { return !route_.empty(); }
  /// Moves it at once; a path under way is dropped without `on_path_end`.
  void put_at(vec2 place);

 protected:
  void pin_to_view() { pinned_ = true; }
  /// Leaves it where it stands now, and measures its position from the scene's corner from then on.
  void pin_to_scene() {
    pos = scene_pos();
    pinned_ = false;
  }
  /// Asks for the release of the press under way, wherever the finger is by then.
  void grab_finger() { grabbed_finger_ = true; }

  virtual void on_create() {}
  virtual void on_scene_start() {}
  virtual void on_timer(int /*timer*/) {}
  virtual void on_press() {}
  virtual void on_press_anywhere() {}
  virtual void on_release() {}
  virtual void on_release_anywhere() {}
  virtual void on_back_key() {}
  virtual void on_step() {}
  virtual void on_path_end() {}
  virtual void on_outside_view() {}
  virtual void on_outside_scene() {}
  /// The time to act on `stage().touching<Kind>(*this)`.
  virtual void on_collisions() {}
  virtual void on_end_step() {}
  virtual void on_animation_end() {}
  /// Draws the picture's frame at the position, with the look.
  virtual void on_draw(canvas& out) const;
  virtual void on_destroy() {}

 private:
  friend class world;

  enum class life : std::uint8_t { awake, asleep, gone };

  void count_down();
  void fire_timers();
  void advance();
  void animate();

  world* stage_ = nullptr;
  life life_ = life::awake;
  bool pinned_ = false;
  bool stepped_ = false;
  bool roused_ = false;  ///< By a wake-all, and not held by the view's surroundings since.
  bool grabbed_finger_ = false;
  std::uint32_t running_timers_ = 0;
  std::array<int, timer_count> frames_left_{};
  double frame_progress_ = 0;
  std::vector<vec2> route_;  ///< The points still to reach, the next one last.
  double route_speed_ = 0;
};

/// The way one entity remembers another: empty once that one is destroyed, and never reused.
template <class T>
class handle {
 public:
  handle() = default;
  handle(T& target) : memory_(target.weak_from_this()), target_(&target) {}  // NOLINT(*-explicit-*)

  T* get() const { return *this ? static_cast<T*>(target_) : nullptr; }
  explicit operator bool() const { return !memory_.expired() && target_->alive(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }

  /// Whether it was ever given a target, even one that is gone by now.
  bool was_set() const { return target_ != nullptr; }
  bool is(const entity& other) const { return !memory_.expired() && target_ == &other; }

 private:
  std::weak_ptr<entity> memory_;
  entity* target_ = nullptr;
};

}  // namespace mirefall
