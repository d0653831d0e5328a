#include "engine/platform/UiOverlay.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

namespace engine {

UiOverlay::UiOverlay(ImGuiContext* context) : context_(context) {
  ImGui::SetCurrentContext(context_);
  ImGui_ImplOpenGL3_Init("#version 330");
  // Builds the shaders and the font texture now, so the UI's first frame already names it.
  ImGui_ImplOpenGL3_NewFrame();
  // The texture holds the atlas now; the atlas bakes its pixels again if ever asked.
  ImGui::GetIO().Fonts->ClearTexData();
}

UiOverlay::~UiOverlay() {
  ImGui::SetCurrentContext(context_);
  ImGui_ImplOpenGL3_Shutdown();
}

void UiOverlay::draw(ImDrawData* data) {
  if (!data) return;
  ImGui::SetCurrentContext(context_);
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplOpenGL3_RenderDrawData(data);
}

}  // namespace engine
