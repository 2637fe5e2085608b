/*
 * Passes gestures on to the played world and logs each as a script line. Every frame goes through
 * run_frame(), and idle ones are counted in waited_ until the next command writes them out as one
 * line.
 */
#include "bot/hand.h"

#include <utility>

namespace mirefall {
namespace {

std::string wait_line(int frames) { return frames > 0 ? "wait " + std::to_string(frames) + "\n" : ""; }

}  // namespace

void hand::wait(int frames) {
  for (; frames > 0; --frames) {
    ++waited_;
    run_frame();
  }
}

// One "tap" line stands for two frames, finger down and finger up; neither is added to waited_.
void hand::tap(vec2 at) {
  played_.press(write("tap", at));
  run_frame();
  played_.release();
  run_frame();
}

void hand::hold(vec2 at, int frames) {
  press(at);
  wait(frames);
  release();
}

void hand::drag(vec2 from, vec2 to, int rest) {
  press(from);
  played_.move(write("move", to));
  run_frame();
  wait(rest);
  release();
}

void hand::back() {
  write("back");
  played_.back();
  run_frame();
}

void hand::press(vec2 at) {
  played_.press(write("press", at));
  run_frame();
}

void hand::release() {
  write("release");
  played_.release();
  run_frame();
}

// The pending wait is added to the copy alone, so calling this in mid-run changes nothing.
std::string hand::script() const { return script_ + wait_line(waited_); }

void hand::write(std::string_view command) {
  script_.append(wait_line(std::exchange(waited_, 0))).append(command).append("\n");
}

// Callers pass on the returned point, not their own, so that the world gets what the script says:
// 10.6 is pressed as 11.
vec2 hand::write(std::string_view verb, vec2 at) {
  write(std::string(verb) + " " + std::to_string(rounded(at.x)) + " " + std::to_string(rounded(at.y)));
  return {std::round(at.x), std::round(at.y)};
}

void hand::run_frame() {
  played_.run_frame();
  after_frame_();
}

}  // namespace mirefall
