/*
 * Turns an indexed triangle list into a Bullet triangle mesh. Bullet keeps pointers into the
 * vertex and index arrays instead of copying them, so the arrays travel in the same ColliderShape
 * as the shape that reads them.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/ColliderShape.h"

namespace engine {

void MeshCollider::setMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices) {
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  shapeChanged();
}

std::unique_ptr<ColliderShape> MeshCollider::makeShape(Vec3 scale) const {
  auto out = std::make_unique<ColliderShape>();
  // Leftover indices that do not fill a triangle are ignored: 7 indices give two triangles.
  for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
    const std::uint32_t a = indices_[i], b = indices_[i + 1], c = indices_[i + 2];
    if (a >= vertices_.size() || b >= vertices_.size() || c >= vertices_.size()) continue;
    out->indices.insert(out->indices.end(), {int(a), int(b), int(c)});
  }
  if (out->indices.empty()) return nullptr;
  out->vertices.reserve(vertices_.size() * 3);
  // All vertices are kept, even those no triangle uses, so that the indices stay valid. The scale
  // is baked in, so a new scale needs a new shape.
  for (const Vec3& v : vertices_) {
    const Vec3 p = v * scale;
    out->vertices.insert(out->vertices.end(), {p.x, p.y, p.z});
  }
  btIndexedMesh part;
  part.m_numTriangles = static_cast<int>(out->indices.size() / 3);
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(out->indices.data());
  part.m_triangleIndexStride = 3 * sizeof(int);
  part.m_numVertices = static_cast<int>(vertices_.size());
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(out->vertices.data());
  part.m_vertexStride = 3 * sizeof(btScalar);
  out->mesh = std::make_unique<btTriangleIndexVertexArray>();
  out->mesh->addIndexedMesh(part, PHY_INTEGER);
  out->shape = std::make_unique<btBvhTriangleMeshShape>(out->mesh.get(), true);
  // The volume stays 0, so a mesh adds nothing to a body's mass.
  out->concave = true;
  return out;
}

}  // namespace engine
