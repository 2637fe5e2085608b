// The game without a window, worked by lines of text. All coordinates are view pixels.
//
//   wait N                                  runs N frames
//   press X Y | move X Y | release | back   the finger or the back key; one frame each
//   tap X Y                                 press and release; two frames
//   look                                    the entities, the last picture, and events since the last look
//   state                                   the members of `global_controll` by name
//   shot FILE                               the last picture as a PNG
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "platform/sdl/renderer.h"

namespace mirefall {

class driver final : private services {
 public:
  driver(storage& saves, std::uint64_t seed) : game_(saves, *this, seed) {}

  /// Carries out one command, and answers with one line of JSON: `{"error": ...}` for a bad one.
  std::string answer(std::string_view line);

 private:
  void open_link(std::string_view address) override { events_.push_back("link " + std::string(address)); }
  void show_advert() override { events_.emplace_back("advert"); }
  void post_achievement(std::string_view identifier, int /*percent*/) override {
    events_.push_back("achievement " + std::string(identifier));
  }

  void act(std::string_view verb, std::string_view arguments);
  void run_frames(int count);
  void save_shot(std::string_view file);

  std::vector<std::string> events_;
  game game_;
  std::unique_ptr<renderer> renderer_;  ///< Made for the first shot: nothing else needs the assets.
};

}  // namespace mirefall
