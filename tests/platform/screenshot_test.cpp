/*
 * Draws small scenes in a real 1280 x 720 window, saves a frame as PNG and judges the renderer by
 * the colours of chosen pixels. The fixture sets up engine, modules, window and an empty scene;
 * helpers add meshes, lights, cameras and UI, and shoot() requests the picture, runs one frame and
 * loads the result. Pixels are picked by hand or by projecting a world point through the camera.
 * Without a display the tests are skipped. The macro makes stb_image.h emit its function bodies,
 * so it has to stand before the include and in a single source file of the program.
 */
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "XvfbDisplay.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/WindowedPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"

using namespace engine;

namespace {

// A decoded picture, four bytes per pixel, with row 0 at the top. The pixel lookup does no range
// check, so callers first make sure that the pixels are not empty and pick points inside the
// picture.
struct Png {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
  Color at(int x, int y) const {
    const unsigned char* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
  }
};

Png loadPng(const std::string& path) {
  Png png;
  int channels = 0;
  // The final 4 asks for RGBA whatever the PNG holds, so the size computed below does not depend
  // on the channel count reported back.
  unsigned char* data = stbi_load(path.c_str(), &png.width, &png.height, &channels, 4);
  // A picture that cannot be read comes back without pixels, which the tests check for.
  if (!data) return png;
  png.rgba.assign(data, data + static_cast<std::size_t>(png.width) * png.height * 4);
  stbi_image_free(data);
  return png;
}

::testing::AssertionResult near(Color actual, Color expected, float tolerance = 0.06f) {
  // The largest difference of the three colour channels decides; alpha is ignored.
  const float d = std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g), std::abs(actual.b - expected.b)});
  if (d <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << actual.r << ", " << actual.g << ", " << actual.b << ") want ("
                                       << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

struct ScreenshotTest : ::testing::Test {
  std::unique_ptr<Engine> engine;
  RenderModule* render = nullptr;
  std::unique_ptr<WindowedPlatform> platform;
  std::shared_ptr<const Mesh> cube = meshes::box();

  void SetUp() override {
    if (!XvfbDisplay::shared().available()) GTEST_SKIP() << "no display and Xvfb cannot start";
    engine = std::make_unique<Engine>();
    engine->addModule<Input>();
    // The render module has to exist before the platform is created, because creating the platform
    // installs the drawing backend on it.
    render = &engine->addModule<RenderModule>();
    engine->addModule<UiModule>();
    platform = WindowedPlatform::create(*engine, {1280, 720, false, false});
    ASSERT_NE(platform, nullptr);
    // An empty scene for the test to fill. The helpers dereference the active scene, so one has to
    // be loaded before they are used.
    engine->scenes().loadScene(engine->scenes().registerFixture("shot", [](Scene&) {}));
    engine->frame(1.0 / 60);
  }
  void TearDown() override {
    // The platform was created on the engine and goes first. This also runs after a skipped
    // set-up, when both pointers are still empty.
    platform.reset();
    engine.reset();
  }

  Scene& scene() { return *engine->scenes().activeScene(); }
  MeshRenderer& place(std::shared_ptr<const Mesh> mesh, Vec3 position, Color color, Vec3 scale = Vec3(1.0f)) {
    SceneObject& o = scene().createObject("thing");
    o.transform().setPosition(position);
    o.transform().setLocalScale(scale);
    auto& r = o.addComponent<MeshRenderer>();
    r.mesh = std::move(mesh);
    // Each object gets a material of its own, so a test can switch on glow or emission for one
    // without touching the others.
    r.material = std::make_shared<Material>(Material{color});
    return r;
  }
  // A camera looking straight down has to pass another up direction, because the default would be
  // parallel to its view. Calling this twice gives two cameras, which the split-view tests use.
  Camera& camera(Vec3 position, Vec3 target, Vec3 up = kUp) {
    SceneObject& o = scene().createObject("camera");
    o.transform().setPosition(position);
    o.transform().lookAt(target, up);
    return o.addComponent<Camera>();
  }
  // A canvas with a 150-unit square badge 30 units in from its bottom-left corner.
  SceneObject& uiBadge(Color color) {
    SceneObject& ui = scene().createObject("ui");
    ui.addComponent<Canvas>();
    SceneObject& badge = ui.createChild("badge");
    auto& rect = badge.addComponent<RectTransform>();
    // With anchors and pivot in the bottom-left corner, the position is the gap between the
    // screen's corner and the badge's. At 720 of 1080 units in height, 30 units become 20 pixels
    // and 150 become 100, so the badge covers x from 20 to 120 and y from 600 to 700, counted from
    // the top.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.anchoredPosition = {30, 30};
    rect.sizeDelta = {150, 150};
    badge.addComponent<Image>().color = color;
    return ui;
  }
  Light& sun() {
    SceneObject& o = scene().createObject("sun");
    o.transform().setEulerAngles({50, 30, 0});
    auto& l = o.addComponent<Light>();
    l.type = LightType::Directional;
    l.ambient = {0.35f, 0.35f, 0.4f};
    return l;
  }
  Png shoot(const std::string& name) {
    const std::string path = (std::filesystem::path(::testing::TempDir()) / ("patrol-" + name + ".png")).string();
    // A picture left by an earlier run must not pass for this one.
    std::filesystem::remove(path);
    platform->requestScreenshot(path);
    // The request just waits at this point; the frame below is what fulfils it.
    EXPECT_FALSE(platform->screenshotDone());
    platform->pumpEvents();
    engine->frame(1.0 / 60);
    EXPECT_TRUE(platform->screenshotDone());
    Png png = loadPng(path);
    // A fatal assertion cannot be used in a function that returns a value, so a bad picture is
    // still handed back and the caller has to stop on empty pixels.
    EXPECT_EQ(png.width, 1280);
    EXPECT_EQ(png.height, 720);
    return png;
  }
};

}  // namespace

