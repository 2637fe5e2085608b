#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/sdl/bitmap.h"

namespace mirefall {

/// Bitmaps made on first use and, past a budget, dropped again, the longest unused first.
/// What the current picture uses is never dropped.
template <class Key>
class bitmap_cache {
 public:
  explicit bitmap_cache(std::size_t budget) : budget_(budget) {}

  std::size_t bytes() const { return bytes_; }

  template <class Make>
  const std::vector<bitmap>& get(const Key& key, Make make) {
    if (const auto found = entries_.find(key); found != entries_.end()) {
      found->second.last_used = picture_;
      return found->second.bitmaps;
    }
    entry made{.bitmaps = make(), .last_used = picture_};
    for (const bitmap& each : made.bitmaps) made.bytes += each.bytes();
    bytes_ += made.bytes;
    return entries_.emplace(key, std::move(made)).first->second.bitmaps;
  }

  /// Tells whether anything was dropped.
  bool end_picture() {
    const std::size_t before = bytes_;
    while (bytes_ > budget_) {
      const auto oldest =
          std::ranges::min_element(entries_, {}, [](const auto& e) { return e.second.last_used; });
      if (oldest->second.last_used == picture_) break;
      bytes_ -= oldest->second.bytes;
      entries_.erase(oldest);
    }
    ++picture_;
    return bytes_ < before;
  }

 private:
  struct entry {
    std::vector<bitmap> bitmaps;
    std::uint64_t last_used = 0;
    std::size_t bytes = 0;
  };

  std::map<Key, entry> entries_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::uint64_t picture_ = 0;
};

}  // namespace mirefall
