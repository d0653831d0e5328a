/*
 * Builds small scenes, runs frames and checks the frame that the render module puts together:
 * views, mesh items, lights, lines and sprites. A test adds components through the fixture's
 * helpers, calls frame(), then reads built(); after a change to a component or material it runs
 * another frame() before checking again. Views and items are told apart by position, colour or
 * clear mode. The last test also attaches a backend to count what reaches it.
 */
#include <algorithm>

#include "RenderFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

struct FrameTest : RenderFixture {
  std::shared_ptr<const Mesh> cube = meshes::box();

  // A null material is allowed: the emission test expects such a box to come out in the default
  // colour with no emission.
  MeshRenderer& box(std::string name, Vec3 position, std::shared_ptr<Material> material = nullptr) {
    auto& r = object(std::move(name), position).addComponent<MeshRenderer>();
    r.mesh = cube;
    r.material = std::move(material);
    return r;
  }
  // Tests keep the returned reference while they add further cameras, so a component must stay at
  // its address when others are created.
  Camera& camera(std::string name, float depth, Vec3 position = Vec3(0.0f)) {
    auto& c = object(std::move(name), position).addComponent<Camera>();
    c.depth = depth;
    return c;
  }
  // Column 3 of the world matrix is the translation, so each item is recognised by where its
  // object stands. The list keeps draw order, and comparing it with an expected list depends on
  // that order.
  std::vector<Vec3> itemPositions() const {
    std::vector<Vec3> out;
    for (const DrawItem& i : built().items) out.push_back(Vec3(i.world[3]));
    return out;
  }
};

// Counts draw calls over its lifetime, but keeps the item count of the latest frame only.
class RecordingBackend : public RenderBackend {
 public:
  void draw(const RenderFrame& f) override {
    ++frames;
    items = f.items.size();
  }
  int frames = 0;
  std::size_t items = 0;
};

}  // namespace

TEST_F(FrameTest, TextureCamerasFirstThenScreenCamerasByDepth) {
  camera("overlay", 5, {0, 5, 0});
  camera("main", -1, {0, 1, 0});
  // This camera has the highest depth of all, yet must come first, because cameras that draw to a
  // texture go before those that draw to the screen.
  Camera& minimap = camera("minimap", 10, {0, 100, 0});
  minimap.target = std::make_shared<RenderTexture>(RenderTexture{128, 64, nullptr, {}});
  camera("hud", 2).setEnabled(false);
  camera("empty", 0).viewport = {0.5f, 0.5f, 0.0f, 0.3f};  // no area: draws nothing
  frame();

  const auto& views = built().views;
  ASSERT_EQ(views.size(), 3u);
  EXPECT_EQ(views[0].target, minimap.target);
  // The size comes from the 128 by 64 target, not from the 1280 by 720 screen.
  EXPECT_EQ(views[0].viewport.width, 128);
  EXPECT_EQ(views[0].viewport.height, 64);
  // The y position identifies the camera: 1 is main (depth -1) and 5 is overlay (depth 5). The
  // disabled and the zero-width camera leave no view behind.
  EXPECT_EQ(views[1].position.y, 1.0f);
  EXPECT_EQ(views[2].position.y, 5.0f);
  EXPECT_EQ(views[2].target, nullptr);
  EXPECT_EQ(views[2].viewport.width, 1280);
  EXPECT_EQ(views[2].viewport.height, 720);
}

TEST_F(FrameTest, ScreenCamerasKeepTheirDepthOrderAfterChanges) {
  Camera& a = camera("a", 3);
  Camera& b = camera("b", 1);
  a.clearColor = {1, 0, 0};
  a.clear = CameraClear::SolidColor;
  b.clear = CameraClear::DepthOnly;
  frame();
  ASSERT_EQ(built().views.size(), 2u);
  EXPECT_EQ(built().views[0].clear, CameraClear::DepthOnly);
  EXPECT_EQ(built().views[1].clearColor, (Color{1, 0, 0}));
  // The depth goes from 1 to 4 and so passes the other camera's 3. The order must be worked out
  // again from current depths, not kept from when the cameras were added.
  b.depth = 4;
  frame();
  EXPECT_EQ(built().views[0].clear, CameraClear::SolidColor);
}

