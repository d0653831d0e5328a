/*
 * Checks what the UI module puts into Dear ImGui draw data, mostly by comparing vertex counts. A
 * test builds a canvas, takes a baseline count, changes something and counts again; counting runs
 * a frame first, so the change is included. Counts are compared with one another, so the tests do
 * not depend on how many vertices a shape takes. The last test creates the module with drawing off
 * and expects neither a context nor draw data.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Opacity.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"

namespace {

struct DrawingTest : ::testing::Test {
  // Must stay declared before ui: members are initialised in declaration order, and ui is created
  // through this engine.
  engine::Engine engine;
  engine::UiModule& ui = engine.addModule<engine::UiModule>();
  engine::Scene* scene = nullptr;

  void SetUp() override {
    engine.scenes().registerScene(0, "ui", [](engine::Scene&) {});
    engine.scenes().loadScene(0);
    engine.frame(1.0 / 60);
    scene = engine.scenes().activeScene();
  }

  template <class G>
  G& graphic(engine::SceneObject& canvas, const std::string& name) {
    auto& o = canvas.createChild(name);
    o.addComponent<engine::RectTransform>().sizeDelta = {400, 200};
    return o.addComponent<G>();
  }

  // Returns -1 when there is no draw data, which keeps that case apart from a frame that drew zero
  // vertices.
  int vertices() {
    engine.frame(1.0 / 60);
    ImDrawData* data = ui.drawData();
    return data ? data->TotalVtxCount : -1;
  }
};

TEST_F(DrawingTest, FontAtlasIsReadyForTheBackend) {
  ASSERT_NE(ui.imguiContext(), nullptr);
  // ImGui calls work on the current context, so GetIO needs the module's own context selected
  // first.
  ImGui::SetCurrentContext(ui.imguiContext());
  ImFontAtlas* atlas = ImGui::GetIO().Fonts;
  EXPECT_EQ(atlas->Fonts.Size, 6) << "regular and bold at three sizes";
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  atlas->GetTexDataAsRGBA32(&pixels, &w, &h);
  EXPECT_NE(pixels, nullptr);
  EXPECT_GT(w * h, 0);
}

TEST_F(DrawingTest, EachGraphicAddsGeometryAndHiddenOnesDoNot) {
  auto& canvas = scene->createObject("Canvas");
  canvas.addComponent<engine::Canvas>();
  int empty = vertices();
  ASSERT_GE(empty, 0);

  auto& image = graphic<engine::Image>(canvas, "panel");
  image.cornerRadius = 30;
  int withImage = vertices();
  EXPECT_GT(withImage, empty);

  auto& text = graphic<engine::Text>(canvas, "label");
  text.text = "Level Complete";
  text.outlineWidth = 2;
  int withText = vertices();
  EXPECT_GT(withText, withImage);

  image.icon = engine::Icon::Gear;
  EXPECT_GT(vertices(), withText);

  canvas.getComponent<engine::Canvas>()->setEnabled(false);
  EXPECT_EQ(vertices(), empty);
}

TEST_F(DrawingTest, AFadedOutSubtreeDrawsNothing) {
  auto& canvas = scene->createObject("Canvas");
  canvas.addComponent<engine::Canvas>();
  const int empty = vertices();
  auto& group = canvas.createChild("group");
  group.addComponent<engine::RectTransform>();
  graphic<engine::Image>(group, "panel");
  auto& opacity = group.addComponent<engine::Opacity>();
  const int shown = vertices();
  ASSERT_GT(shown, empty);
  opacity.setAlpha(0.5f);
  // Alpha changes colours, not geometry, so at 0.5 the count equals the fully shown one.
  EXPECT_EQ(vertices(), shown) << "half faded still draws";
  opacity.setAlpha(0);
  EXPECT_EQ(vertices(), empty);
}

TEST_F(DrawingTest, RenderTextureIsDrawnWithItsTextureId) {
  auto& canvas = scene->createObject("Canvas");
  canvas.addComponent<engine::Canvas>();
  auto& minimap = graphic<engine::Image>(canvas, "minimap");
  minimap.texture = std::make_shared<engine::RenderTexture>();
  int marker = 0;
  // The address only serves as a unique value to look for in the draw commands; the test never
  // reads through it.
  minimap.texture->uiTextureId = &marker;
  vertices();
  bool found = false;
  ImDrawData* data = ui.drawData();
  for (int l = 0; l < data->CmdListsCount; ++l)
    for (auto& cmd : data->CmdLists[l]->CmdBuffer) found |= cmd.TextureId == &marker;
  EXPECT_TRUE(found);
}

TEST(HeadlessUi, BuildsNoDrawLists) {
  engine::Engine engine;
  auto& ui = engine.addModule<engine::UiModule>(false);
  engine.frame(1.0 / 60);
  EXPECT_EQ(ui.drawData(), nullptr);
  EXPECT_EQ(ui.imguiContext(), nullptr);
}

}  // namespace
