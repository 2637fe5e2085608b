/*
 * Turns a line of text into calls on the game, and the outcome into a line of JSON. Looking and
 * reading the state run no frame; the other commands go through `act`, which runs frames for all
 * of them but the screenshot. Sounds and the end of the game gather in `events_` as frames run,
 * until the next look hands them over. A bad command travels as `std::invalid_argument` up to
 * `answer`, which makes the error reply of it.
 */
#include "drive/driver.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <utility>

#include "hero/hud.h"
#include "platform/parsing.h"

namespace mirefall {
namespace {

using json = nlohmann::ordered_json;

/// The first word and the rest.
std::pair<std::string_view, std::string_view> split(std::string_view text) {
  text = trimmed(text);
  // Without a blank, `find_first_of` gives `npos`, so the whole text is the word and the rest is
  // empty.
  const std::string_view word = text.substr(0, text.find_first_of(blanks));
  return {word, trimmed(text.substr(word.size()))};
}

vec2 point_in(std::string_view arguments) {
  const auto [first, rest] = split(arguments);
  const auto x = parse_number<double>(first);
  const auto y = parse_number<double>(rest);
  constexpr rect within_reach = rect::centred(2e6, 2e6);
  if (!x || !y || !within_reach.contains({*x, *y})) throw std::invalid_argument("expected X Y");
  return {*x, *y};
}

int count_in(std::string_view arguments) {
  const auto count = parse_number<int>(arguments);
  if (!count || *count < 0) throw std::invalid_argument("expected a number of frames");
  return *count;
}

/// Whole numbers print without decimals.
json number(double value) {
  // Infinity equals its own truncation, so the limit keeps it away from the cast, which could not
  // hold it. Below 1e15 a double holds whole numbers exactly: 3.0 prints as 3, and 3.5 stays.
  const bool whole = value == std::trunc(value) && std::abs(value) < 1e15;
  return whole ? json(static_cast<std::int64_t>(value)) : json(value);
}

json describe(const entity& one, vec2 view_corner) {
  // A pinned entity keeps its position; from the others the view's corner is taken away, so 500
  // with the corner at 480 is reported as 20.
  const vec2 to_view = one.pinned() ? vec2{} : vec2{} - view_corner;
  const vec2 at = one.pos + to_view;
  const rect box = one.bounds() + to_view;
  return {{"kind", one.kind()},
          {"x", number(at.x)},
          {"y", number(at.y)},
          {"frame", one.frame},
          {"box", {number(box.left), number(box.top), number(box.right), number(box.bottom)}},
          {"asleep", !one.awake()}};
}

json look_at(game& played, const std::vector<std::string>& events) {
  json entities = json::array();
  for (const entity& one : played.all_with_sleepers<entity>())
    entities.push_back(describe(one, played.view().corner));

  json sprites = json::array();
  json texts = json::array();
  for (const draw_command& command : played.picture()) {
    if (const auto* s = std::get_if<sprite_command>(&command)) {
      sprites.push_back(
          {{"name", s->sheet->name}, {"frame", s->frame}, {"x", number(s->at.x)}, {"y", number(s->at.y)}});
    } else if (const auto* t = std::get_if<text_command>(&command)) {
      texts.push_back(
          {{"text", t->text}, {"font", t->style.font->name}, {"x", number(t->at.x)}, {"y", number(t->at.y)}});
    }
  }
  return {{"frame", played.frame_number()},
          {"scene", played.scene_name()},
          {"entities", entities},
          {"sprites", sprites},
          {"texts", texts},
          {"events", events}};
}

json state_of(game& played) {
  json state = json::object();
  for_each_member(played.global, [&](std::string_view name, bool in_array, double value) {
    // A new name starts as null, which `push_back` turns into an array; the later elements come
    // under the same name and are appended in the order of the visit.
    json& member = state[std::string(name)];
    if (in_array) {
      member.push_back(number(value));
    } else {
      member = number(value);
    }
  });
  const auto* help = played.first<status_help>();
  state["pr"] = number(help != nullptr && help->visible);
  return state;
}

// An indent of -1 keeps the reply on one line. Invalid UTF-8 is replaced, since by default `dump`
// would throw an exception that `answer` does not catch.
std::string one_line(const json& reply) { return reply.dump(-1, ' ', false, json::error_handler_t::replace); }

}  // namespace

std::string driver::answer(std::string_view line) {
  const auto [verb, arguments] = split(line);
  // The exchange empties the list, so an event is reported by one look only.
  if (verb == "look" && arguments.empty()) return one_line(look_at(game_, std::exchange(events_, {})));
  if (verb == "state" && arguments.empty()) return one_line(state_of(game_));
  try {
    act(verb, arguments);
    return one_line({{"frame", game_.frame_number()}, {"scene", game_.scene_name()}});
  } catch (const std::invalid_argument& mistake) {
    return one_line({{"error", mistake.what()}});
  }
}

void driver::act(std::string_view verb, std::string_view arguments) {
  // These two return at once: `wait` has run its own frames, and a shot must not move the game on.
  if (verb == "wait") return run_frames(count_in(arguments));
  if (verb == "shot" && !arguments.empty()) return save_shot(arguments);

  if (verb == "press") {
    game_.press(point_in(arguments));
  } else if (verb == "move") {
    game_.move(point_in(arguments));
  } else if (verb == "release" && arguments.empty()) {
    game_.release();
  } else if (verb == "back" && arguments.empty()) {
    game_.back();
  } else if (verb == "tap") {
    // The point is parsed before the press, so a bad one leaves the game untouched. The frame in
    // between lets the game run with the finger down; the one at the end follows the release.
    game_.press(point_in(arguments));
    run_frames(1);
    game_.release();
  } else {
    throw std::invalid_argument(
        "expected wait N, press X Y, move X Y, release, back, tap X Y, look, state or shot FILE");
  }
  run_frames(1);
}

void driver::run_frames(int count) {
  // Once the game has ended no further frame runs, so `wait 100` may stop early, and a later
  // command still gets its answer.
  for (; count > 0 && !game_.ended(); --count) {
    game_.run_frame();
    for (const sound_command& sound : game_.sounds()) {
      const bool starts =
          sound.action == sound_command::verb::play || sound.action == sound_command::verb::loop;
      if (starts) events_.push_back("sound " + std::string(sound.clip->name));
    }
    if (game_.ended()) events_.emplace_back("quit");
  }
}

void driver::save_shot(std::string_view file) {
  try {
    // If making the renderer throws, the pointer stays empty and the next shot tries again.
    if (!renderer_) renderer_ = std::make_unique<renderer>(asset_folder::locate());
    renderer_->render(game_.picture());
    renderer_->save_png(file);
  } catch (const std::runtime_error& failure) {
    // `answer` catches only `std::invalid_argument`, so the failure is passed on as one: the
    // caller reads an error reply and the session goes on.
    throw std::invalid_argument(failure.what());
  }
}

}  // namespace mirefall
