/*
 * Colour helpers for graphics: packColor() clamps the channels to 0..1 as ImGui packs them into 32
 * bits, while multiply() tints channel by channel, alpha included, without clamping.
 */
#include "engine/ui/UiPaint.h"

#include <imgui.h>

namespace engine {

std::uint32_t packColor(const Color& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

Color multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace engine
