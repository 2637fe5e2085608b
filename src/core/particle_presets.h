// Every look that particles have. Some users aim or recolour a preset before a burst, and the change stays
// for the next; an effect that needs one to itself takes a copy.
#pragma once

#include "core/depths.h"
#include "media/sprites.h"
#include "platform/particles.h"

namespace mirefall {

struct particle_preset {
  particle_type type;
  int depth = 0;
};

// A trait is {least, most, change per frame, wiggle}.
// clang-format off
struct particle_presets {
  /// Sparkles of the menu and the banners.
  particle_preset start{
      {.shape = &sprite::particle_star, .size = {0.001, 0.01, 0, 0.3},
       .colours = {{{255, 255, 176}, {255, 255, 0}, {255, 255, 255}}}, .alphas = {0.8, 0.5, 0.1},
       .additive = true, .orientation = {0, 360, 5}, .direction = {0, 360, 5, 10}, .speed = {0.5, 3},
       .life = {10, 30}}, -10001};

  /// The fading shape of a transformed monster; its users set the picture and life.
  particle_preset prevr{
      {.shape = &sprite::particle_circle, .size = {1, 1, 0.01}, .alphas = {0.1, 0.16, 0.48}, .additive = true,
       .direction = {90}, .speed = {1, 2}, .life = {10, 40}}, layer::particles};

  /// Slashes.
  particle_preset smash1{
      {.shape = &sprite::particle_line, .size = {0.4, 0.4, 0, 0.1},
       .colours = {{{192, 192, 192}, {255, 255, 196}, {255, 255, 0}}}, .alphas = {0.1, 0.05, 0.01},
       .additive = true, .orientation = {220, 220, -2}, .direction = {220, 220, -2}, .speed = {1, 4},
       .life = {1, 20}}, layer::particles};

  /// Stars of an impact.
  particle_preset smash2{
      {.shape = &sprite::particle_star, .size = {0.3, 0.6},
       .colours = {{{255, 255, 255}, {255, 255, 128}, {255, 255, 0}}}, .alphas = {0.5, 1, 0.5},
       .additive = true, .orientation = {0, 360}, .direction = {0, 360}, .speed = {2, 4},
       .life = {10, 30}}, layer::particles};

  /// Stars over the stunned.
  particle_preset oglushen{
      {.shape = &sprite::particle_star, .size = {0.1, 0.3, 0, 0.2},
       .colours = {{{255, 255, 255}, {255, 255, 0}, {255, 255, 255}}}, .alphas = {0.5, 0.5, 0.5},
       .additive = true, .direction = {180, 180, 4}, .speed = {2}, .life = {100}}, -9000};

  /// Poison bubbles.
  particle_preset poison{
      {.shape = &sprite::particle_ring, .size = {0.2, 0.5, 0, 0.1},
       .colours = {{{0, 128, 64}, {0, 255, 0}, {0, 255, 128}}}, .alphas = {0.4, 0.3, 0.2},
       .direction = {60, 120, 0, 10}, .speed = {1, 4}, .life = {10, 30}}, -3000};

  /// A fiery impact.
  particle_preset fireballudar{
      {.shape = &sprite::particle_pixel, .size = {5, 5, -0.2},
       .colours = {{{255, 255, 128}, {255, 128, 0}, {255, 128, 0}}}, .alphas = {1, 1, 1}, .additive = true,
       .direction = {0, 360, 0, 30}, .speed = {3}, .life = {10, 20}}, layer::particles};

  /// Stars of an opened chest.
  particle_preset sunduk{
      {.shape = &sprite::particle_star, .size = {0.1, 0.2},
       .colours = {{{255, 255, 255}, {255, 255, 0}, {255, 0, 0}}}, .alphas = {0.6, 0.4, 0.2},
       .additive = true, .orientation = {0, 360}, .direction = {90, 90, 0, 5}, .speed = {3, 5},
       .life = {10, 20}}, layer::particles};

  /// What rises from a chalice; its users set the colours.
  particle_preset cubokhp{
      {.shape = &sprite::particle_line, .size = {0.1, 0.4},
       .colours = {{{128, 0, 0}, {128, 64, 64}, {255, 128, 128}}}, .alphas = {0.5, 0.2, 0.05},
       .orientation = {90}, .direction = {90, 90, 0, 10}, .speed = {5}, .life = {5, 20}}, layer::particles};

  /// Sparks of a spent obelisk.
  particle_preset pt1{
      {.shape = &sprite::particle_spark, .size = {0.1, 0.1, 0, 0.2},
       .colours = {{{192, 192, 192}, {128, 128, 128}, {255, 255, 255}}}, .alphas = {0.3, 1, 0.2},
       .direction = {80, 100, 0, 10}, .speed = {2, 5, 0, 1}, .life = {30}}, -3000};

  /// Rays of a new level.
  particle_preset levelup{
      {.shape = &sprite::particle_line, .size = {0.2, 0.3, 0, 0.1},
       .colours = {{{255, 255, 255}, {255, 255, 196}, {255, 255, 0}}}, .alphas = {0.3, 0.2, 0.1},
       .additive = true, .orientation = {90}, .direction = {90, 90, 0, 10}, .speed = {4},
       .life = {20, 30}}, layer::particles};

