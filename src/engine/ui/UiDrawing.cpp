/*
 * Owns an ImGui context and runs the UI's frames through it. begin() opens a frame and hands out
 * the background draw list, and end() closes it and keeps the draw data, so each begin() needs its
 * end() before the next.
 */
#include "engine/ui/UiDrawing.h"

#include <imgui.h>

namespace engine {

UiDrawing::UiDrawing(Log* log) : context_(ImGui::CreateContext()) {
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // no imgui.ini next to the game
  io.LogFilename = nullptr;
  fonts_.load(*io.Fonts, log);
}

UiDrawing::~UiDrawing() { ImGui::DestroyContext(context_); }

ImDrawList& UiDrawing::begin(Vec2 screen, float dt) {
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  if (!io.Fonts->IsBuilt()) io.Fonts->Build();
  io.DisplaySize = ImVec2(screen.x, screen.y);
  // ImGui expects a positive time step, so a zero one, as on a paused or first frame, counts as
  // 1/60 second.
  io.DeltaTime = dt > 0 ? dt : 1.0f / 60;
  ImGui::NewFrame();
  return *ImGui::GetBackgroundDrawList();
}

void UiDrawing::end() {
  ImGui::SetCurrentContext(context_);
  ImGui::Render();
  data_ = ImGui::GetDrawData();
}

}  // namespace engine
