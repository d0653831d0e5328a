#pragma once
#include <cstdint>

namespace engine {

// Base of everything a Ref can point at. Each live object owns one slot of a global handle
// table; the slot's generation changes when the object dies, which is what makes a Ref safe.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  std::uint32_t handleSlot() const { return slot_; }
  std::uint32_t handleGeneration() const { return generation_; }

 private:
  std::uint32_t slot_;
  std::uint32_t generation_;
};

namespace handles {
// Returns the object in `slot` if it still has `generation`, else nullptr.
Object* resolve(std::uint32_t slot, std::uint32_t generation);
}

}  // namespace engine
