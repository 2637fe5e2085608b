// The entities of one scene, oldest first, and an index of them by class.
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/entity.h"

namespace mirefall {

/// The entities of a class that there were when the range was made, oldest first. A loop over it may create
/// and destroy entities: it skips those destroyed and does not reach the new ones.
template <class T>
class entity_range {
 public:
  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = T*;
    using reference = T&;

    iterator() = default;
    iterator(const entity_range& range, std::size_t index) : range_(range), index_(index) { skip_unseen(); }

    T& operator*() const { return static_cast<T&>(*(*range_.members_)[index_]); }
    T* operator->() const { return &**this; }
    iterator& operator++() {
      ++index_;
      skip_unseen();
      return *this;
    }
    iterator operator++(int) {
      const iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const iterator& other) const { return index_ == other.index_; }

   private:
    void skip_unseen() {
      while (index_ < range_.size_ && !range_.sees(*(*range_.members_)[index_])) ++index_;
    }

    entity_range range_;
    std::size_t index_ = 0;
  };

  entity_range() = default;
  entity_range(const std::vector<entity*>& members, bool with_sleepers)
      : members_(&members), size_(members.size()), with_sleepers_(with_sleepers) {}

  iterator begin() const { return {*this, 0}; }
  iterator end() const { return {*this, size_}; }

  int count() const { return static_cast<int>(std::distance(begin(), end())); }

  /// The oldest that passes the test, or null.
  template <class Test>
  T* find(Test passes) const {
    for (T& member : *this) {
      if (passes(member)) return &member;
    }
    return nullptr;
  }

 private:
  bool sees(const entity& member) const { return with_sleepers_ ? member.alive() : member.awake(); }

  const std::vector<entity*>* members_ = nullptr;
  std::size_t size_ = 0;
  bool with_sleepers_ = false;
};

class population {
 public:
  void add(std::shared_ptr<entity> newcomer);
  /// Frees the destroyed. No loop over entities may be under way.
  void sweep();

  const std::vector<entity*>& everyone() const { return everyone_; }

  /// The list of a class, its subclasses included, is made when it is first asked for and kept from then on.
  template <class T>
  const std::vector<entity*>& members() {
    if constexpr (std::is_same_v<T, entity>) {
      return everyone_;
    } else {
      const auto known = lists_.find(&typeid(T));
      if (known != lists_.end()) return known->second.members;
      return open_list(typeid(T), [](const entity& e) { return dynamic_cast<const T*>(&e) != nullptr; });
    }
  }

 private:
  using membership = bool (*)(const entity&);

  struct class_list {
    membership admits = nullptr;
    std::vector<entity*> members;
  };

  const std::vector<entity*>& open_list(const std::type_info& type, membership admits);

  std::vector<std::shared_ptr<entity>> owned_;
  std::vector<entity*> everyone_;
  std::unordered_map<const std::type_info*, class_list> lists_;
  /// For each class that has been created, the lists that its entities join.
  std::unordered_map<const std::type_info*, std::vector<class_list*>> lists_of_class_;
};

}  // namespace mirefall