  /// Mana returns.
  particle_preset manaup{
      {.shape = &sprite::particle_star, .size = {0.2, 0.3, 0, 0.1},
       .colours = {{{128, 128, 192}, {67, 139, 188}, {128, 128, 255}}}, .alphas = {0.2, 0.4, 0.2},
       .additive = true, .direction = {90, 90, 0, 100}, .speed = {1, 4},
       .life = {20, 50}}, layer::particles};

  /// Health returns.
  particle_preset hpup{
      {.shape = &sprite::particle_spark, .size = {0.2, 0.3, 0, 0.1},
       .colours = {{{255, 0, 0}, {255, 128, 128}, {255, 0, 0}}}, .alphas = {0.2, 0.4, 0.2}, .additive = true,
       .direction = {90, 90, 0, 100}, .speed = {1, 4}, .life = {20, 50}}, layer::particles};

  /// Fire rains on the mage.
  particle_preset firebomb{
      {.shape = &sprite::particle_circle, .size = {0.9, 1, 0.02}, .scale = {1, 0.7},
       .colours = {{{255, 255, 255}, {255, 255, 0}, {255, 128, 0}}}, .alphas = {0.5, 0.5, 0.5},
       .direction = {270, 270, 0, 30}, .speed = {5}, .life = {25}}, layer::particles};

  /// The ring of fear and of prayer; its users set the colours.
  particle_preset strah{
      {.shape = &sprite::particle_ring, .size = {1, 1, 0.3},
       .colours = {{{192, 192, 192}, {0, 0, 0}, {255, 128, 128}}}, .alphas = {0.5, 0.2, 0.05},
       .relative = true, .direction = {0, 360}, .life = {30}}, layer::particles};

  /// A fireball's trail.
  particle_preset fireball{
      {.shape = &sprite::particle_pixel, .size = {5, 5, -0.2},
       .colours = {{{255, 255, 128}, {255, 128, 0}, {255, 128, 0}}}, .alphas = {1, 1, 1}, .additive = true,
       .direction = {0, 0, 0, 30}, .speed = {3}, .life = {10, 20}}, layer::particles};

  /// A frosty impact.
  particle_preset coldudar{
      {.shape = &sprite::particle_pixel, .size = {5, 5, -0.2},
       .colours = {{{128, 255, 255}, {128, 128, 255}, {0, 0, 255}}}, .alphas = {1, 1, 1}, .additive = true,
       .direction = {0, 360, 0, 30}, .speed = {3}, .life = {10, 20}}, layer::particles};

  /// A frost bolt's trail.
  particle_preset zamoroz{
      {.shape = &sprite::particle_snow, .size = {0.2, 0.3, 0.01},
       .colours = {{{128, 255, 255}, {128, 128, 255}, {0, 0, 255}}}, .alphas = {0.4, 0.3, 0.2},
       .additive = true, .orientation = {0, 360}, .direction = {0, 0, 0, 30}, .speed = {2, 5},
       .life = {30}}, layer::particles};

  /// The ring of a great cast; bosses and bottles recolour it.
  particle_preset boss{
      {.shape = &sprite::particle_ring, .size = {1, 1, 0.3, 0.2}, .scale = {1, 0.9},
       .colours = {{{128, 64, 64}, {192, 192, 192}, {128, 128, 128}}}, .alphas = {0.2, 0.5, 0.2},
       .additive = true, .direction = {0, 360, 50, 50}, .life = {30}}, layer::particles};

  /// The whirlwind.
  particle_preset vihr{
      {.shape = &sprite::particle_line, .size = {1, 1, 0, 1},
       .colours = {{{192, 192, 192}, {128, 128, 128}, {192, 192, 192}}}, .alphas = {0.4, 1, 0.2},
       .additive = true, .orientation = {0, 0, 20}, .direction = {0, 0, 20}, .speed = {30},
       .life = {30}}, layer::particles};

  /// The ray of light.
  particle_preset luch{
      {.shape = &sprite::particle_line, .size = {1, 2, -0.03},
       .colours = {{{255, 255, 128}, {192, 192, 192}, {255, 255, 0}}}, .alphas = {0.1, 0.2, 0.1},
       .additive = true, .orientation = {0, 0, 0, 20}, .speed = {10, 10, 0.5},
       .life = {30}}, layer::particles};

  /// Sparks of the duel.
  particle_preset superhitblade{
      {.shape = &sprite::particle_star, .size = {0.1, 0.3},
       .colours = {{{255, 255, 128}, {255, 255, 255}, {255, 255, 0}}}, .alphas = {0.3, 0.6, 0.4},
       .additive = true, .orientation = {0, 360}, .direction = {0, 360}, .speed = {1, 3}, .gravity = 0.1,
       .life = {30}}, -100002};

