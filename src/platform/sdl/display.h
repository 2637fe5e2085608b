#pragma once

#include "platform/sdl/framebuffer.h"
#include "platform/sdl/sdl.h"

namespace mirefall {

/// A resizable window that shows the view letterboxed. SDL gives its mouse events in view pixels.
class display {
 public:
  /// Throws if there is no screen to open it on.
  explicit display(const char* title);

  void show(const framebuffer& picture);

 private:
  struct video_system {
    video_system();
    video_system(const video_system&) = delete;
    video_system& operator=(const video_system&) = delete;
    ~video_system();
  };

  video_system video_;
  sdl_ptr<SDL_Window, SDL_DestroyWindow> window_;
  sdl_ptr<SDL_Renderer, SDL_DestroyRenderer> presenter_;
  sdl_ptr<SDL_Texture, SDL_DestroyTexture> view_;
};

}  // namespace mirefall
