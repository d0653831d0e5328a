#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

// The handlers of one control event (a click, a value change). A handler added with an owner
// ends when the owner dies; one added without lives until the list is cleared.
template <class... Args>
class UiEvent {
 public:
  using Handler = std::function<void(Args...)>;

  void add(Handler handler) { entries_.push_back({Ref<Object>(), false, std::move(handler)}); }
  void add(Object& owner, Handler handler) { entries_.push_back({Ref<Object>(owner), true, std::move(handler)}); }
  void remove(const Object& owner) {
    std::erase_if(entries_, [&](const Entry& e) { return e.owned && e.owner.get() == &owner; });
  }
  void clear() { entries_.clear(); }
  std::size_t size() const {
    std::size_t n = 0;
    for (auto& e : entries_) n += e.live() ? 1 : 0;
    return n;
  }

  void invoke(Args... args) {
    std::erase_if(entries_, [](const Entry& e) { return !e.live(); });
    auto snapshot = entries_;  // a handler may add, remove or kill owners
    for (auto& e : snapshot)
      if (e.live()) e.handler(args...);
  }

 private:
  struct Entry {
    Ref<Object> owner;
    bool owned;
    Handler handler;
    bool live() const { return !owned || owner; }
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
