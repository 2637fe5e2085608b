// Particles are only for the eye: no rule reads them, and they draw from their own generator.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/commands.h"

namespace mirefall {

class random_source;

/// One quantity of a particle over its life: `{least, most, change, wiggle}`.
struct particle_trait {
  double least = 0;  ///< At birth it is drawn evenly from `least` to `most`.
  double most = least;
  double change = 0;  ///< Added in every frame.
  double wiggle = 0;  ///< It swings this far to either side; the swings do not add up.

  /// Makes every later birth start at one value, as when a trail is aimed.
  constexpr void start_at(double value) { least = most = value; }

  friend constexpr bool operator==(const particle_trait&, const particle_trait&) = default;
};

/// In frames.
struct particle_life {
  int least = 1;
  int most = least;

  friend constexpr bool operator==(particle_life, particle_life) = default;
};

struct particle_type {
  const sprite_sheet* shape = nullptr;
  int frame = 0;
  particle_trait size{1};  ///< A factor on the shape's own size.
  vec2 scale{1, 1};
  std::array<colour, 3> colours{ink::white, ink::white, ink::white};  ///< At birth, mid-life and the end.
  std::array<double, 3> alphas{1, 1, 1};
  bool additive = false;
  particle_trait orientation;
  bool relative = false;  ///< The orientation is added to the direction of motion.
  particle_trait direction;
  particle_trait speed;  ///< Pixels a frame. Below zero the particle stands, and so marks a trail.
  double gravity = 0;    ///< Pixels a frame added downward in every frame.
  particle_life life;

  friend constexpr bool operator==(const particle_type&, const particle_type&) = default;
};

/// Particles that share a depth, in scene coordinates.
class particle_system {
 public:
  /// The new particles keep the type as it is now, whatever becomes of the caller's copy.
  void burst(const particle_type& type, vec2 at, int count, random_source& random);

  void update();
  /// Oldest first, leaving out those that the view cannot see.
  void draw(draw_list& list, vec2 view_corner) const;

  bool empty() const { return particles_.empty(); }

 private:
  struct particle {
    std::shared_ptr<const particle_type> type;
    vec2 position;
    double size = 0;
    double orientation = 0;
    double direction = 0;
    double speed = 0;
    int life = 0;
    int phase = 0;  ///< Keeps neighbours from wiggling in step.
    int age = 0;

    double swing(const particle_trait& trait, int period) const;
    void advance();
    sprite_style style() const;
  };

  std::vector<particle> particles_;
};

}  // namespace mirefall