TEST_F(FrameTest, ViewportRectMapsToPixelsFromTheTopLeft) {
  Camera& c = camera("corner", 0);
  c.viewport = {0.75f, 0.0f, 0.25f, 0.5f};
  // The rect is in fractions of the screen: 0.75 * 1000 = 750 and 0.5 * 600 = 300. The y stays 0,
  // where a conversion that flipped the axis would give 300.
  engine.device().setScreenSize(1000, 600);
  frame();
  ASSERT_EQ(built().views.size(), 1u);
  const PixelRect r = built().views[0].viewport;
  EXPECT_EQ(r.x, 750);
  EXPECT_EQ(r.y, 0);
  EXPECT_EQ(r.width, 250);
  EXPECT_EQ(r.height, 300);
  EXPECT_EQ(built().screenWidth, 1000);
}

TEST_F(FrameTest, OnlyEnabledRenderersOfActiveObjectsAreDrawn) {
  box("shown", {1, 0, 0});
  box("disabled", {2, 0, 0}).setEnabled(false);
  box("hidden", {3, 0, 0}).object().setActive(false);
  SceneObject& parent = object("parent");
  // The child is active and enabled itself, so only its inactive parent can keep it out of the
  // frame.
  box("child", {4, 0, 0}).object().transform().setParent(&parent);
  // This renderer stays enabled on an active object in both frames, so the missing mesh alone must
  // keep it from making an item.
  auto& noMesh = object("noMesh").addComponent<MeshRenderer>();
  (void)noMesh;
  parent.setActive(false);
  frame();
  EXPECT_EQ(itemPositions(), (std::vector<Vec3>{{1, 0, 0}}));

  // Nothing is done to the child here: activating the parent must be enough to bring it back.
  parent.setActive(true);
  scene->engine().scenes().find("shown")->getComponent<MeshRenderer>()->setEnabled(false);
  frame();
  EXPECT_EQ(itemPositions(), (std::vector<Vec3>{{4, 0, 0}}));
}

TEST_F(FrameTest, DestroyedAndUnloadedRenderersLeaveTheFrame) {
  MeshRenderer& doomed = box("doomed", {1, 0, 0});
  box("kept", {2, 0, 0});
  // Destruction is deferred, so the object may still be drawn in the next frame. The check waits
  // for the second one, and the reference must not be used after the first.
  engine.destroy(doomed.object());
  frame();  // destroyed at the end of this frame
  frame();
  EXPECT_EQ(itemPositions(), (std::vector<Vec3>{{2, 0, 0}}));

  // The new scene builds nothing, so the remaining box has to go with the old scene. Two frames
  // pass before the check, which leaves open in which of them the change takes place.
  engine.scenes().loadScene(engine.scenes().registerFixture("empty", [](Scene&) {}));
  frame();
  frame();
  EXPECT_TRUE(built().items.empty());
}

TEST_F(FrameTest, EmissionSwitchOnASharedMaterialLightsEveryUser) {
  // The material has an emission colour from the start, but its switch is off, so the items must
  // carry black until the switch is set.
  auto brake = std::make_shared<Material>(Material{{0.3f, 0, 0}, {1, 0.1f, 0.1f}, false});
  box("left", {-1, 0, 0}, brake);
  box("right", {1, 0, 0}, brake);
  box("body", {0, 0, 0});
  frame();
  for (const DrawItem& i : built().items) EXPECT_EQ(i.emission, (Color{0, 0, 0}));

  // One write through the shared pointer has to reach both boxes, so a frame must read the
  // material afresh instead of keeping values from an earlier one.
  brake->emission = true;
  frame();
  int lit = 0;
  for (const DrawItem& i : built().items) {
    if (i.emission == Color{1, 0.1f, 0.1f}) ++lit;
    else EXPECT_EQ(i.color, Color{});  // no material: white, dark
  }
  EXPECT_EQ(lit, 2);
}

