/*
 * Drives a whole game by text commands and checks the JSON in its answers. The fixture gives each
 * test its own driver with the same seed and its own saves in memory, so frames and events don't
 * carry over between tests. Tests that only need the start of an answer compare the raw text from
 * answer(); the others go through ask(), where malformed JSON throws and fails the test.
 */
#include "drive/driver.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/files.h"

namespace mirefall {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class driving : public testing::Test {
 protected:
  memory_storage saves;
  driver puppet{saves, 1};

  json ask(std::string_view line) { return json::parse(puppet.answer(line)); }
};

TEST_F(driving, each_command_takes_its_frames) {
  for (const char* line :
       {"wait 3", " tap  1 2.5\r", "press 1 2", "move 3 4", "release", "wait 0", "state"}) {
    EXPECT_THAT(puppet.answer(line), Not(HasSubstr("\"error\""))) << line;
  }
  // The script adds up to frame 8, of which "wait 3" asks for three. The answer's start is
  // compared, so the order of its members matters here.
  EXPECT_THAT(puppet.answer("look"), StartsWith(R"({"frame":8,"scene":")"));
}

TEST_F(driving, a_bad_command_is_an_error_and_takes_no_time) {
  // The bad shots fail in different places: no path at all, a folder that does not exist, and
  // /dev/full, which opens but refuses what is written to it.
  for (const char* line :
       {"", "jump", "wait", "wait -1", "wait 1.5", "tap 1", "tap 1 2 3", "press nan 1", "back 1", "look \xff",
        "shot", "shot /no/such/folder/\xff.png", "shot /dev/full"}) {
    EXPECT_THAT(puppet.answer(line), StartsWith(R"({"error":)")) << line;
  }
  EXPECT_THAT(puppet.answer("look"), StartsWith(R"({"frame":0,)"));
}

TEST_F(driving, look_tells_what_stands_what_was_drawn_and_what_happened_since_the_last_look) {
  ask("wait 60");
  const json menu = ask("look");
  EXPECT_EQ(menu["scene"], "menu");
  EXPECT_THAT(menu["events"], ElementsAre("advert", "sound start"));
  EXPECT_THAT(
      menu["entities"],
      testing::Contains(json::parse(
          R"({"kind":"start_game","x":240,"y":652,"frame":0,"box":[120,604,360,700],"asleep":false})")));
  EXPECT_THAT(menu["sprites"],
              testing::Contains(json::parse(R"({"name":"start_game","frame":0,"x":240,"y":652})")));

  ask("tap 128 48");
  ask("back");
  // The look above has already taken the menu's first events, so just the link and the quit are
  // left.
  const auto events = ask("look")["events"].get<std::vector<std::string>>();
  EXPECT_THAT(events, ElementsAre(StartsWith("link https://"), "quit"));
}

TEST_F(driving, state_gives_numbers_and_arrays_by_name) {
  const json state = ask("state");
  for (const char* name :
       {"char", "dunge", "difficulty", "atp", "eneff", "guid_off", "progress3", "d2kill", "pr"}) {
    EXPECT_TRUE(state.at(name).is_number_integer()) << name;
  }
  const std::map<std::string, std::size_t> lengths{{"inv", 30},  {"itm", 545},  {"spell", 6},
                                                   {"guid", 15}, {"quest", 15}, {"craft1z", 20}};
  for (const auto& [name, length] : lengths) EXPECT_EQ(state.at(name).size(), length) << name;
  EXPECT_EQ(state["protype"][5], pro_skill1) << "the start is the second node of the second column";
}

TEST_F(driving, a_shot_is_a_png) {
  const std::string name = "mirefall shot " + std::to_string(getpid()) + ".png";
  const auto folder = std::filesystem::temp_directory_path();
  // The storage is rooted in the folder that the shot is written to, so the bare name finds it
  // again. The process id in the name keeps runs side by side apart.
  disk_storage shots(folder);
  puppet.answer("shot " + (folder / name).string());
  EXPECT_THAT(shots.read(name).value_or(""), StartsWith("\x89PNG"));
  shots.remove(name);
}

}  // namespace
}  // namespace mirefall
