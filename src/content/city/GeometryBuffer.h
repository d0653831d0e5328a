#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace content {

// Collects coloured triangles for the town's hand-made shapes (road ribbons, kerbs, flat
// markings) before they become one mesh.
class GeometryBuffer {
 public:
  // A quad of four corners in order, wound to face `normal`.
  void quad(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d, engine::Vec3 normal, engine::Color color);
  // A flat rectangle facing up at height y.
  void flatRect(engine::Vec2 min, engine::Vec2 max, float y, engine::Color color);
  // A flat band between two polylines of equal length, facing up.
  void ribbon(const std::vector<engine::Vec3>& left, const std::vector<engine::Vec3>& right, engine::Color color);
  // The walls of a band raised from `bottom` to its points' height: one along each polyline
  // (facing away from the other) and one at each end.
  void bandSides(const std::vector<engine::Vec3>& left, const std::vector<engine::Vec3>& right, float bottom,
                 engine::Color color);
  // An axis-aligned block standing on y = min.y, without its hidden bottom face.
  void block(engine::Vec3 min, engine::Vec3 max, engine::Color color);

  bool empty() const { return indices_.empty(); }
  const std::vector<engine::Vertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  std::vector<engine::Vec3> positions() const;
  // Lets go of its CPU copy once drawn (Mesh::CpuCopy::LetGoOnceUploaded).
  std::shared_ptr<const engine::Mesh> mesh() const;

 private:
  std::vector<engine::Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace content
