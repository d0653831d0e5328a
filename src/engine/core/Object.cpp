#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};

// The handle table lives for the whole process; freed slots are reused with a new generation.
struct HandleTable {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never used, so a zero Ref resolves to null
  std::vector<std::uint32_t> freeList;
};

HandleTable& table() {
  static HandleTable t;
  return t;
}

}  // namespace

Object::Object() {
  HandleTable& t = table();
  if (!t.freeList.empty()) {
    slot_ = t.freeList.back();
    t.freeList.pop_back();
  } else {
    slot_ = static_cast<std::uint32_t>(t.slots.size());
    t.slots.push_back({});
  }
  t.slots[slot_].object = this;
  generation_ = t.slots[slot_].generation;
}

Object::~Object() {
  HandleTable& t = table();
  Slot& s = t.slots[slot_];
  s.object = nullptr;
  ++s.generation;
  t.freeList.push_back(slot_);
}

namespace handles {
Object* resolve(std::uint32_t slot, std::uint32_t generation) {
  HandleTable& t = table();
  if (slot == 0 || slot >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[slot];
  return s.generation == generation ? s.object : nullptr;
}
}  // namespace handles

}  // namespace engine
