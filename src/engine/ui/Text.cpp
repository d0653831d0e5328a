/*
 * Breaks a label into lines, places the block in the rect and draws it line by line. The lines are
 * views into the `text` member, so they hold only while that string is unchanged; draw uses them
 * at once and keeps none.
 */
#include "engine/ui/Text.h"

#include <imgui.h>

#include <cfloat>
#include <string_view>
#include <vector>

#include "engine/ui/UiFonts.h"

namespace engine {

namespace {

bool isUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Splits at newlines and, when wrapping, where the next word would overflow `width`.
std::vector<std::string_view> layoutLines(const ImFont& font, float pixels, std::string_view text, bool wrap,
                                          float width) {
  std::vector<std::string_view> lines;
  const char* s = text.data();
  const char* end = s + text.size();
  while (true) {
    const char* paragraphEnd = s;
    while (paragraphEnd < end && *paragraphEnd != '\n') ++paragraphEnd;
    // The body runs at least once, so an empty paragraph still takes up a line: "a\n\nb" gives
    // three lines, and "a\n" gives two.
    do {
      const char* lineEnd = paragraphEnd;
      if (wrap && width > 0) {
        lineEnd = font.CalcWordWrapPositionA(pixels / font.FontSize, s, paragraphEnd, width);
        if (lineEnd == s && s < paragraphEnd) {  // one word wider than the rect: cut it
          // Taking at least one character keeps the loop moving; with an empty line s would never
          // advance. The continuation bytes go along with it so that a multi-byte character is not
          // split.
          ++lineEnd;
          while (lineEnd < paragraphEnd && isUtf8Continuation(*lineEnd)) ++lineEnd;
        }
      }
      lines.emplace_back(s, static_cast<std::size_t>(lineEnd - s));
      s = lineEnd;
      while (s < paragraphEnd && (*s == ' ' || *s == '\t')) ++s;
    } while (s < paragraphEnd);
    if (paragraphEnd == end) break;
    s = paragraphEnd + 1;
  }
  return lines;
}

}  // namespace

void Text::draw(const UiPaint& paint, const Rect& screen) const {
  Color c = drawColor(paint);
  if (text.empty() || c.a <= 0) return;
  float pixels = fontSize * paint.scale;
  const ImFont* font = paint.fonts.pick(bold, pixels);
  if (!font || !(pixels > 0)) return;

  auto lines = layoutLines(*font, pixels, text, wrap, screen.width());
  // Lines are exactly one font size apart: three lines at 36 pixels are 108 high, so in the middle
  // of a 200 pixel rect they start 46 below its top.
  float height = pixels * static_cast<float>(lines.size());
  float y = verticalAlign == TextVerticalAlign::Top      ? screen.min.y
            : verticalAlign == TextVerticalAlign::Bottom ? screen.max.y - height
                                                         : screen.center().y - height * 0.5f;

  // The outline fades together with the text because its alpha is multiplied by the text's.
  Color outline = multiply(outlineColor, {1, 1, 1, c.a});
  float outlinePixels = outlineWidth * paint.scale;
  const ImU32 fill = packColor(c), edge = packColor(outline);
  for (std::string_view line : lines) {
    const char* b = line.data();
    const char* e = b + line.size();
    float w = font->CalcTextSizeA(pixels, FLT_MAX, 0, b, e).x;
    float x = align == TextAlign::Left    ? screen.min.x
              : align == TextAlign::Right ? screen.max.x - w
                                          : screen.center().x - w * 0.5f;
    // The outline is eight shifted copies of the line, drawn before the fill so that the fill
    // stays on top.
    if (outlinePixels > 0 && outline.a > 0)
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
          if (dx || dy)
            paint.list.AddText(font, pixels, {x + dx * outlinePixels, y + dy * outlinePixels}, edge, b, e);
    paint.list.AddText(font, pixels, {x, y}, fill, b, e);
    y += pixels;
  }
}

}  // namespace engine
