/*
 * Makes coloured mesh parts from plain measurements, for callers to gather in a list and combine
 * into one mesh. The box and bar helpers work out a transform for a basic shape, and the cross is
 * built from two boxes appended to the caller's list. Lettering makes no geometry itself: it looks
 * each character up in a table of 5 x 5 patterns and reports the filled cells, leaving the caller
 * to draw them.
 */
#include "content/missions/MeshParts.h"

#include <array>
#include <cmath>
#include <utility>

namespace content::parts {

using engine::Color;
using engine::Vec3;
using engine::meshes::MeshPart;

MeshPart block(Vec3 min, Vec3 max, Color color) {
  // The corners become a centre and a size, so each component of `min` must be below that of
  // `max`; swapped corners would give a negative scale.
  return {engine::meshes::box(), engine::meshes::place((min + max) * 0.5f, Vec3(0.0f), max - min), color};
}

MeshPart slab(Vec3 at, Vec3 size, Color color, Vec3 euler) {
  return {engine::meshes::box(), engine::meshes::place(at, euler, size), color};
}

MeshPart rod(Vec3 a, Vec3 b, float radius, Color color, int segments) {
  const Vec3 d = b - a;
  // Nearly equal ends would mean dividing by almost zero below, so such a bar simply keeps the up
  // direction.
  const float length = glm::length(d);
  // The cylinder stands along y; turn y onto the bar.
  const Vec3 y = length > 1e-5f ? d / length : engine::kUp;
  // The axis square to both up and the bar; its length is the sine of the angle between them.
  const Vec3 axis = glm::cross(engine::kUp, y);
  const float s = glm::length(axis);
  glm::mat4 turn(1.0f);
  // For a bar along +x the axis is -z and the angle atan2(1, 0), a quarter turn. A vertical bar
  // has no usable axis: pointing up it needs no turn, pointing down it gets a half turn about x.
  if (s > 1e-5f) turn = glm::rotate(glm::mat4(1.0f), std::atan2(s, glm::dot(engine::kUp, y)), axis / s);
  else if (y.y < 0) turn = glm::rotate(glm::mat4(1.0f), glm::pi<float>(), engine::kRight);
  // The cylinder is centred on its own origin, so it is turned there first and then moved to the
  // bar's midpoint.
  const glm::mat4 at = glm::translate(glm::mat4(1.0f), (a + b) * 0.5f) * turn;
  return {engine::meshes::cylinder(radius, length, segments), at, color};
}

MeshPart ball(Vec3 at, float radius, Color color) {
  return {engine::meshes::sphere(radius, 14, 8), engine::meshes::place(at), color};
}

void cross(std::vector<MeshPart>& parts, Vec3 centre, Vec3 facing, float size, Color color) {
  // Each arm is a third of the cross's size wide: a size of 0.3 gives bars 0.3 by 0.1.
  const float t = size / 3, thin = 0.02f;
  // Two bars in the plane square to `facing`, proud of the surface by a hair.
  const Vec3 across = std::abs(facing.y) > 0.5f ? engine::kRight : glm::normalize(glm::cross(engine::kUp, facing));
  // Facing up or down, the cross product with up would be zero and could not be normalised, so
  // fixed axes are used instead.
  const Vec3 upward = std::abs(facing.y) > 0.5f ? engine::kForward : engine::kUp;
  // Absolute values keep the extents positive for facings such as -x, as block() needs its corners
  // in order. With `centre` on a surface, the bars stand 0.01 out of it.
  const Vec3 depth = glm::abs(facing) * thin;
  parts.push_back(block(centre - glm::abs(across) * (size / 2) - glm::abs(upward) * (t / 2) - depth / 2.0f,
                        centre + glm::abs(across) * (size / 2) + glm::abs(upward) * (t / 2) + depth / 2.0f, color));
  parts.push_back(block(centre - glm::abs(across) * (t / 2) - glm::abs(upward) * (size / 2) - depth / 2.0f,
                        centre + glm::abs(across) * (t / 2) + glm::abs(upward) * (size / 2) + depth / 2.0f, color));
}

// Alpha is kept, and nothing is clamped: a factor above 1 can push a channel past 1.
Color shade(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

namespace {

using Glyph = std::array<std::string_view, 5>;  // top row first, 'X' where filled

// Finds a character's pattern by a plain scan. The pointer is into a static table, so it stays
// valid; a space or a lower-case letter gives null.
const Glyph* glyph(char letter) {
  // Keep the size equal to the number of entries: a spare slot would become a '\0' entry with
  // empty rows, which eachLetterCell() must not index.
  static const std::array<std::pair<char, Glyph>, 44> kLetters{{
      {'A', {".XXX.", "X...X", "XXXXX", "X...X", "X...X"}},
      {'B', {"XXXX.", "X...X", "XXXX.", "X...X", "XXXX."}},
      {'C', {".XXXX", "X....", "X....", "X....", ".XXXX"}},
      {'D', {"XXXX.", "X...X", "X...X", "X...X", "XXXX."}},
      {'E', {"XXXXX", "X....", "XXXX.", "X....", "XXXXX"}},
      {'F', {"XXXXX", "X....", "XXXX.", "X....", "X...."}},
      {'G', {".XXXX", "X....", "X..XX", "X...X", ".XXX."}},
      {'H', {"X...X", "X...X", "XXXXX", "X...X", "X...X"}},
      {'I', {"XXXXX", "..X..", "..X..", "..X..", "XXXXX"}},
      {'J', {"..XXX", "...X.", "...X.", "X..X.", ".XX.."}},
      {'K', {"X...X", "X..X.", "XXX..", "X..X.", "X...X"}},
      {'L', {"X....", "X....", "X....", "X....", "XXXXX"}},
      {'M', {"X...X", "XX.XX", "X.X.X", "X...X", "X...X"}},
      {'N', {"X...X", "XX..X", "X.X.X", "X..XX", "X...X"}},
      {'O', {".XXX.", "X...X", "X...X", "X...X", ".XXX."}},
      {'P', {"XXXX.", "X...X", "XXXX.", "X....", "X...."}},
      {'Q', {".XXX.", "X...X", "X.X.X", "X..X.", ".XX.X"}},
      {'R', {"XXXX.", "X...X", "XXXX.", "X..X.", "X...X"}},
      {'S', {".XXXX", "X....", ".XXX.", "....X", "XXXX."}},
      {'T', {"XXXXX", "..X..", "..X..", "..X..", "..X.."}},
      {'U', {"X...X", "X...X", "X...X", "X...X", ".XXX."}},
      {'V', {"X...X", "X...X", "X...X", ".X.X.", "..X.."}},
      {'W', {"X...X", "X...X", "X.X.X", "XX.XX", "X...X"}},
      {'X', {"X...X", ".X.X.", "..X..", ".X.X.", "X...X"}},
      {'Y', {"X...X", ".X.X.", "..X..", "..X..", "..X.."}},
      {'Z', {"XXXXX", "...X.", "..X..", ".X...", "XXXXX"}},
      {'0', {".XXX.", "X..XX", "X.X.X", "XX..X", ".XXX."}},
      {'1', {"..X..", ".XX..", "..X..", "..X..", ".XXX."}},
      {'2', {"XXXX.", "....X", ".XXX.", "X....", "XXXXX"}},
      {'3', {"XXXX.", "....X", "..XX.", "....X", "XXXX."}},
      {'4', {"X..X.", "X..X.", "XXXXX", "...X.", "...X."}},
      {'5', {"XXXXX", "X....", "XXXX.", "....X", "XXXX."}},
      {'6', {".XXX.", "X....", "XXXX.", "X...X", ".XXX."}},
      {'7', {"XXXXX", "....X", "...X.", "..X..", "..X.."}},
      {'8', {".XXX.", "X...X", ".XXX.", "X...X", ".XXX."}},
      {'9', {".XXX.", "X...X", ".XXXX", "....X", ".XXX."}},
      {'.', {".....", ".....", ".....", ".....", "..X.."}},
      {',', {".....", ".....", ".....", "..X..", ".X..."}},
      {':', {".....", "..X..", ".....", "..X..", "....."}},
      {'-', {".....", ".....", ".XXX.", ".....", "....."}},
      {'\'', {"..X..", "..X..", ".....", ".....", "....."}},
      {'!', {"..X..", "..X..", "..X..", ".....", "..X.."}},
      {'?', {".XXX.", "X...X", "..XX.", ".....", "..X.."}},
      {'/', {"....X", "...X.", "..X..", ".X...", "X...."}},
  }};
  for (const auto& [c, g] : kLetters)
    if (c == letter) return &g;
  return nullptr;
}

}  // namespace

// Every character takes six columns, five for the pattern and one blank, and unknown ones still
// take up their width. In "A-" the dash starts at column 6, so its cells are (7, 2), (8, 2) and
// (9, 2).
void eachLetterCell(std::string_view text, const std::function<void(int column, int row)>& cell) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (const Glyph* g = glyph(text[i]))
      for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col)
          if ((*g)[row][col] == 'X') cell(int(i) * 6 + col, row);
}

}  // namespace content::parts
