/*
 * Turns Bullet's contact manifolds into enter, stay and exit callbacks on components. After a
 * step, collect() merges the contact points into one touch for each pair of colliders, compares
 * these with the pairs of the previous collect() and queues events; report() then delivers them to
 * both sides. forget() turns the pairs of a departing collider into pending exits, which go out
 * through reportExitsOf() or the next collect(). Map nodes, event slots and delivery buffers are
 * reused, so their old contents must be reset before use.
 */
#include "engine/physics/ContactTracker.h"

#include <cstddef>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsEntries.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Points closer than this count as touching (Bullet keeps points a little apart too).
constexpr float kContactOffset = 0.01f;

// Velocity from the start of the step, because the solver has already changed the current one by
// the time contacts are read. A collider without a live body counts as standing still.
Vec3 velocityOf(const ColliderEntry& e) { return e.body && e.body->body ? e.body->stepStartVelocity : Vec3(0.0f); }

}  // namespace

// Finds or makes this step's touch for a pair, so points from several manifolds end up in one
// event. When `added` comes back true the caller must fill in the pair and velocities: a recycled
// node still holds those of an earlier touch.
ContactTracker::Event& ContactTracker::touchOf(const Key& key, bool& added) {
  added = false;
  if (auto it = now_.find(key); it != now_.end()) return it->second;
  added = true;
  if (spareTouches_.empty()) return now_.try_emplace(key).first->second;
  auto node = std::move(spareTouches_.back());
  spareTouches_.pop_back();
  node.key() = key;
  Event& ev = node.mapped();
  ev.phase = Phase::Enter;
  ev.contacts.clear();
  return now_.insert(std::move(node)).position->second;
}

void ContactTracker::queue(Phase phase, const Pair& pair, const Event* touch) {
  // The vector never shrinks here; eventCount_ says how many slots are in use, and the slots
  // beyond it keep their contact storage for later steps.
  if (eventCount_ == events_.size()) events_.emplace_back();
  Event& ev = events_[eventCount_++];
  ev.phase = phase;
  ev.pair = pair;
  if (touch) {
    ev.contacts.assign(touch->contacts.begin(), touch->contacts.end());
    ev.velocityA = touch->velocityA;
    ev.velocityB = touch->velocityB;
  } else {
    ev.contacts.clear();
    ev.velocityA = ev.velocityB = Vec3(0.0f);
  }
}

void ContactTracker::collect(btDispatcher& dispatcher) {
  while (!now_.empty()) spareTouches_.push_back(now_.extract(now_.begin()));
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    CollisionOwner* owner0 = ownerOf(m->getBody0());
    CollisionOwner* owner1 = ownerOf(m->getBody1());
    if (!owner0 || !owner1) continue;
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& p = m->getContactPoint(j);
      if (p.getDistance() >= kContactOffset) continue;
      // The contact's index picks the collider within its owner, as one body may carry several.
      ColliderEntry* e0 = owner0->colliderAt(p.m_index0);
      ColliderEntry* e1 = owner1->colliderAt(p.m_index1);
      if (!e0 || !e1 || e0 == e1) continue;
      // The lower id always comes first, so a pair has one key whichever way round Bullet lists
      // it: ids 7 and 3 give the key (3, 7) with flip set.
      const bool flip = e0->id > e1->id;
      const ColliderEntry& a = flip ? *e1 : *e0;
      const ColliderEntry& b = flip ? *e0 : *e1;
      bool added = false;
      Event& ev = touchOf(Key{a.id, b.id}, added);
      if (added) {
        ev.pair = {a.collider, b.collider, a.trigger || b.trigger};
        ev.velocityA = velocityOf(a);
        ev.velocityB = velocityOf(b);
      }
      // Triggers report only that they touch, so one entry without points is enough.
      if (ev.pair.trigger) continue;
      // Bullet's normal points from body 1 toward body 0.
      const Vec3 normal = toVec(p.m_normalWorldOnB) * (flip ? -1.0f : 1.0f);
      ev.contacts.push_back({toVec((p.m_positionWorldOnA + p.m_positionWorldOnB) * 0.5f), normal, p.getDistance()});
    }
  }

  // Exits first (those of colliders that left the world, then of pairs no longer touching),
  // then this step's touches in the order of their ids.
  eventCount_ = 0;
  for (const Event& exit : pendingExits_) queue(Phase::Exit, exit.pair, nullptr);
  pendingExits_.clear();
  for (const auto& [key, pair] : touching_) {
    auto it = now_.find(key);
    // A pair whose trigger state changed ends as the old kind here and enters as the new kind
    // below, so a trigger made solid gives onTriggerExit and then onCollisionEnter.
    if (it == now_.end() || it->second.pair.trigger != pair.trigger) queue(Phase::Exit, pair, nullptr);
  }
  for (auto& [key, ev] : now_) {
    auto old = touching_.find(key);
    ev.phase = old != touching_.end() && old->second.trigger == ev.pair.trigger ? Phase::Stay : Phase::Enter;
    queue(ev.phase, ev.pair, &ev);
  }
  while (!touching_.empty()) sparePairs_.push_back(touching_.extract(touching_.begin()));
  for (const auto& [key, ev] : now_) {
    if (sparePairs_.empty()) {
      // now_ is walked in key order, so each key belongs at the end and the hint spares a search.
      touching_.emplace_hint(touching_.end(), key, ev.pair);
      continue;
    }
    auto node = std::move(sparePairs_.back());
    sparePairs_.pop_back();
    node.key() = key;
    node.mapped() = ev.pair;
    touching_.insert(touching_.end(), std::move(node));
  }
}