TEST_F(ScreenshotTest, DaySceneShowsSkyLitBoxGroundAndUi) {
  render->environment().skyColor = {0.4f, 0.6f, 0.9f};
  sun();
  place(meshes::plane({200, 200}), {0, 0, 0}, {0.5f, 0.5f, 0.5f});
  // Two metres high and centred at 1, the box stands on the ground, and the camera aims at its
  // centre, so it covers the middle pixel.
  place(cube, {0, 1, 0}, {0.9f, 0.1f, 0.1f}, Vec3(2.0f));
  camera({0, 3, -8}, {0, 1, 0});
  SceneObject& ui = uiBadge({0.1f, 0.9f, 0.2f});
  SceneObject& title = ui.createChild("title");
  auto& titleRect = title.addComponent<RectTransform>();
  titleRect.anchorMin = titleRect.anchorMax = {0.5f, 1};
  titleRect.anchoredPosition = {0, -100};
  titleRect.sizeDelta = {1200, 150};
  auto& text = title.addComponent<Text>();
  text.text = "PATROL CITY";
  text.fontSize = 120;
  text.color = {1, 1, 1};

  const Png png = shoot("day");
  ASSERT_FALSE(png.rgba.empty());
  EXPECT_TRUE(near(png.at(640, 5), {0.4f, 0.6f, 0.9f}));
  const Color box = png.at(640, 360);
  EXPECT_GT(box.r, 0.5f);
  EXPECT_LT(box.g, 0.25f);
  const Color ground = png.at(1000, 680);
  EXPECT_NEAR(ground.r, ground.b, 0.12f);  // grey, lit
  EXPECT_GT(ground.r, 0.2f);
  EXPECT_TRUE(near(png.at(60, 660), {0.1f, 0.9f, 0.2f}));  // the UI over the 3D view
  int white = 0;  // the title's glyphs
  // The title's centre lies 100 units below the top, which is pixel row 67, and its 1200 units
  // span the 800 columns from 240 to 1040. The lower bound shows that glyphs were drawn, the upper
  // one that they are not a solid block.
  for (int x = 240; x < 1040; ++x) white += near(png.at(x, 67), {1, 1, 1}, 0.1f) ? 1 : 0;
  EXPECT_GT(white, 40);
  EXPECT_LT(white, 700);
}

TEST_F(ScreenshotTest, MirroredObjectsShowTheirOutside) {
  sun();
  place(cube, {-2, 0, 0}, {0.9f, 0.6f, 0.1f}, Vec3(2.0f));
  // A negative scale on one axis reverses the winding of the triangles. Culled like the others,
  // this box would show its inner faces.
  place(cube, {2, 0, 0}, {0.9f, 0.6f, 0.1f}, {-2, 2, 2});
  Camera& cam = camera({0, 0, -10}, {0, 0, 0});

  const Png png = shoot("mirrored");
  ASSERT_FALSE(png.rgba.empty());
  // The boxes reach 1 m from their centres, so z = -1 is the face turned to the camera. Both faces
  // point the same way under a directional light and have to match in shade.
  const Vec3 left = cam.worldToScreenPoint({-2, 0, -1}), right = cam.worldToScreenPoint({2, 0, -1});
  const Color a = png.at(static_cast<int>(left.x), static_cast<int>(left.y));
  const Color b = png.at(static_cast<int>(right.x), static_cast<int>(right.y));
  EXPECT_GT(a.r, 0.5f);
  EXPECT_TRUE(near(b, a, 0.02f));
}

