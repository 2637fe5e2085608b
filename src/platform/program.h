// The seam between a game and whatever runs it: a window, a script or a test.
#pragma once

#include <string_view>

#include "platform/commands.h"

namespace mirefall {

/// What the host offers a game. On a desktop only links lead anywhere.
class services {
 public:
  virtual ~services() = default;

  virtual void open_link(std::string_view /*address*/) {}
  virtual void show_advert() {}
  virtual bool signed_in() const { return false; }
  virtual void sign_in() {}
  virtual void post_achievement(std::string_view /*identifier*/, int /*percent*/) {}
};

/// What a game offers its host. Input is queued and heard in the following frames, in order.
class program {
 public:
  virtual ~program() = default;

  virtual void press(vec2 view_point) = 0;
  virtual void move(vec2 view_point) = 0;
  virtual void release() = 0;
  virtual void back() = 0;

  /// Runs one sixtieth of a second.
  virtual void run_frame() = 0;

  /// What the last frame drew.
  virtual const draw_list& picture() const = 0;
  /// What the last frame sounded.
  virtual const sound_list& sounds() const = 0;
  /// Whether the game has asked to end.
  virtual bool ended() const = 0;
};

}  // namespace mirefall
