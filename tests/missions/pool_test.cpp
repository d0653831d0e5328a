// The collision pool: a fixed set of copies shown for two seconds where the car hits things.
#include "../car/CarFixture.h"
#include "game/missions/Pooling.h"

namespace {

using engine::Vec3;
using game::Pooling;

// Raises collision points on a channel, or places copies directly, and follows each copy between
// the pool's available and active lists. The copies are children of the pool, so counting the
// active children checks the scene apart from those lists. Every test takes one step after
// building the pool, before it uses the copies.
struct PoolTest : CarFixture {
  engine::EventChannel<Vec3> channel;

  Pooling& pool(int size) {
    return build([&](engine::Scene& s) -> Pooling& {
      auto& p = s.createObject("Pool").addComponent<Pooling>();
      p.amountToPool = size;
      // Called for each copy to dress it; the tag lets a test see that it ran.
      p.objectToPool = [](engine::SceneObject& o) { o.setTag("spark"); };
      p.carCollision = &channel;
      return p;
    });
  }

  static int shown(const Pooling& p) {
    int n = 0;
    for (engine::SceneObject* child : p.transform().children()) n += child->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(PoolTest, MakesItsCopiesHiddenUnderItself) {
  Pooling& p = pool(3);
  step();
  ASSERT_EQ(p.transform().children().size(), 3u);
  for (engine::SceneObject* child : p.transform().children()) {
    EXPECT_FALSE(child->activeSelf());
    EXPECT_EQ(child->tag(), "spark");
  }
  EXPECT_EQ(p._availableObjects.size(), 3u);
  EXPECT_TRUE(p._activeObjects.empty());
}

TEST_F(PoolTest, FourPlacementsInAPoolOfThreeShowThreeAndTheFirstReturnsAfterTwoSeconds) {
  Pooling& p = pool(3);
  step();
  const Vec3 points[] = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
  for (int i = 0; i < 4; ++i) {
    channel.raise(points[i]);  // the car's collisions, 0.2 s apart
    // Placements fall at 0, 0.2, 0.4 and 0.6 seconds, all within the first copy's two seconds, so
    // no copy is free for the fourth.
    seconds(0.2);
  }
  EXPECT_EQ(shown(p), 3) << "the fourth placement is dropped";
  EXPECT_TRUE(p._availableObjects.empty());
  std::vector<Vec3> where;
  for (const auto& o : p._activeObjects) where.push_back(o->transform().position());
  EXPECT_EQ(where, (std::vector<Vec3>{points[0], points[1], points[2]}));

  // The loop has used 0.8 seconds, so this stops at 2.05: the first copy, due at 2.0, is back,
  // while the second is due at 2.2 and the third at 2.4.
  seconds(2.0 - 0.8 + 0.05);  // just past two seconds after the first
  EXPECT_EQ(shown(p), 2);
  ASSERT_EQ(p._availableObjects.size(), 1u);
  EXPECT_EQ(p._availableObjects.front()->transform().position(), points[0]) << "the oldest goes back first";
  seconds(0.5);
  EXPECT_EQ(shown(p), 0) << "each shown for two seconds; the dropped one scheduled nothing";
  EXPECT_EQ(p._availableObjects.size(), 3u);
}

TEST_F(PoolTest, AFreedCopyServesTheNextPlacement) {
  Pooling& p = pool(1);
  step();
  p.PlaceObjectInScene({5, 0, 0});
  // The single copy is still in use, so this placement is dropped and does not move it.
  p.PlaceObjectInScene({6, 0, 0});
  seconds(2.1);
  EXPECT_EQ(shown(p), 0);
  p.PlaceObjectInScene({7, 0, 0});
  EXPECT_EQ(shown(p), 1);
  EXPECT_EQ(p._activeObjects.front()->transform().position(), Vec3(7, 0, 0));
}

TEST_F(PoolTest, ACopyDestroyedFromOutsideIsSkipped) {
  Pooling& p = pool(2);
  step();
  // The entry at the front of the available list now refers to a destroyed object. The next
  // placement has to pass over it and use the second copy, after which the pool is exhausted.
  engine.destroy(*p._availableObjects.front());
  step();
  p.PlaceObjectInScene({1, 0, 0});
  ASSERT_EQ(p._activeObjects.size(), 1u);
  EXPECT_EQ(p._activeObjects.front()->transform().position(), Vec3(1, 0, 0));
  p.PlaceObjectInScene({2, 0, 0});
  EXPECT_EQ(p._activeObjects.size(), 1u) << "nothing left to show";
}

}  // namespace
