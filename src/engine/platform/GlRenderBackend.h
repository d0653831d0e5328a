#pragma once
#include <memory>
#include <vector>

#include "engine/platform/GlMeshCache.h"
#include "engine/platform/GlProgram.h"
#include "engine/platform/GlTargets.h"
#include "engine/render/Frustum.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class Log;

// Draws render frames with OpenGL 3.3: texture cameras first, then screen cameras, each into
// its viewport (of the window, or below full resolution of the scene's smaller target, which
// is then put over the window in one rectangle). Opaque meshes are instanced per mesh and drawn front to back; sprites,
// see-through meshes, particles and lines follow, blended; glows are added last. Needs the window's GL context.
class GlRenderBackend : public RenderBackend {
 public:
  // Null, with a warning, when the shaders do not build.
  static std::unique_ptr<GlRenderBackend> create(Log& log);
  ~GlRenderBackend() override;

  void draw(const RenderFrame& frame) override;

 private:
  struct Instance {
    const std::shared_ptr<const Mesh>* mesh;
    const Mat4* world;
    Color color, emission;
    float distance;
    std::uint32_t lights;  // packed: count, then 3-bit indices into the view's point lights
    bool mirrored;         // a negative scale turns the winding inside out
  };
  // What a view can see, for culling the clusters of a large mesh.
  struct Sight {
    const Frustum& frustum;
    Vec3 eye;
    float farClip;
  };
  struct UnlitVertex {
    Vec3 position;
    Color color;
    Vec2 corner;
  };

  struct Programs {
    std::unique_ptr<GlProgram> lit, litPerVertex, glow, unlit, present;
  };

  explicit GlRenderBackend(Programs programs);
  // `scale`: the share of its target's width and height the view is drawn at.
  void drawView(const RenderFrame& frame, const FrameView& view, float scale);
  // Binds what the screen's views draw into at `scale`: the window itself at full size.
  void bindScreen(const RenderFrame& frame, float scale);
  // The scene's smaller target over the whole window, each pixel repeated or (`smooth`)
  // blended between its neighbours.
  void present(const RenderFrame& frame, bool smooth);
  // The view's point lights whose range reaches the sphere, at most `most` of them.
  static std::uint32_t lightsReaching(const FrameView& view, Vec3 centre, float radius, std::size_t most);
  void setLitUniforms(GLuint program, const RenderFrame& frame, const FrameView& view, const Mat4& viewProjection);
  void setUnlitUniforms(const FrameView& view, const Mat4& viewProjection);
  // Draws the list in order, one instanced call per run of the same mesh and handedness; of a
  // clustered mesh, only the clusters in sight, one instance at a time.
  void drawInstances(const std::vector<Instance>& list, const Sight& sight);
  void drawClustersInSight(const Instance& inst, std::span<const MeshCluster> clusters, const Sight& sight);
  void drawUnlit(const std::vector<UnlitVertex>& vertices);
  void addParticles(const RenderFrame& frame, const FrameView& view);
  void addLines(const RenderFrame& frame, const FrameView& view);

  Programs programs_;
  GLuint presentVao_ = 0;  // no attributes: the rectangle's corners come from the vertex index
  GLuint instanceBuffer_ = 0;
  GLuint unlitVao_ = 0, unlitBuffer_ = 0;
  std::unique_ptr<GlMeshCache> meshes_;
  GlTargets targets_;
  std::shared_ptr<RenderTexture> scene_ = std::make_shared<RenderTexture>();  // the screen's, when reduced
  std::shared_ptr<const Mesh> spriteQuad_;
  std::vector<Instance> opaque_, blended_, sprites_, glows_;
  std::vector<std::uint32_t> instanceData_;  // float bits and light lists
  std::vector<UnlitVertex> unlitVertices_;
  std::uint64_t frames_ = 0;
};

}  // namespace engine
