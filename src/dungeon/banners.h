// The banners that close a stretch of play. Each applies its own consequences; whoever raises one only
// spawns it, anywhere.
#pragma once

#include "core/window.h"

namespace mirefall {

/// A banner's way from the middle of the view out through its top, ever faster.
class banner_rise {
 public:
  void begin(game_entity& banner) const;
  void step(game_entity& banner);
  bool out_of_sight() const { return height_ > 400; }

 private:
  double height_ = 1;
};

/// The challenge is won: the hero gets back the health, mana and keys that he came with, and play goes on.
class ques_compliter final : public game_entity {
 public:
  std::string_view kind() const override { return "ques_compliter"; }

 private:
  void on_create() override;
  void on_step() override;

  void give_back() const;
  void reveal_minimap() const;
  void award_full_sets() const;

  banner_rise rise_;
};

/// A banner that stops play and ends the scene. It cancels any question, and the way down with it.
class defeat_banner : public window {
 protected:
  explicit defeat_banner(const sprite_sheet& sheet);

  /// In every frame once the banner is out of sight.
  virtual void end_scene() = 0;

  /// A subclass that overrides it calls it first.
  void on_open() override;

 private:
  void on_step() final { rise_.step(*this); }
  void on_end_step() final;

  banner_rise rise_;
};

/// The challenge is lost: the hero leaves it as he came.
class ques_failed final : public defeat_banner {
 public:
  ques_failed();
  std::string_view kind() const override { return "ques_failed"; }

 private:
  void end_scene() override;
};

/// The hero has died in a dungeon level. The death is counted, and its page of the story follows.
class game_over final : public defeat_banner {
 public:
  game_over();
  std::string_view kind() const override { return "game_over"; }

 private:
  void on_open() override;
  void end_scene() override;
};

}  // namespace mirefall