TEST_F(FrameTest, GlowsAreMarkedAndLeftOutWhileTheyHaveNoColour) {
  auto pool = std::make_shared<Material>();
  pool->glow = true;
  // Black is what leaves the glow out. The flag alone does not, as the second half shows once a
  // colour is set.
  pool->color = {0, 0, 0};
  box("pool", {0, 0, 0}, pool);
  box("body", {1, 0, 0});
  frame();
  ASSERT_EQ(built().items.size(), 1u);  // by day the lamp's pool costs nothing
  EXPECT_FALSE(built().items[0].glow);

  pool->color = {0.6f, 0.5f, 0.2f};
  frame();
  ASSERT_EQ(built().items.size(), 2u);
  EXPECT_EQ(std::count_if(built().items.begin(), built().items.end(), [](const DrawItem& i) { return i.glow; }), 1);
}

TEST_F(FrameTest, FogEndsAtEachCamerasFarClip) {
  render.environment().fog = true;
  render.environment().fogStart = 80;
  render.environment().fogColor = {0.5f, 0.5f, 0.6f};
  camera("far", 0).farClip = 300;
  camera("near", 1).farClip = 50;  // fog cannot start past the far clip
  frame();
  ASSERT_EQ(built().views.size(), 2u);
  EXPECT_TRUE(built().views[0].fog);
  EXPECT_EQ(built().views[0].fogEnd, 300.0f);
  // The start is the smaller of 80 and the far clip: 80 for the far camera, 50 for the near one.
  // There start and end coincide, so code that divides by their difference must cope with zero.
  EXPECT_EQ(built().views[0].fogStart, 80.0f);
  EXPECT_EQ(built().views[1].fogEnd, 50.0f);
  EXPECT_EQ(built().views[1].fogStart, 50.0f);
  EXPECT_EQ(built().views[1].fogColor, (Color{0.5f, 0.5f, 0.6f}));
}

TEST_F(FrameTest, SkyClearTakesTheEnvironmentColour) {
  render.environment().skyColor = {0.1f, 0.2f, 0.3f};
  // The clear mode is left alone, so this also fixes the default: a new camera clears to the sky
  // colour.
  camera("main", 0);
  frame();
  EXPECT_EQ(built().views.at(0).clearColor, (Color{0.1f, 0.2f, 0.3f}));
}

TEST_F(FrameTest, BrightestDirectionalLightIsTheSun) {
  SceneObject& sunObject = object("sun");
  sunObject.transform().setEulerAngles({90, 0, 0});  // pointing straight down
  auto& sun = sunObject.addComponent<Light>();
  sun.type = LightType::Directional;
  sun.intensity = 1.2f;
  sun.ambient = {0.2f, 0.2f, 0.25f};
  auto& moon = object("moon").addComponent<Light>();
  moon.type = LightType::Directional;
  moon.intensity = 0.1f;
  frame();
  EXPECT_TRUE(built().sun.enabled);
  EXPECT_FLOAT_EQ(built().sun.intensity, 1.2f);
  // The 90 degree turn goes through floating-point trigonometry, hence the tolerance.
  EXPECT_NEAR(built().sun.direction.y, -1.0f, 1e-5f);
  EXPECT_EQ(built().ambient, (Color{0.2f, 0.2f, 0.25f}));

  // With no directional light left, the ambient colour must fall back to black and not linger from
  // the previous frame.
  sun.setEnabled(false);
  moon.setEnabled(false);
  frame();
  EXPECT_FALSE(built().sun.enabled);  // night: only emission and point lights
  EXPECT_EQ(built().ambient, (Color{0, 0, 0}));
}

