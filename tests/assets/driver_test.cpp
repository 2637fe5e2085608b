#include "drive/driver.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/files.h"

namespace mirefall {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class driving : public testing::Test {
 protected:
  memory_storage saves;
  driver puppet{saves, 1};
};

TEST_F(driving, each_command_takes_its_frames) {
  for (const char* line :
       {"wait 3", " tap  1 2.5\r", "press 1 2", "move 3 4", "release", "wait 0", "state"}) {
    EXPECT_THAT(puppet.answer(line), Not(HasSubstr("\"error\""))) << line;
  }
  EXPECT_THAT(puppet.answer("look"), StartsWith(R"({"frame":8,"scene":")"));
}

TEST_F(driving, a_bad_command_is_an_error_and_takes_no_time) {
  for (const char* line : {"", "jump", "wait", "wait -1", "wait 1.5", "tap 1", "tap 1 2 3", "press nan 1",
                           "back 1", "look \xff", "shot", "shot /no/such/folder/\xff.png"}) {
    EXPECT_THAT(puppet.answer(line), StartsWith(R"({"error":)")) << line;
  }
  EXPECT_THAT(puppet.answer("look"), StartsWith(R"({"frame":0,)"));
}

TEST_F(driving, state_gives_numbers_and_arrays_by_name) {
  EXPECT_THAT(puppet.answer("state"), AllOf(HasSubstr(R"("dunge":1,)"), HasSubstr(R"("lv":[0,0,0,0,0,0])")));
}

TEST_F(driving, a_shot_is_a_png) {
  const std::string name = "mirefall shot " + std::to_string(getpid()) + ".png";
  const auto folder = std::filesystem::temp_directory_path();
  disk_storage shots(folder);
  puppet.answer("shot " + (folder / name).string());
  EXPECT_THAT(shots.read(name).value_or(""), StartsWith("\x89PNG"));
  shots.remove(name);
}

}  // namespace
}  // namespace mirefall