// A town-wide mesh: drawn by the clusters in sight, its CPU copy let go once uploaded, and
// still whole wherever the camera turns.
TEST_F(ScreenshotTest, ALargeMeshShowsWhereverTheCameraLooksAfterItsCpuCopyIsGone) {
  sun();
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  for (int z = -30; z < 30; ++z)
    for (int x = -30; x < 30; ++x) {  // 600 m across in 10 m tiles
      // Taken before the four corners are added, so the indices below refer to this tile's own
      // vertices.
      const auto base = static_cast<std::uint32_t>(vertices.size());
      for (Vec3 c : {Vec3(0, 0, 0), Vec3(10, 0, 0), Vec3(10, 0, 10), Vec3(0, 0, 10)})
        vertices.push_back({Vec3(x * 10.0f, 0, z * 10.0f) + c, kUp, {1, 1, 1, 1}});
      // In this order the cross product of a triangle's edges points to +y, in line with the
      // stored normals.
      indices.insert(indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
  auto field = std::make_shared<const Mesh>(std::move(vertices), std::move(indices), Mesh::CpuCopy::LetGoOnceUploaded);
  place(field, {0, 0, 0}, {0.9f, 0.2f, 0.1f});
  Camera& cam = camera({-250, 20, -250}, {-230, 0, -230});
  // Reaches past the field's diagonal of about 850 m, so the far clip does not hide its far end.
  cam.farClip = 1000;
  const Png first = shoot("large-mesh-corner");
  // The first frame uploaded the mesh and released its vertices. The triangle count has to outlive
  // them: 60 * 60 tiles of two triangles make 7200.
  EXPECT_TRUE(field->vertices().empty());
  EXPECT_EQ(field->triangleCount(), 7200u);
  EXPECT_GT(first.at(640, 600).r, 0.5f);

  // Across the town, looking at clusters the first view left out.
  cam.transform().setPosition({250, 20, 250});
  cam.transform().lookAt({230, 0, 230});
  // The vertices are gone by now, so this view can come just from what was uploaded.
  const Png second = shoot("large-mesh-far-corner");
  ASSERT_FALSE(second.rgba.empty());
  const Color ground = second.at(640, 600);
  EXPECT_GT(ground.r, 0.5f);
  EXPECT_LT(ground.g, 0.4f);
}

TEST_F(ScreenshotTest, NightPointLightsAndEmissionLightTheStreet) {
  render->environment().skyColor = {0.02f, 0.02f, 0.05f};
  place(meshes::plane({200, 200}), {0, 0, 0}, {0.6f, 0.6f, 0.6f});
  SceneObject& bar = scene().createObject("lightbar");
  bar.transform().setPosition({0, 1.5f, 0});
  auto& blue = bar.addComponent<Light>();
  blue.color = {0.2f, 0.3f, 1.0f};
  blue.range = 8;
  blue.intensity = 2;
  auto& lamp = place(cube, {-5, 0.5f, 2}, {0.2f, 0.2f, 0.2f});
  lamp.material->emissionColor = {1, 0.9f, 0.2f};
  lamp.material->emission = true;
  camera({0, 10, -10}, {0, 0, 0});

  const Png png = shoot("night");
  ASSERT_FALSE(png.rgba.empty());
  // The camera aims at the origin, which lies 1.5 m below the blue light.
  const Color lit = png.at(640, 360);
  EXPECT_GT(lit.b, 0.5f);
  EXPECT_GT(lit.b, lit.r * 2);
  // At the right edge of the picture, to show that a light with a range of 8 does not brighten the
  // whole plane.
  const Color dark = png.at(1270, 450);
  EXPECT_LT(dark.b + dark.r + dark.g, 0.1f);
  // The lamp is 1 m high and centred at 0.5, so y = 1 is the middle of its top face.
  const Vec3 lampOnScreen = engine->scenes().find("camera")->getComponent<Camera>()->worldToScreenPoint({-5, 1.0f, 2});
  EXPECT_TRUE(near(png.at(static_cast<int>(lampOnScreen.x), static_cast<int>(lampOnScreen.y)), {1, 0.9f, 0.2f}, 0.1f));
}

TEST_F(ScreenshotTest, GlowsAddTheirLightOverTheRoadAndFadeInTheHaze) {
  render->environment().skyColor = {0.02f, 0.02f, 0.05f};
  render->environment().fog = true;
  render->environment().fogColor = {0.02f, 0.02f, 0.05f};
  render->environment().fogStart = 30;
  sun().ambient = {0.2f, 0.2f, 0.2f};
  place(meshes::plane({400, 400}), {0, 0, 0}, {0.5f, 0.5f, 0.5f});
  // A pool of light on the road (flat, its own height), a far one in the haze and one that
  // is switched off.
  auto pool = [&](Vec3 at, Color c) {
    // A glow is an ordinary flat mesh whose material colour is added to what lies beneath it.
    MeshRenderer& r = place(meshes::plane({6, 6}), at, c);
    r.material->glow = true;
  };
  pool({-4, 0, 0}, {0.5f, 0.4f, 0.1f});
  pool({4, 0, 0}, {0, 0, 0});
  pool({0, 0, 118}, {0.5f, 0.4f, 0.1f});
  Camera& cam = camera({0, 6, -10}, {0, 0, 4});
  cam.farClip = 120;

  const Png png = shoot("glow");
  ASSERT_FALSE(png.rgba.empty());
  // Reads the pixel where a world point appears; the point has to be in view.
  auto at = [&](Vec3 p) {
    const Vec3 s = cam.worldToScreenPoint(p);
    return png.at(static_cast<int>(s.x), static_cast<int>(s.y));
  };
  // The pools reach 3 m from their centres at x = -4 and x = 4, so x = 0 is bare road between
  // them.
  const Color lit = at({-4, 0, 0}), off = at({4, 0, 0}), road = at({0, 0, -2});
  EXPECT_TRUE(near(off, road, 0.02f));  // a glow of no colour adds nothing
  // The difference equals the pool's own red. This holds while road and glow together stay below
  // 1, since a clipped channel would show less.
  EXPECT_NEAR(lit.r - road.r, 0.5f, 0.06f);  // added on top, not covering the road
  EXPECT_NEAR(lit.b - road.b, 0.1f, 0.06f);
  EXPECT_LT(at({0, 0, 118}).r, 0.1f);  // out in the haze it fades to nothing
}

TEST_F(ScreenshotTest, FogTurnsTheDistanceToFogColour) {
  render->environment().skyColor = {0.9f, 0.5f, 0.1f};
  render->environment().fog = true;
  // Sky and fog share a colour, so ground lost in fog and ground cut off by the far clip look the
  // same.
  render->environment().fogColor = {0.9f, 0.5f, 0.1f};
  render->environment().fogStart = 5;
  sun();
  place(meshes::plane({2000, 2000}), {0, 0, 0}, {0.1f, 0.6f, 0.1f});
  camera({0, 2, 0}, {0, 2, 10}).farClip = 120;

  const Png png = shoot("fog");
  ASSERT_FALSE(png.rgba.empty());
  // The camera looks level, so the horizon is at row 360 and this pixel is six rows below it.
  EXPECT_TRUE(near(png.at(640, 366), {0.9f, 0.5f, 0.1f}, 0.08f));  // just below the horizon: far away
  const Color nearGround = png.at(640, 715);
  EXPECT_GT(nearGround.g, nearGround.r);  // close by: the grass shows
}

TEST_F(ScreenshotTest, MinimapTextureReachesTheUiTheRightWayUp) {
  render->environment().skyColor = {0, 0, 0};
  sun().ambient = {1, 1, 1};
  // The two slabs meet at z = 0 and each is 50 m deep. From 50 m up a 40° view reaches about 18 m
  // to either side, so they fill the texture and no background shows.
  place(cube, {0, 0, 25}, {1, 0, 0}, {100, 1, 50});   // north half red
  place(cube, {0, 0, -25}, {0, 0, 1}, {100, 1, 50});  // south half blue
  Camera& minimap = camera({0, 50, 0}, {0, 0, 0}, kForward);  // north is up
  // With a target set, this camera draws into the texture. The test has no other camera, so the
  // map image is what carries the scene to the screen.
  minimap.target = std::make_shared<RenderTexture>(RenderTexture{128, 128, nullptr, {}});
  minimap.fieldOfView = 40;
  SceneObject& ui = scene().createObject("ui");
  ui.addComponent<Canvas>();
  SceneObject& map = ui.createChild("map");
  auto& rect = map.addComponent<RectTransform>();
  rect.anchorMin = rect.anchorMax = rect.pivot = {1, 1};
  rect.anchoredPosition = {-30, -30};
  rect.sizeDelta = {300, 300};
  auto& image = map.addComponent<Image>();
  image.texture = minimap.target;
  engine->frame(1.0 / 60);  // the texture exists after its first draw
  EXPECT_NE(minimap.target->uiTextureId, nullptr);

  const Png png = shoot("minimap");
  ASSERT_FALSE(png.rgba.empty());
  const auto r = map.getComponent<RectTransform>()->screenRect();
  const int cx = static_cast<int>(r.center().x);
  // Screen rows count downwards, so 20% from the top has to be north. A texture flipped on its way
  // to the UI would swap the two colours.
  const Color top = png.at(cx, static_cast<int>(r.min.y + r.height() * 0.2f));
  const Color bottom = png.at(cx, static_cast<int>(r.min.y + r.height() * 0.8f));
  EXPECT_GT(top.r, 0.5f);
  EXPECT_LT(top.b, 0.3f);
  EXPECT_GT(bottom.b, 0.5f);
  EXPECT_LT(bottom.r, 0.3f);
}

TEST_F(ScreenshotTest, LinesAndGroundDecalsDraw) {
  render->environment().skyColor = {0, 0, 0};
  sun().ambient = {1, 1, 1};
  place(meshes::plane({100, 100}), {0, 0, 0}, {0.1f, 0.1f, 0.1f});
  SceneObject& bay = scene().createObject("bay");
  auto& decal = bay.addComponent<SpriteRenderer>();
  decal.size = {4, 4};
  decal.color = {1, 1, 1};
  auto& route = scene().createObject("route").addComponent<LineRenderer>();
  // Lifted 0.1 m so that the line does not share a plane with the ground.
  route.positions = {{-20, 0.1f, 5}, {20, 0.1f, 5}};
  route.width = 1;
  route.color = {1, 1, 0};
  Camera& top = camera({0, 30, 0}, {0, 0, 0}, kForward);
  // From 30 m up this shows about 12.4 m above and below the centre, or 29 pixels per metre. The
  // bare-ground pixel at (200, 650) is then near x = -15, z = -10, clear of both the line and the
  // 4 m decal.
  top.fieldOfView = 45;

  const Png png = shoot("decals");
  ASSERT_FALSE(png.rgba.empty());
  EXPECT_GT(png.at(640, 360).r, 0.9f);  // the decal lies on the ground under the camera
  EXPECT_GT(png.at(640, 360).b, 0.9f);
  const Vec3 onLine = top.worldToScreenPoint({10, 0.1f, 5});
  const Color line = png.at(static_cast<int>(onLine.x), static_cast<int>(onLine.y));
  EXPECT_TRUE(near(line, {1, 1, 0}, 0.1f));
  EXPECT_LT(png.at(200, 650).r, 0.2f);  // bare ground
}

TEST_F(ScreenshotTest, ParticlesViewportRectsAndCullingMasks) {
  render->environment().skyColor = {0, 0, 0};
  SceneObject& emitter = scene().createObject("smoke");
  emitter.setLayer(3);
  auto& smoke = emitter.addComponent<ParticleSystem>();
  smoke.startColor = {1, 1, 1};
  smoke.startSize = 3;
  smoke.startSpeed = 0;
  smoke.fadeOut = false;
  smoke.emissionEnabled = false;
  // One particle with no speed, fading or further emission stays at the origin in full white,
  // which makes its pixels predictable.
  smoke.burst(1);
  camera({0, 0, -10}, {0, 0, 0}).viewport = {0.5f, 0, 0.5f, 1};  // right half only
  Camera& left = camera({0, 0, -10}, {0, 0, 0});
  left.viewport = {0, 0, 0.5f, 1};
  left.clear = CameraClear::SolidColor;
  left.clearColor = {0, 0.5f, 0};
  // Both cameras share one pose, so without this mask the particle would appear in the middle of
  // the left view too, at (320, 360).
  left.cullingMask = ~(1u << 3);  // does not see the smoke's layer

  const Png png = shoot("particles");
  ASSERT_FALSE(png.rgba.empty());
  EXPECT_TRUE(near(png.at(960, 360), {1, 1, 1}, 0.1f));  // the billboard's middle
  EXPECT_TRUE(near(png.at(1270, 10), {0, 0, 0}));
  EXPECT_TRUE(near(png.at(10, 10), {0, 0.5f, 0}));
  EXPECT_TRUE(near(png.at(320, 360), {0, 0.5f, 0}));
}

// At LOW the 3D is drawn below the screen's resolution and scaled up: it still fills every
// viewport to the screen's edges, the UI over it keeps its hard edges, and a small prop far
// away is left out while a near one stays.
TEST_F(ScreenshotTest, LowQualityFillsTheScreenKeepsTheUiSharpAndLeavesOutFarSmallProps) {
  render->environment().skyColor = {0.4f, 0.6f, 0.9f};
  sun();
  place(cube, {0, 1, 0}, {0.9f, 0.1f, 0.1f}, Vec3(2.0f));
  place(cube, {6, 4, 150}, {1, 0, 1});   // small and far
  // Half the size of the far prop but about 10 m from the camera instead of 158, so it looks
  // roughly eight times larger. Size alone must not decide what is left out.
  place(cube, {-2, 3, 2}, {0, 1, 1}, Vec3(0.5f));  // small and near
  Camera& right = camera({0, 3, -8}, {0, 1, 0});
  right.viewport = {0.5f, 0, 0.5f, 1};
  Camera& left = camera({0, 3, -8}, {0, 1, 0});
  left.viewport = {0, 0, 0.5f, 1};
  left.clear = CameraClear::SolidColor;
  left.clearColor = {0, 0.5f, 0};
  uiBadge({1, 1, 1});

  const Vec3 far = right.worldToScreenPoint({6, 4, 150});
  // The middle of the near prop's front face, 0.25 m before its centre.
  const Vec3 close = right.worldToScreenPoint({-2, 3, 1.75f});
  auto magenta = [](Color c) { return c.r > 0.6f && c.b > 0.6f && c.g < 0.3f; };
  const Png high = shoot("quality-high");
  ASSERT_FALSE(high.rgba.empty());
  // Confirms that the prop shows at this pixel before the quality is lowered; otherwise its
  // absence later would prove nothing.
  ASSERT_TRUE(magenta(high.at(static_cast<int>(far.x), static_cast<int>(far.y)))) << "the far prop is in view";

  render->setQuality(QualityLevel::Low);
  const Png low = shoot("quality-low");
  ASSERT_FALSE(low.rgba.empty());
  EXPECT_TRUE(near(low.at(1279, 0), {0.4f, 0.6f, 0.9f}));  // the corners: no black border
  EXPECT_TRUE(near(low.at(0, 0), {0, 0.5f, 0}));
  // Four pixels to the left of the seam at x = 640; the next check is four to the right.
  EXPECT_TRUE(near(low.at(636, 0), {0, 0.5f, 0}));  // each side of the views' seam (scaling blends the seam itself)
  EXPECT_TRUE(near(low.at(644, 0), {0.4f, 0.6f, 0.9f}));
  EXPECT_GT(low.at(960, 360).r, 0.5f);  // the box, in the right-hand view
  EXPECT_FALSE(magenta(low.at(static_cast<int>(far.x), static_cast<int>(far.y))));
  const Color cyan = low.at(static_cast<int>(close.x), static_cast<int>(close.y));
  EXPECT_GT(cyan.g, 0.5f);
  EXPECT_GT(cyan.b, 0.5f);
  // The badge is drawn at the screen's resolution: one pixel inside it is white, one outside is not.
  const float scale = 720.0f / 1080.0f;
  // 30 units * 2/3 = pixel 20. Column 21 is then inside the badge and column 18 outside, while the
  // row, 689, lies 10 pixels above its lower edge. Had the UI been scaled up with the 3D view, its
  // edge would bleed across these columns.
  const int edge = static_cast<int>(std::lround(30 * scale));
  EXPECT_TRUE(near(low.at(edge + 1, 719 - edge - 10), {1, 1, 1}, 0.02f));
  EXPECT_FALSE(near(low.at(edge - 2, 719 - edge - 10), {1, 1, 1}, 0.2f));
}