void ContactTracker::report() {
  if (reporting_) {
    // A hook stepped the world: its events go out from a list of their own.
    std::vector<Event> events(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(eventCount_));
    eventCount_ = 0;
    for (const Event& e : events) deliver(e);
    return;
  }
  // The events move to a list of their own because a hook may step the world, and that collect()
  // refills events_ while this loop is still reading.
  std::swap(events_, delivering_);
  const std::size_t count = eventCount_;
  eventCount_ = 0;
  reporting_ = true;
  for (std::size_t i = 0; i < count; ++i) deliver(delivering_[i]);
  reporting_ = false;
}

// Call this while the entry's id is still valid; the pairs are only moved to the pending exits,
// and no hook runs here.
void ContactTracker::forget(const ColliderEntry& entry) {
  for (auto it = touching_.begin(); it != touching_.end();) {
    if (it->first.first == entry.id || it->first.second == entry.id) {
      pendingExits_.push_back({Phase::Exit, it->second, {}, {}, {}});
      it = touching_.erase(it);
    } else {
      ++it;
    }
  }
}

void ContactTracker::reportExitsOf(const Collider& collider) {
  std::vector<Event> now;
  // The exits are taken out before any hook runs, since a hook may add to or remove from
  // pendingExits_; it also keeps them from being delivered a second time.
  std::erase_if(pendingExits_, [&](Event& e) {
    if (e.pair.a.get() != &collider && e.pair.b.get() != &collider) return false;
    now.push_back(std::move(e));
    return true;
  });
  for (const Event& e : now) deliver(e);
}

// Each side hears the other's velocity minus its own: with a at 5 along x and b at rest, a hears
// -5 and b hears 5. Stored normals point toward a, so b gets them reversed.
void ContactTracker::deliver(const Event& e) {
  deliverTo(e, e.pair.a, e.pair.b, 1.0f, e.velocityB - e.velocityA);
  deliverTo(e, e.pair.b, e.pair.a, -1.0f, e.velocityA - e.velocityB);
}

namespace {

// What one delivery builds, kept from one delivery to the next so that a steady step
// allocates nothing: one set for each delivery under way (a hook may end a collider, whose
// exits are delivered there and then).
struct DeliveryScratch {
  Collision collision;
  std::vector<Ref<Component>> components;
};

// Lends the buffers for the current nesting depth: an outer delivery holds pool[0] while one
// started from its hook gets pool[1]. The pool stores pointers, so growing it leaves the outer
// buffers in place. The depth is a plain shared counter, so deliveries must stay on one thread and
// end in reverse order.
class ScratchInUse {
 public:
  ScratchInUse() {
    static std::vector<std::unique_ptr<DeliveryScratch>> pool;
    static std::size_t depth = 0;
    if (depth == pool.size()) pool.push_back(std::make_unique<DeliveryScratch>());
    scratch_ = pool[depth].get();
    depth_ = &depth;
    ++depth;
  }
  ~ScratchInUse() { --*depth_; }
  ScratchInUse(const ScratchInUse&) = delete;
  ScratchInUse& operator=(const ScratchInUse&) = delete;
  DeliveryScratch& operator*() const { return *scratch_; }

 private:
  DeliveryScratch* scratch_ = nullptr;
  std::size_t* depth_ = nullptr;
};

}  // namespace

// The collision handed to hooks lives in reused buffers, so its contents hold only for the
// duration of the call.
void ContactTracker::deliverTo(const Event& e, const Ref<Collider>& self, const Ref<Collider>& other,
                               float normalSign, Vec3 relativeVelocity) {
  Collider* me = self.get();
  Collider* them = other.get();
  if (!me || !them) return;
  const ScratchInUse inUse;
  DeliveryScratch& scratch = *inUse;
  Collision& collision = scratch.collision;
  collision.collider = nullptr;
  collision.object = nullptr;
  collision.relativeVelocity = Vec3(0.0f);
  collision.contacts.clear();
  if (!e.pair.trigger) {
    collision.collider = them;
    collision.object = &them->object();
    collision.relativeVelocity = relativeVelocity;
    collision.contacts.assign(e.contacts.begin(), e.contacts.end());
    for (ContactPoint& c : collision.contacts) c.normal *= normalSign;
  }
  // The collider's own object hears it, and so does its body's object.
  Ref<SceneObject> receivers[2] = {&me->object(), nullptr};
  if (Rigidbody* body = me->attachedRigidbody(); body && &body->object() != &me->object()) receivers[1] = &body->object();
  for (const Ref<SceneObject>& receiver : receivers) {
    SceneObject* o = receiver.get();
    if (!o) continue;
    std::vector<Ref<Component>>& components = scratch.components;
    components.clear();
    // Hooks may add or remove components, so the loop below runs over a copy of references and not
    // over the object's own list.
    for (const auto& c : o->components()) components.emplace_back(c.get());
    for (const Ref<Component>& ref : components) {
      Component* c = ref.get();
      Collider* partner = other.get();
      // Checked again before every call, because the previous hook may have disabled the component
      // or ended the partner or the receiver.
      if (!c || !partner || !c->isActiveAndEnabled() || !receiver || receiver->destroyPending()) continue;
      switch (e.phase) {
        case Phase::Enter:
          if (e.pair.trigger) c->onTriggerEnter(*partner); else c->onCollisionEnter(collision);
          break;
        case Phase::Stay:
          if (e.pair.trigger) c->onTriggerStay(*partner); else c->onCollisionStay(collision);
          break;
        case Phase::Exit:
          // Solid pairs get no callback when they part; only triggers hear an exit.
          if (e.pair.trigger) c->onTriggerExit(*partner);
          break;
      }
    }
  }
}

}  // namespace engine
