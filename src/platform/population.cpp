/*
 * Keeps the entities in order of arrival and puts each newcomer into the class lists that admit
 * it, remembering per class which lists those are.
 */
#include "platform/population.h"

#include <utility>

namespace mirefall {

void population::add(std::shared_ptr<entity> newcomer) {
  entity& added = *owned_.emplace_back(std::move(newcomer));
  everyone_.push_back(&added);

  const auto [joined, first_of_its_class] = lists_of_class_.try_emplace(&typeid(added));
  if (first_of_its_class) {
    for (auto& [type, list] : lists_) {
      if (list.admits(added)) joined->second.push_back(&list);
    }
  }
  for (class_list* list : joined->second) list->members.push_back(&added);
}

void population::sweep() {
  const auto gone = [](const auto& member) { return !member->alive(); };
  // The raw pointers go first, since the test reads the entity, which letting go of its owner may
  // free.
  for (auto& [type, list] : lists_) std::erase_if(list.members, gone);
  std::erase_if(everyone_, gone);
  std::erase_if(owned_, gone);
}

const std::vector<entity*>& population::open_list(const std::type_info& type, membership admits) {
  class_list& list = lists_[&type];
  list.admits = admits;
  const std::type_info* last_class = nullptr;
  bool admitted = false;
  for (entity* member : everyone_) {
    if (std::exchange(last_class, &typeid(*member)) != &typeid(*member)) admitted = admits(*member);
    if (admitted) list.members.push_back(member);
  }
  // The remembered joins lack the new list, so the next add of each class works them out afresh.
  lists_of_class_.clear();
  return list.members;
}

}  // namespace mirefall
