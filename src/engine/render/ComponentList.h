#pragma once
#include <cstddef>
#include <limits>
#include <vector>

namespace engine {

template <class T>
class ComponentList;

// Gives a component its place in one ComponentList, so leaving the list is O(1).
class ListSlot {
 private:
  template <class T>
  friend class ComponentList;
  static constexpr std::size_t kUnlisted = std::numeric_limits<std::size_t>::max();
  std::size_t listIndex_ = kUnlisted;
};

// The live components of one kind, kept by the module that walks them each frame (no scene
// walk). Order follows enabling, except that a removal moves the last entry into the gap.
template <class T>
class ComponentList {
 public:
  void add(T& item) {
    ListSlot& slot = item;
    if (slot.listIndex_ != ListSlot::kUnlisted) return;
    slot.listIndex_ = items_.size();
    items_.push_back(&item);
  }
  void remove(T& item) {
    ListSlot& slot = item;
    const std::size_t i = slot.listIndex_;
    if (i == ListSlot::kUnlisted) return;
    T* last = items_.back();
    items_[i] = last;
    static_cast<ListSlot&>(*last).listIndex_ = i;
    items_.pop_back();
    slot.listIndex_ = ListSlot::kUnlisted;
  }
  const std::vector<T*>& items() const { return items_; }

 private:
  std::vector<T*> items_;
};

}  // namespace engine
