/*
 * Checks the camera's conversions between world, screen and ray, its handling of bad settings, and
 * the frustum built from its matrices. One camera at (0, 2, -10) looks along +Z at a 1280 by 720
 * screen. Tests change its public settings directly and read the results at once, without running
 * another frame.
 */
#include <cmath>

#include "RenderFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"

using namespace engine;

namespace {

struct CameraTest : RenderFixture {
  Camera* cam = nullptr;
  void SetUp() override {
    RenderFixture::SetUp();
    SceneObject& o = object("cam", {0, 2, -10});
    cam = &o.addComponent<Camera>();
  }
};

}  // namespace

TEST_F(CameraTest, CentreOfTheScreenLooksForward) {
  const Ray r = cam->screenPointToRay({640, 360});
  expectNear(r.direction, {0, 0, 1});
  // Rays start on the near plane, not at the eye.
  EXPECT_NEAR(r.origin.z, -10 + cam->nearClip, 1e-3f);
}

TEST_F(CameraTest, ScreenAxesFollowTheEngineFrame) {
  // +X is right on screen and +Y is up, so a point up-right lands in the upper-right quarter.
  const Vec3 p = cam->worldToScreenPoint({3, 4, 0});
  EXPECT_GT(p.x, 640);
  EXPECT_LT(p.y, 360);
  // z holds the depth along the view direction: from -10 to 0 is 10. It turns negative behind the
  // camera.
  EXPECT_NEAR(p.z, 10, 1e-4f);
  EXPECT_LT(cam->worldToScreenPoint({0, 2, -20}).z, 0);  // behind
}

TEST_F(CameraTest, ScreenPointAndRayAgree) {
  cam->transform().setEulerAngles({15, 30, 0});
  // An off-centre viewport on a turned camera shows whether both conversions apply the same offset
  // and scale; an error in just one of them would bend the ray away from the point.
  cam->viewport = {0.5f, 0.25f, 0.5f, 0.5f};
  for (Vec3 world : {Vec3{4, 1, 6}, Vec3{-2, 3, 12}, Vec3{8, -1, 3}}) {
    const Vec3 screen = cam->worldToScreenPoint(world);
    const Ray ray = cam->screenPointToRay({screen.x, screen.y});
    const Vec3 toPoint = glm::normalize(world - ray.origin);
    expectNear(ray.direction, toPoint, 1e-3f);
  }
}

TEST_F(CameraTest, OrthographicRaysAreParallel) {
  cam->orthographic = true;
  cam->orthographicSize = 50;
  const Ray a = cam->screenPointToRay({0, 0});
  const Ray b = cam->screenPointToRay({1280, 720});
  expectNear(a.direction, b.direction);
  // orthographicSize is half the view's height, so the screen spans 100 units from top to bottom
  // and 100 * 1280 / 720, about 177.8, across. Screen y grows downwards, hence the minus sign.
  EXPECT_NEAR(b.origin.y - a.origin.y, -100, 1e-2f);
  EXPECT_NEAR(b.origin.x - a.origin.x, 100 * 1280.0f / 720.0f, 1e-2f);
}

TEST_F(CameraTest, OutOfRangeSettingsGetSafeValues) {
  struct Case {
    float fov, nearClip, farClip;
    ViewportRect viewport;
  };
  // Covers zeros, values beyond both ends and NaN. Comparisons with NaN are false, so a plain
  // range test can let it through.
  const Case cases[] = {
      {0, 0, 0, {-1, -1, 5, 5}},
      {400, -3, -10, {0.9f, 0.9f, 0.5f, 0.5f}},
      {NAN, NAN, NAN, {NAN, 0, 1, NAN}},
  };
  for (const Case& c : cases) {
    cam->fieldOfView = c.fov;
    cam->nearClip = c.nearClip;
    cam->farClip = c.farClip;
    cam->viewport = c.viewport;
    const float fov = cam->safeFieldOfView();
    EXPECT_TRUE(fov >= 1 && fov <= 179);
    EXPECT_GT(cam->safeNearClip(), 0);
    // Far must stay strictly beyond near, as the projection divides by their difference.
    EXPECT_GT(cam->safeFarClip(), cam->safeNearClip());
    const ViewportRect v = cam->safeViewport();
    EXPECT_TRUE(v.x >= 0 && v.y >= 0 && v.x + v.width <= 1 && v.y + v.height <= 1);
    const Mat4 p = cam->projectionMatrix();
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) EXPECT_TRUE(std::isfinite(p[i][j]));
  }
}

TEST_F(CameraTest, FrustumKeepsWhatTheCameraCanSee) {
  // Seen from z = -10, this puts the far plane at z = 90.
  cam->farClip = 100;
  // Projection times view takes world points to clip space, so the spheres below can be given in
  // world coordinates.
  const Frustum frustum(cam->projectionMatrix() * cam->viewMatrix());
  const struct {
    Vec3 centre;
    float radius;
    bool visible;
  } cases[] = {
      {{0, 2, 0}, 1, true},       // straight ahead
      {{0, 2, -20}, 1, false},    // behind
      {{0, 2, 200}, 1, false},    // past the far clip
      {{0, 2, 89.5f}, 1, true},   // reaching back inside it
      {{60, 2, 0}, 1, false},     // far off to the right
      {{60, 2, 0}, 55, true},     // but big enough to reach in
      {{0, 2, -10.1f}, 0, false}, // between the eye and the near plane
  };
  for (const auto& c : cases)
    EXPECT_EQ(frustum.intersectsSphere(c.centre, c.radius), c.visible) << c.centre.x << "," << c.centre.z;
}
