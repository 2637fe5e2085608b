// A seed and a script give the same game with any compiler, optimised or not. A change of the rules may
// change the game; then tests/recording/record makes the recording anew.

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "drive/driver.h"
#include "platform/files.h"

namespace mirefall {
namespace {

TEST(replay, a_recorded_run_ends_as_it_did) {
  memory_storage saves;
  driver puppet{saves, 1};
  std::ifstream script("tests/recording/script.txt");
  for (std::string line; std::getline(script, line);) puppet.answer(line);

  const auto state = nlohmann::json::parse(puppet.answer("state"));
  const auto recorded = nlohmann::json::parse(std::ifstream("tests/recording/state.json"));
  ASSERT_GT(recorded.at("dunge"), 1);
  for (const auto& member : recorded.items())
    EXPECT_EQ(state.at(member.key()), member.value()) << member.key();
}

}  // namespace
}  // namespace mirefall
