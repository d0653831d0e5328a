#pragma once
// Shapes the mission vehicles and props are put together from, each a part of a combined mesh.
#include <functional>
#include <string_view>

#include "engine/render/Meshes.h"

namespace content::parts {

// A box between two corners.
engine::meshes::MeshPart block(engine::Vec3 min, engine::Vec3 max, engine::Color color);
// A box of `size` centred at `at`, turned by Euler angles in degrees.
engine::meshes::MeshPart slab(engine::Vec3 at, engine::Vec3 size, engine::Color color, engine::Vec3 euler = engine::Vec3(0.0f));
// A round bar from `a` to `b`.
engine::meshes::MeshPart rod(engine::Vec3 a, engine::Vec3 b, float radius, engine::Color color, int segments = 10);
engine::meshes::MeshPart ball(engine::Vec3 at, float radius, engine::Color color);
// A flat cross of two bars on the plane facing `facing` (+x, -x, +y or +z style unit axis).
void cross(std::vector<engine::meshes::MeshPart>& parts, engine::Vec3 centre, engine::Vec3 facing, float size,
           engine::Color color);

engine::Color shade(engine::Color c, float factor);

// Lettering for painted signs and screens: capitals, digits and . , : - ' ! ? / on a 5 x 5 grid
// with a blank column between letters.
// Calls `cell(column, row)` for every filled cell of `text`, columns counted from the start
// of the text, rows from the top (0 to 4). Letters it does not know come out blank.
void eachLetterCell(std::string_view text, const std::function<void(int column, int row)>& cell);

}  // namespace content::parts
