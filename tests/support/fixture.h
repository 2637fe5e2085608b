// Plays the real game: frames, taps and loaded dice, with its files in memory.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/game.h"
#include "core/button.h"

namespace mirefall {

/// Writes down what the game asks of its host: "link URL", "advert", "sign in", "achievement 4".
struct recording_services final : services {
  std::vector<std::string> calls;

  void open_link(std::string_view address) override { calls.push_back("link " + std::string(address)); }
  void show_advert() override { calls.emplace_back("advert"); }
  void sign_in() override { calls.emplace_back("sign in"); }
  void post_achievement(std::string_view id, int /*percent*/) override {
    calls.push_back("achievement " + std::string(id));
  }
};

/// The game, with a way to put a scene of the test's own in the place of a real one.
class test_game final : public game {
 public:
  bool has_doors = true;  ///< Without them a level is in plain view from its first frame.

  using game::game;

  /// Enters a scene at once. With `build`, that is all that the scene holds, beside the controller.
  void enter(scene which, std::function<void()> build = {});
  void open_doors() override;

 private:
  void build_scene(int number) override;

  std::function<void()> custom_build_;
};

class game_test : public testing::Test {
 protected:
  memory_storage files;
  recording_services host;
  test_game stage{files, host, 1};
  global_controll& global = stage.global;
  std::vector<std::string> heard;  ///< Every sound started so far.

  /// Starts in an empty scene, with the guide's lessons and the hints out of the way.
  game_test();

  /// Replaces the hero with a new one, on the first level of the first dungeon.
  void new_hero(hero_class of);

  void wait(int frames);
  /// Runs frames until the condition holds, and returns how many; fails the test after `limit`.
  int wait_until(const std::function<bool()>& done, int limit = 1000);

  // In view pixels. Each press, move and release takes one frame.
  void press(vec2 at);
  void move(vec2 to);
  void release();
  void back();
  void tap(vec2 at);
  /// The middle of a zone that is measured from an entity's position.
  void tap(const entity& owner, const zone& area) { tap(in_view(owner) + area.centre()); }
  /// The middle of an entity's box.
  void tap(const entity& target) { tap(in_view(target) - target.pos + target.bounds().centre()); }
  void drag(vec2 from, vec2 to);
  vec2 in_view(const entity& e) { return e.scene_pos() - stage.view().corner; }

  /// From now on every draw between these bounds gives this result.
  void force(int low, int high, int result);
  /// From now on every draw that is not forced gives its highest result, so that no one-in-n chance with n
  /// above 2 comes up. Not for code that draws until it finds a free tile.
  void force_highest() { highest_ = true; }

  /// What the last frame drew.
  std::vector<std::string> texts() const;
  std::vector<sprite_command> drawn(const sprite_sheet& sheet) const;

  /// The oldest awake entity of a class, which must exist.
  template <class T>
  T& the() {
    T* found = stage.first<T>();
    if (found == nullptr) throw std::logic_error(std::string("no entity of class ") + typeid(T).name());
    return *found;
  }

 private:
  std::map<std::pair<int, int>, int> forced_;
  bool highest_ = false;
};

}  // namespace mirefall
