/*
 * Creates particles in bursts, ages them frame by frame, and turns those in view into sprite
 * commands. Each particle points to a shared type and keeps its own size, orientation, direction
 * and speed, which drift by the type's changes. Wiggles are worked out afresh from age and phase
 * and are not stored in those fields.
 */
#include "platform/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/random.h"

namespace mirefall {
namespace {

// Frames from one swing to the next. They differ, so that a particle's wiggles drift apart.
constexpr int size_period = 16;
constexpr int orientation_period = 12;
constexpr int direction_period = 24;
constexpr int speed_period = 20;
// The least common multiple of the four periods, so that a random phase falls evenly within each
// of them.
constexpr int common_period = 240;

double at_birth(const particle_trait& trait, random_source& random) {
  return trait.least == trait.most ? trait.least : random.real(trait.least, trait.most);
}

double mix(double from, double to, double share) { return from + (to - from) * share; }

// Rounds each channel instead of cutting it off: halfway from 0 to 255 gives 128.
colour mix(colour from, colour to, double share) {
  const auto channel = [&](std::uint8_t colour::*part) {
    return static_cast<std::uint8_t>(rounded(mix(from.*part, to.*part, share)));
  };
  return {channel(&colour::red), channel(&colour::green), channel(&colour::blue)};
}

template <class T>
T along(const std::array<T, 3>& stages, double share_of_life) {
  // At 0.25 of its life a particle is halfway between the first two stages, at 0.75 halfway
  // between the last two.
  return share_of_life < 0.5 ? mix(stages[0], stages[1], 2 * share_of_life)
                             : mix(stages[1], stages[2], 2 * share_of_life - 1);
}

/// Whether a shape could reach into the view, however it is turned.
bool in_view(const sprite_sheet& shape, vec2 at, vec2 scale) {
  // No two points of the scaled shape are farther apart than its width plus its height, so a box
  // reaching that far to each side covers any turn about a point within it.
  const double reach = shape.width * std::abs(scale.x) + shape.height * std::abs(scale.y);
  return (rect::centred(2 * reach, 2 * reach) + at).overlaps({0, 0, view_width, view_height});
}

}  // namespace

void particle_system::burst(const particle_type& type, vec2 at, int count, random_source& random) {
  // Compares by value with the newest particle's type only, so that repeated bursts of one type
  // share a single copy.
  const bool as_before = !empty() && *particles_.back().type == type;
  const auto shared = as_before ? particles_.back().type : std::make_shared<const particle_type>(type);
  for (int i = 0; i < count; ++i) {
    particle born{.type = shared, .position = at};
    born.size = at_birth(type.size, random);
    born.orientation = at_birth(type.orientation, random);
    born.direction = at_birth(type.direction, random);
    born.speed = at_birth(type.speed, random);
    // At least 1, because `style` divides by it.
    born.life = std::max(1, random.integer(type.life.least, type.life.most));
    born.phase = random.integer(0, common_period - 1);
    particles_.push_back(std::move(born));
  }
}

void particle_system::update() {
  // Ageing comes before the removal, so that the particles left have a share of life below 1.
  for (particle& each : particles_) each.advance();
  std::erase_if(particles_, [](const particle& each) { return each.age >= each.life; });
}

void particle_system::draw(draw_list& list, vec2 view_corner) const {
  for (const particle& each : particles_) {
    const sprite_sheet* shape = each.type->shape;
    const vec2 at = each.position - view_corner;
    const sprite_style style = each.style();
    if (!shape || style.alpha <= 0 || !in_view(*shape, at, style.scale)) continue;
    const int frame = std::clamp(each.type->frame, 0, shape->frames - 1);
    list.emplace_back(sprite_command{.sheet = shape, .frame = frame, .at = at, .style = style});
  }
}

// A triangle wave between plus and minus `wiggle`. With a period of 16 it is at the full wiggle at
// 0, at 0 at 4, at the opposite end at 8, and back at 16.
double particle_system::particle::swing(const particle_trait& trait, int period) const {
  if (trait.wiggle == 0) return 0;
  const double turn = static_cast<double>((age + phase) % period) / period;
  return trait.wiggle * (std::abs(4 * turn - 2) - 1);
}

void particle_system::particle::advance() {
  ++age;
  size = std::max(0.0, size + type->size.change);
  orientation += type->orientation.change;
  direction += type->direction.change;
  speed = std::max(0.0, speed + type->speed.change);
  // Gravity is added to the velocity as a vector, which is then split up again: speed 3 at heading
  // 0 with gravity 4 becomes speed 5 at about 307 degrees.
  if (type->gravity != 0) {
    const vec2 velocity = polar(speed, direction) + vec2{0, type->gravity};
    speed = length(velocity);
    direction = direction_to({}, velocity);
  }
  position +=
      polar(speed + swing(type->speed, speed_period), direction + swing(type->direction, direction_period));
}

// A size that swings below zero counts as 0, so that the scale keeps its sign.
sprite_style particle_system::particle::style() const {
  const double share_of_life = static_cast<double>(age) / life;
  return {
      .scale = type->scale * std::max(0.0, size + swing(type->size, size_period)),
      .angle = orientation + swing(type->orientation, orientation_period) + (type->relative ? direction : 0),
      .tint = along(type->colours, share_of_life),
      .alpha = along(type->alphas, share_of_life),
      .additive = type->additive};
}

}  // namespace mirefall