  /// Dust of the shutting doors.
  particle_preset saveclose{
      {.shape = &sprite::particle_explosion, .size = {0.2, 0.6, -0.01},
       .colours = {{{255, 255, 255}, {213, 183, 128}, {192, 192, 192}}}, .alphas = {0.3, 0.4, 0.1},
       .additive = true, .orientation = {0, 360, 2}, .direction = {0, 360, 0, 10}, .speed = {1, 3},
       .life = {20, 40}}, -4100000};

  /// The flash of the doors' seal.
  particle_preset saveudar{
      {.shape = &sprite::particle_ring, .size = {1, 1, 0.3, 0.2}, .scale = {1, 0.9},
       .colours = {{{192, 192, 192}, {255, 255, 255}, {0, 0, 0}}}, .alphas = {0, 0.1, 0.2},
       .direction = {0, 360, 50, 50}, .life = {30}}, -4000004};

  /// A blood ball's trail.
  particle_preset bloodball{
      {.shape = &sprite::particle_circle, .size = {0.4, 1, -0.1},
       .colours = {{{128, 0, 0}, {255, 0, 0}, {255, 128, 128}}}, .alphas = {1, 1, 1}, .additive = true,
       .direction = {0, 0, 0, 30}, .speed = {3}, .life = {10, 20}}, layer::particles};

  /// A portal.
  particle_preset portal{
      {.shape = &sprite::particle_ring, .size = {1}, .colours = {{{128, 0, 128}, {192, 192, 192}, {0, 0, 0}}},
       .alphas = {0.7, 0.6, 0.5}, .direction = {0, 360}, .speed = {1}, .life = {20, 30}}, layer::particles};

  /// Drained life.
  particle_preset hpvisosal{
      {.shape = &sprite::particle_sphere, .size = {0.1, 0.3},
       .colours = {{{128, 0, 0}, {255, 0, 0}, {255, 0, 0}}}, .alphas = {0.6, 0.4, 0.2},
       .direction = {90, 90, 0, 10}, .speed = {0.5, 4, 0.1}, .life = {10, 40}}, layer::particles};

  /// Drained mana.
  particle_preset manavisosal{
      {.shape = &sprite::particle_sphere, .size = {0.1, 0.3},
       .colours = {{{0, 0, 160}, {0, 0, 255}, {0, 128, 255}}}, .alphas = {0.6, 0.4, 0.2},
       .direction = {90, 90, 0, 10}, .speed = {0.5, 4, 0.1}, .life = {10, 40}}, layer::particles};

  /// Shards.
  particle_preset oskolki{
      {.shape = &sprite::particle_square, .size = {0.05, 0.1},
       .colours = {{{27, 27, 27}, {96, 96, 96}, {87, 87, 87}}}, .alphas = {1, 0.6, 0.3}, .orientation = {180},
       .relative = true, .direction = {60, 120, 0, 10}, .speed = {3, 5}, .gravity = 0.1,
       .life = {30, 60}}, layer::particles};

  /// The mage's teleport.
  particle_preset teleport{
      {.shape = &sprite::particle_circle, .size = {1}, .scale = {1, 0.5},
       .colours = {{{128, 128, 255}, {192, 192, 192}, {255, 255, 255}}}, .alphas = {0.5, 0.5, 0.5},
       .direction = {90}, .speed = {2, 5}, .life = {10, 30}}, layer::particles};

  /// Lightning; each bolt aims a copy of its own.
  particle_preset molniya{
      {.shape = &sprite::particle_line, .size = {0.3, 0.7}, .scale = {1, 0.3},
       .colours = {{{255, 255, 255}, {128, 255, 255}, {255, 255, 255}}}, .alphas = {0.5, 0.5, 0.8},
       .additive = true, .speed = {-55}, .life = {40}}, layer::particles};

  /// Holy light falls on the undead.
  particle_preset light_udar{
      {.shape = &sprite::particle_line, .size = {0.1, 0.4}, .scale = {2, 1},
       .colours = {{{255, 255, 0}, {255, 160, 64}, {255, 255, 0}}}, .alphas = {0.4, 0.4, 0.1},
       .additive = true, .orientation = {90, 90, 0, 1}, .direction = {270, 270, 0, 1}, .speed = {4, 6, 0, 1},
       .life = {15}}, -2117};

  /// Smoke from one nostril of the title's dragon.
  particle_preset dragon{
      {.shape = &sprite::particle_smoke, .size = {0.1, 0.3, 0.02}, .alphas = {0.2, 0.1, 0.05},
       .direction = {310, 310, 5, 10}, .speed = {0.1, 4, 0, 1}, .gravity = 0.3, .life = {20, 40}}, -100};

  /// And from the other.
  particle_preset dragon2{
      {.shape = &sprite::particle_smoke, .size = {0.1, 0.3, 0.02}, .alphas = {0.2, 0.1, 0.05},
       .direction = {310, 310, -5, 10}, .speed = {0.1, 4, 0, 1}, .gravity = 0.3, .life = {20, 40}}, -100};
};
// clang-format on

}  // namespace mirefall
