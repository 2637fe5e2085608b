/*
 * Follows single particles frame by frame and compares the sprites they draw with values worked
 * out by hand. The fixture's after() first advances the system and then draws it, so calls within
 * a test add up along one life. The ranges used have equal ends, which keeps the seeded random
 * source from affecting the results.
 */
#include "platform/particles.h"

#include <gtest/gtest.h>

#include "platform/random.h"

namespace mirefall {
namespace {

constexpr sprite_sheet dot{"dot", 1, 8, 8, {4, 4}};

class particles : public testing::Test {
 protected:
  random_source random{1};
  particle_system system;

  std::vector<sprite_command> after(int frames, vec2 view_corner = {}) {
    // With 0 frames nothing moves, and the present state is merely drawn again.
    for (int i = 0; i < frames; ++i) system.update();
    draw_list list;
    system.draw(list, view_corner);
    std::vector<sprite_command> sprites;
    for (const draw_command& command : list) sprites.push_back(std::get<sprite_command>(command));
    return sprites;
  }
};

TEST_F(particles, one_moves_grows_and_blends_through_its_life) {
  constexpr particle_type type{.shape = &dot,
                               .size = {1, 1, 0.5},
                               .scale = {2, 1},
                               .colours = {ink::black, {200, 100, 0}, ink::white},
                               .alphas = {0, 1, 0.5},
                               .orientation = {10, 10, 1},
                               .relative = true,
                               .direction = {90},
                               .speed = {3, 3, 1},
                               .life = {8}};
  system.burst(type, {1100, 1100}, 1, random);

  const sprite_command young = after(2, {1000, 1000}).at(0);
  EXPECT_EQ(young.at, (vec2{100, 100 - 4 - 5}));
  // After 2 of 8 frames a quarter of the life has passed, halfway from the first colour and alpha
  // to the second. Size is 1 + 2 * 0.5 = 2, times the scale {2, 1}; the angle is 10 + 2 * 1 plus
  // the direction 90. Speed grows before each move, hence steps of 4 and 5.
  EXPECT_EQ(young.style, (sprite_style{.scale = {4, 2}, .angle = 102, .tint = {100, 50, 0}, .alpha = 0.5}));
  // Six frames are three quarters of the life, halfway from alpha 1 to 0.5.
  EXPECT_EQ(after(4, {1000, 1000}).at(0).style.alpha, 0.75);
  EXPECT_TRUE(after(1).empty()) << "out of view";
  EXPECT_FALSE(system.empty());
  after(1);
  EXPECT_TRUE(system.empty());
}

TEST_F(particles, gravity_brings_a_thrown_one_back) {
  system.burst({.shape = &dot, .direction = {90}, .speed = {3}, .gravity = 1, .life = {9}}, {50, 50}, 1,
               random);
  // Gravity acts before each move: 50 - 2 - 1 = 47. The next four frames add 0, 1, 2 and 3, giving
  // 53.
  EXPECT_NEAR(after(2).at(0).at.y, 47, 1e-9);
  EXPECT_NEAR(after(4).at(0).at.y, 53, 1e-9);
}

TEST_F(particles, those_already_out_keep_their_type) {
  particle_type type{.shape = &dot, .life = {9}};
  system.burst(type, {}, 1, random);
  type.alphas = {0.5, 0.5, 0.5};
  system.burst(type, {}, 1, random);
  EXPECT_EQ(after(1).at(0).style.alpha, 1);
  EXPECT_EQ(after(0).at(1).style.alpha, 0.5);
}

}  // namespace
}  // namespace mirefall