TEST_F(FrameTest, EachCameraGetsTheEightPointLightsThatMatterMost) {
  // Twelve short-range lamps along +X, ten units apart; a camera at each end.
  for (int i = 0; i < 12; ++i) {
    // The type is not set, so the test relies on a new Light being a point light.
    auto& l = object("lamp" + std::to_string(i), {static_cast<float>(i) * 10.0f, 0, 0}).addComponent<Light>();
    l.range = 5;
  }
  auto& off = object("off", {0, 0, 0}).addComponent<Light>();
  off.intensity = 0;  // gives no light, takes no slot
  camera("west", 0);
  object("eastObject", {110, 0, 0}).addComponent<Camera>().depth = 1;
  frame();
  ASSERT_EQ(built().views.size(), 2u);
  for (int v = 0; v < 2; ++v) {
    // The lamps stand at x = 0, 10, ... 110. The eight nearest to the west camera are 0 to 70, and
    // to the east camera 40 to 110. Both lists must be full although most lamps are too short in
    // range to reach the camera, and the nearest lamp comes first.
    const auto& lights = built().views[v].pointLights;
    ASSERT_EQ(lights.size(), RenderModule::kMaxPointLights);
    for (const PointLightData& l : lights)
      EXPECT_TRUE(v == 0 ? l.position.x <= 70.0f : l.position.x >= 40.0f) << "view " << v << " x " << l.position.x;
    EXPECT_EQ(lights[0].position.x, v == 0 ? 0.0f : 110.0f);
  }
}

TEST_F(FrameTest, LinePointsInWorldOrLocalSpace) {
  SceneObject& o = object("path", {10, 0, 0});
  auto& line = o.addComponent<LineRenderer>();
  line.positions = {{0, 0, 0}, {0, 0, 5}, {3, 0, 5}};
  line.width = 0.5f;
  line.color = {1, 1, 0};
  auto& single = object("single").addComponent<LineRenderer>();
  single.positions = {{1, 1, 1}};  // one point is no line
  frame();
  ASSERT_EQ(built().lines.size(), 1u);
  // The object stands at x = 10, yet the points come out unchanged: world space is the default. In
  // local space below, the same points move by 10.
  EXPECT_EQ(built().lines[0].points, line.positions);
  EXPECT_EQ(built().lines[0].width, 0.5f);
  EXPECT_EQ(built().lines[0].color, (Color{1, 1, 0}));

  line.useWorldSpace = false;
  frame();
  EXPECT_EQ(built().lines[0].points, (std::vector<Vec3>{{10, 0, 0}, {10, 0, 5}, {13, 0, 5}}));
}

TEST_F(FrameTest, SpriteQuadCarriesItsSize) {
  SceneObject& bay = object("bay", {5, 0.01f, 5});
  auto& sprite = bay.addComponent<SpriteRenderer>();
  sprite.size = {3, 6};
  sprite.color = {1, 1, 1, 0.5f};
  frame();
  ASSERT_EQ(built().sprites.size(), 1u);
  const Mat4& m = built().sprites[0].world;
  // The sprite is a unit quad lying in the XZ plane, scaled by its size. Its corner lands at x = 5
  // + 0.5 * 3 = 6.5 and z = 5 + 0.5 * 6 = 8, with the height unchanged.
  EXPECT_EQ(Vec3(m * Vec4(0.5f, 0, 0.5f, 1)), (Vec3{6.5f, 0.01f, 8}));
  EXPECT_EQ(built().sprites[0].color.a, 0.5f);
}

TEST_F(FrameTest, BackendGetsEachFrameAndHeadlessStillBuilds) {
  box("a", {0, 0, 0});
  frame();
  EXPECT_EQ(built().items.size(), 1u);
  RecordingBackend backend;
  render.setBackend(&backend);
  frames(2);
  // The module was given a plain pointer to a local object, so it is detached before that object
  // goes out of scope. The frame after this must not raise the count of 2.
  render.setBackend(nullptr);
  frame();
  EXPECT_EQ(backend.frames, 2);
  EXPECT_EQ(backend.items, 1u);
}
