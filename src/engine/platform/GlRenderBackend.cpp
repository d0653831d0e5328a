/*
 * Draws a frame's views with OpenGL, into the window, a smaller scene target or a texture. For
 * each view, drawView() sorts what the camera may see into opaque, sprite, blended and glow lists;
 * drawInstances() uploads a list as one buffer and joins neighbours of the same mesh into one draw
 * where it can. Particles and lines follow as loose triangles. Instances hold pointers into the
 * frame, so it must stay unchanged during draw(). GL state carries over from pass to pass, so the
 * order of the state calls matters.
 */
#include "engine/platform/GlRenderBackend.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/GlShaders.h"
#include "engine/render/Frustum.h"
#include "engine/render/Meshes.h"
#include "engine/render/RenderModule.h"

namespace engine {

namespace {

constexpr std::uint64_t kSweepEveryFrames = 120;

// Masking the layer keeps the shift within 32 bits: layer 33 tests bit 1.
bool seenBy(const FrameView& view, int layer) { return (view.cullingMask >> (layer & 31)) & 1u; }

// Length of the longest axis, so that a bounding radius multiplied by it still covers an unevenly
// scaled mesh: scales of 1, 3 and 2 give 3.
float maxScale(const Mat4& m) {
  return std::sqrt(std::max({glm::dot(Vec3(m[0]), Vec3(m[0])), glm::dot(Vec3(m[1]), Vec3(m[1])),
                             glm::dot(Vec3(m[2]), Vec3(m[2]))}));
}

Vec3 rgb(Color c) { return {c.r, c.g, c.b}; }

// A negative determinant means the matrix turns the mesh inside out, which reverses its winding on
// screen.
bool mirrors(const Mat4& m) { return glm::determinant(glm::mat3(m)) < 0; }

}  // namespace

// Builds all the programs before making the backend; the first one that failed is logged and the
// result is null. Needs a current GL context.
std::unique_ptr<GlRenderBackend> GlRenderBackend::create(Log& log) {
  auto litProgram = [](bool perVertex) {
    return std::make_unique<GlProgram>(shaders::litVertex(perVertex).c_str(), shaders::litFragment(perVertex).c_str());
  };
  auto lit = litProgram(false), litPerVertex = litProgram(true);
  auto glow = std::make_unique<GlProgram>(shaders::glowVertex().c_str(), shaders::glowFragment().c_str());
  auto unlit = std::make_unique<GlProgram>(shaders::kUnlitVertex, shaders::kUnlitFragment);
  auto present = std::make_unique<GlProgram>(shaders::kPresentVertex, shaders::kPresentFragment);
  for (const GlProgram* p : {lit.get(), litPerVertex.get(), glow.get(), unlit.get(), present.get()})
    if (!p->valid()) {
      log.warn("shader build failed: " + p->error());
      return nullptr;
    }
  return std::unique_ptr<GlRenderBackend>(new GlRenderBackend(
      {std::move(lit), std::move(litPerVertex), std::move(glow), std::move(unlit), std::move(present)}));
}

GlRenderBackend::GlRenderBackend(Programs programs)
    : programs_(std::move(programs)), spriteQuad_(meshes::plane(Vec2(1.0f))) {
  // Stays without attributes: the core profile refuses to draw with no vertex array bound, even
  // when the shader reads none.
  glGenVertexArrays(1, &presentVao_);
  glGenBuffers(1, &instanceBuffer_);
  // The cache copies the buffer's name, so the buffer has to be generated first.
  meshes_ = std::make_unique<GlMeshCache>(instanceBuffer_);

  glGenVertexArrays(1, &unlitVao_);
  glGenBuffers(1, &unlitBuffer_);
  glBindVertexArray(unlitVao_);
  // Each attribute pointer below captures the buffer bound here, so drawUnlit() can replace the
  // contents without setting the layout again.
  glBindBuffer(GL_ARRAY_BUFFER, unlitBuffer_);
  constexpr GLsizei stride = sizeof(UnlitVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UnlitVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UnlitVertex, color)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UnlitVertex, corner)));
  glBindVertexArray(0);
}

GlRenderBackend::~GlRenderBackend() {
  meshes_.reset();
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteBuffers(1, &unlitBuffer_);
  glDeleteVertexArrays(1, &unlitVao_);
  glDeleteVertexArrays(1, &presentVao_);
}

void GlRenderBackend::draw(const RenderFrame& frame) {
  for (const std::shared_ptr<RenderTexture>& picture : frame.uploads) targets_.upload(picture);
  // Below full resolution the screen's views draw into the scene's smaller target, put over the
  // whole window at the end (before the UI, which stays sharp).
  const float scale = std::clamp(frame.quality.resolutionScale, 0.25f, 1.0f);
  // Scales within a thousandth of 1 count as full size and skip the extra target and the copy to
  // the window.
  const bool reduced = scale < 0.999f;
  bindScreen(frame, reduced ? scale : 1.0f);
  // Whatever no camera covers stays black.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  // glClear obeys the depth mask; with writes off the old depths would survive.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (const FrameView& view : frame.views) drawView(frame, view, reduced ? scale : 1.0f);
  if (reduced) present(frame, frame.quality.smoothUpscale);
  // A texture view or the scene target may still be bound; whatever draws next gets the window at
  // full size.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, frame.screenWidth, frame.screenHeight);
  glBindVertexArray(0);
  // Sweeps on frames 120, 240 and so on, after the drawing, when no cluster span from the cache is
  // in use any more.
  if (++frames_ % kSweepEveryFrames == 0) {
    meshes_->sweep();
    targets_.sweep();
  }
}

// Sets no viewport for the window; drawView() sets its own after calling this.
void GlRenderBackend::bindScreen(const RenderFrame& frame, float scale) {
  if (scale >= 1.0f) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return;
  }
  scene_->width = frame.screenWidth;
  scene_->height = frame.screenHeight;
  targets_.bind(scene_, scale, GlTargets::Bytes::ForWindow);
}

void GlRenderBackend::present(const RenderFrame& frame, bool smooth) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, frame.screenWidth, frame.screenHeight);
  // drawView() leaves the scissor and culling set for its last view, which could cut or drop the
  // full-window triangles.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glUseProgram(programs_.present->id());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, targets_.colorOf(*scene_));
  // The filter is stored in the texture, so it is set each time in case the quality setting has
  // changed since the last frame.
  const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glBindVertexArray(presentVao_);
  glDrawArrays(GL_TRIANGLES, 0, 6);
}

void GlRenderBackend::drawView(const RenderFrame& frame, const FrameView& view, float scale) {
  // Texture views are drawn below their size by the same share as the screen's.
  if (view.target) targets_.bind(view.target, scale);
  else bindScreen(frame, scale);
  auto px = [scale](int v) { return static_cast<int>(std::lround(static_cast<float>(v) * scale)); };
  const PixelRect& v = view.viewport;
  // Edges are rounded rather than sizes, so neighbouring views meet exactly. At scale 0.5, two
  // views 5 wide side by side cover 0 to 3 and 3 to 5; rounding the widths would give 3 and 3, one
  // pixel too many.
  const int x0 = px(v.x), x1 = px(v.x + v.width), y0 = px(v.y), y1 = px(v.y + v.height);
  const PixelRect r{x0, y0, std::max(x1 - x0, 1), std::max(y1 - y0, 1)};
  // In a target 100 high at full scale, a view at y 0 with height 40 starts at GL row 60.
  const GLint glY = px(view.targetHeight) - r.y - r.height;  // GL counts rows from the bottom
  glViewport(r.x, glY, r.width, r.height);
  glScissor(r.x, glY, r.width, r.height);
  // The viewport does not limit glClear; without the scissor this view would wipe the others on
  // the same target.
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  // A depth-only view keeps the colours already there, so it lies over the views drawn before it.
  GLbitfield clear = GL_DEPTH_BUFFER_BIT;
  if (view.clear != CameraClear::DepthOnly) {
    glClearColor(view.clearColor.r, view.clearColor.g, view.clearColor.b, 1.0f);
    clear |= GL_COLOR_BUFFER_BIT;
  }
  glClear(clear);

  const Mat4 viewProjection = view.projection * view.view;
  const Frustum frustum(viewProjection);

  const RenderQuality& quality = frame.quality;
  // Either setting at zero or below turns the dropping off.
  const bool dropsSmallProps = quality.smallPropDistance > 0.0f && quality.smallPropRadius > 0.0f;
  opaque_.clear();
  blended_.clear();
  glows_.clear();
  for (const DrawItem& item : frame.items) {
    if (!seenBy(view, item.layer)) continue;
    const Vec3 centre = Vec3(item.world * Vec4(item.mesh->boundsCenter(), 1.0f));
    // The sphere is in world space from here on; the frustum, distance and light tests all share
    // it.
    const float radius = item.mesh->boundsRadius() * maxScale(item.world);
    if (!frustum.intersectsSphere(centre, radius)) continue;
    const float distance = glm::distance(centre, view.position);
    // With a far clip of 100, an item at 110 with radius 5 is skipped, while one with radius 15
    // still reaches in and is kept.
    if (distance - radius > view.farClip) continue;  // past a draw distance nearer than the lens's
    if (dropsSmallProps && radius < quality.smallPropRadius && distance > quality.smallPropDistance) continue;
    // Glowing items get an empty light list and go to their own pass, whatever their alpha.
    if (item.glow) {
      glows_.push_back({&item.mesh, &item.world, item.color, item.emission, distance, 0, mirrors(item.world)});
      continue;
    }
    const Instance inst{&item.mesh, &item.world, item.color, item.emission, distance,
                        lightsReaching(view, centre, radius, quality.lightsPerObject), mirrors(item.world)};
    (item.color.a < 1.0f ? blended_ : opaque_).push_back(inst);
  }
  sprites_.clear();
  // Sprites are not tested against the frustum; their centre is the translation column of their
  // matrix.
  for (const SpriteQuad& s : frame.sprites) {
    if (!seenBy(view, s.layer)) continue;
    const Vec3 centre = Vec3(s.world[3]);
    sprites_.push_back({&spriteQuad_, &s.world, s.color, {0, 0, 0, 1}, glm::distance(centre, view.position),
                        lightsReaching(view, centre, maxScale(s.world), quality.lightsPerObject), mirrors(s.world)});
  }

  // Grouped by mesh, nearest first inside each group so depth testing rejects hidden pixels early.
  std::sort(opaque_.begin(), opaque_.end(), [](const Instance& a, const Instance& b) {
    const auto ia = (*a.mesh)->id(), ib = (*b.mesh)->id();
    if (ia != ib) return ia < ib;
    // Unmirrored instances come before mirrored ones of the same mesh, because drawInstances()
    // needs one winding per draw and would otherwise split the group at each change.
    return a.mirrored != b.mirrored ? b.mirrored : a.distance < b.distance;
  });
  // Blending depends on what is already behind, so far items go first, even where that separates
  // instances of one mesh and costs more draws.
  auto farthestFirst = [](const Instance& a, const Instance& b) { return a.distance > b.distance; };
  std::sort(blended_.begin(), blended_.end(), farthestFirst);
  std::sort(sprites_.begin(), sprites_.end(), farthestFirst);
  // Adding light does not care for order: grouped by mesh, for fewer draws.
  std::sort(glows_.begin(), glows_.end(), [](const Instance& a, const Instance& b) {
    const auto ia = (*a.mesh)->id(), ib = (*b.mesh)->id();
    return ia != ib ? ia < ib : b.mirrored && !a.mirrored;
  });

  // Set afresh for each view, since the unlit pass and present() switch some of this off.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  const GLuint lit = (quality.lightPerVertex ? programs_.litPerVertex : programs_.lit)->id();
  glUseProgram(lit);
  setLitUniforms(lit, frame, view, viewProjection);
  const Sight sight{frustum, view.position, view.farClip};
  drawInstances(opaque_, sight);

  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Blended surfaces are still hidden by opaque ones but write no depth, so they cannot cut out
  // what is drawn after them.
  glDepthMask(GL_FALSE);
  // Decals lie on the ground: pull them towards the camera so the ground does not cover them.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -4.0f);
  drawInstances(sprites_, sight);
  glDisable(GL_POLYGON_OFFSET_FILL);
  drawInstances(blended_, sight);

  if (!glows_.empty()) {
    // Pools of lamp light lie on the road like the decals.
    glBlendFunc(GL_ONE, GL_ONE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);
    glUseProgram(programs_.glow->id());
    // Uniforms belong to a program, so the values set for the lit one do not reach this one.
    setLitUniforms(programs_.glow->id(), frame, view, viewProjection);
    drawInstances(glows_, sight);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // The unlit pass below relies on ordinary alpha blending.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }

  // Particles and lines share one array and one draw, in frame order without sorting.
  unlitVertices_.clear();
  addParticles(frame, view);
  addLines(frame, view);
  if (!unlitVertices_.empty()) {
    // Particle quads and line strips may wind either way on screen.
    glDisable(GL_CULL_FACE);
    glUseProgram(programs_.unlit->id());
    setUnlitUniforms(view, viewProjection);
    drawUnlit(unlitVertices_);
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

// Packs the lights touching a sphere into one word: the count in the low 4 bits, then 3 bits per
// index, which holds 0 to 7. Lights 1 and 5 give 1 << 4 | 5 << 7 | 2 = 658. When more than `most`
// reach it, the first in the view's list win, not the nearest.
std::uint32_t GlRenderBackend::lightsReaching(const FrameView& view, Vec3 centre, float radius, std::size_t most) {
  std::uint32_t packed = 0, count = 0;
  // The same limit as in setLitUniforms(), so that a packed index stays inside the uploaded
  // arrays.
  const std::size_t n = std::min(view.pointLights.size(), RenderModule::kMaxPointLights);
  for (std::size_t i = 0; i < n && count < most; ++i) {
    const PointLightData& l = view.pointLights[i];
    if (glm::distance(l.position, centre) >= l.range + radius) continue;
    packed |= static_cast<std::uint32_t>(i) << (4 + 3 * count);
    ++count;
  }
  return packed | count;
}

// glUniform calls act on the program in use, so `p` must already be current.
void GlRenderBackend::setLitUniforms(GLuint p, const RenderFrame& frame, const FrameView& view,
                                     const Mat4& viewProjection) {
  glUniformMatrix4fv(glGetUniformLocation(p, "uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
  glUniform3fv(glGetUniformLocation(p, "uCamera"), 1, &view.position[0]);
  // Normalizing a zero vector would give NaN; such a sun shines straight down.
  const Vec3 sunDir = glm::length(frame.sun.direction) > 0 ? glm::normalize(frame.sun.direction) : Vec3(0, -1, 0);
  // A disabled sun is sent as black, so the shader needs no switch for it.
  const Vec3 sunColor = frame.sun.enabled ? rgb(frame.sun.color) * frame.sun.intensity : Vec3(0.0f);
  glUniform3fv(glGetUniformLocation(p, "uSunDirection"), 1, &sunDir[0]);
  glUniform3fv(glGetUniformLocation(p, "uSunColor"), 1, &sunColor[0]);
  const Vec3 ambient = rgb(frame.ambient);
  glUniform3fv(glGetUniformLocation(p, "uAmbient"), 1, &ambient[0]);

  Vec4 positions[RenderModule::kMaxPointLights];
  Vec3 colors[RenderModule::kMaxPointLights];
  const auto count = static_cast<GLsizei>(std::min(view.pointLights.size(), RenderModule::kMaxPointLights));
  for (GLsizei i = 0; i < count; ++i) {
    const PointLightData& l = view.pointLights[static_cast<std::size_t>(i)];
    positions[i] = Vec4(l.position, l.range);
    colors[i] = rgb(l.color) * l.intensity;
  }
  // With no lights the old array values stay in the program, but the instances' light lists are
  // empty then and name none of them.
  if (count > 0) {
    glUniform4fv(glGetUniformLocation(p, "uPointPosition"), count, &positions[0][0]);
    glUniform3fv(glGetUniformLocation(p, "uPointColor"), count, &colors[0][0]);
  }
  glUniform1i(glGetUniformLocation(p, "uFog"), view.fog ? 1 : 0);
  glUniform3f(glGetUniformLocation(p, "uFogColor"), view.fogColor.r, view.fogColor.g, view.fogColor.b);
  glUniform2f(glGetUniformLocation(p, "uFogRange"), view.fogStart, view.fogEnd);
}

void GlRenderBackend::setUnlitUniforms(const FrameView& view, const Mat4& viewProjection) {
  const GLuint p = programs_.unlit->id();
  glUniformMatrix4fv(glGetUniformLocation(p, "uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
  glUniform3fv(glGetUniformLocation(p, "uCamera"), 1, &view.position[0]);
  glUniform1i(glGetUniformLocation(p, "uFog"), view.fog ? 1 : 0);
  glUniform3f(glGetUniformLocation(p, "uFogColor"), view.fogColor.r, view.fogColor.g, view.fogColor.b);
  glUniform2f(glGetUniformLocation(p, "uFogRange"), view.fogStart, view.fogEnd);
}

// Writes the whole list to the instance buffer, then draws it in runs of equal mesh and mirroring.
// A list of meshes A, A, B becomes two draws, starting at instances 0 and 2. It merges neighbours
// only, so the caller's sorting decides how many draws there are.
void GlRenderBackend::drawInstances(const std::vector<Instance>& list, const Sight& sight) {
  if (list.empty()) return;
  constexpr std::size_t stride = GlMeshCache::kInstanceStride / sizeof(std::uint32_t);
  instanceData_.resize(list.size() * stride);
  // 25 words per instance. The buffer is of integers because the light list must keep its exact
  // bits; the floats are copied in bytewise.
  std::uint32_t* out = instanceData_.data();
  for (const Instance& inst : list) {
    std::memcpy(out, &(*inst.world)[0][0], 16 * sizeof(float));
    std::memcpy(out + 16, &inst.color.r, 4 * sizeof(float));
    std::memcpy(out + 20, &inst.emission.r, 4 * sizeof(float));
    out[24] = inst.lights;
    out += stride;
  }
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(std::uint32_t)),
               instanceData_.data(), GL_STREAM_DRAW);
  for (std::size_t first = 0; first < list.size();) {
    std::size_t end = first + 1;
    while (end < list.size() && (*list[end].mesh)->id() == (*list[first].mesh)->id() &&
           list[end].mirrored == list[first].mirrored)
      ++end;
    // Meshes wind outward in a left-handed frame, which appears clockwise on screen.
    glFrontFace(list[first].mirrored ? GL_CCW : GL_CW);
    const GlMeshCache::Bound bound = meshes_->bind(*list[first].mesh, first);
    if (bound.clusters.empty()) {
      glDrawElementsInstanced(GL_TRIANGLES, bound.count, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(end - first));
    } else {
      // Each instance sees different clusters, so a clustered mesh is drawn one instance at a
      // time, moving the instance pointers before each draw but the first, which is already bound.
      for (std::size_t i = first; i < end; ++i) {
        if (i > first) meshes_->bind(*list[i].mesh, i);
        drawClustersInSight(list[i], bound.clusters, sight);
      }
    }
    first = end;
  }
}

void GlRenderBackend::drawClustersInSight(const Instance& inst, std::span<const MeshCluster> clusters,
                                          const Sight& sight) {
  const Mat4& world = *inst.world;
  const float scale = maxScale(world);
  // Clusters in sight that follow one another in the index buffer go in one call.
  std::uint32_t runStart = 0, runCount = 0;
  // Does nothing on an empty run, so it can be called after each hidden cluster and once more at
  // the end.
  auto drawRun = [&] {
    if (runCount == 0) return;
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(runCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(static_cast<std::uintptr_t>(runStart) * sizeof(std::uint32_t)), 1);
    runCount = 0;
  };
  for (const MeshCluster& c : clusters) {
    const Vec3 centre = Vec3(world * Vec4(c.centre, 1.0f));
    const float radius = c.radius * scale;
    // The same sphere and far clip test as for whole items, now for the cluster's own bounds.
    const bool seen = sight.frustum.intersectsSphere(centre, radius) &&
                      glm::distance(centre, sight.eye) - radius <= sight.farClip;
    if (!seen) {
      drawRun();
      continue;
    }
    if (runCount == 0) runStart = c.firstIndex;
    // Measured from the run's start, so clusters must lie back to back in the index buffer, or the
    // gap would be drawn too. Three of 300 indices, all seen, make one draw of 900; with the
    // middle one hidden, two draws of 300.
    runCount = c.firstIndex + c.indexCount - runStart;
  }
  // The last run has no hidden cluster after it to draw it.
  drawRun();
}

void GlRenderBackend::drawUnlit(const std::vector<UnlitVertex>& vertices) {
  glBindVertexArray(unlitVao_);
  glBindBuffer(GL_ARRAY_BUFFER, unlitBuffer_);
  // Replaces the whole store for each view; GL keeps the old data for draws already issued.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UnlitVertex)), vertices.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

void GlRenderBackend::addParticles(const RenderFrame& frame, const FrameView& view) {
  // The rows of the view matrix's rotation are the camera's axes in world space, so the quads face
  // the screen.
  const Vec3 right{view.view[0][0], view.view[1][0], view.view[2][0]};
  const Vec3 up{view.view[0][1], view.view[1][1], view.view[2][1]};
  for (const ParticleQuad& q : frame.particles) {
    if (!seenBy(view, q.layer)) continue;
    // `size` is the full width, hence half to each side.
    const Vec3 r = right * (q.size * 0.5f), u = up * (q.size * 0.5f);
    const UnlitVertex a{q.position - r - u, q.color, {-1, -1}}, b{q.position + r - u, q.color, {1, -1}},
        c{q.position + r + u, q.color, {1, 1}}, d{q.position - r + u, q.color, {-1, 1}};
    unlitVertices_.insert(unlitVertices_.end(), {a, b, c, a, c, d});
  }
}

void GlRenderBackend::addLines(const RenderFrame& frame, const FrameView& view) {
  for (const LineStrip& line : frame.lines) {
    if (!seenBy(view, line.layer)) continue;
    const auto& p = line.points;
    const float half = line.width * 0.5f;
    // One offset per point, shared by the segments on both sides of it, so the strip has no cracks
    // at its bends.
    std::vector<Vec3> sides(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
      // Runs from the previous point to the next; at the ends the clamped index leaves just the
      // one neighbour.
      const Vec3 tangent = p[std::min(i + 1, p.size() - 1)] - p[i > 0 ? i - 1 : 0];
      // A flat line spreads horizontally; others turn their width towards the camera.
      Vec3 side = glm::cross(tangent, line.flat ? kUp : view.position - p[i]);
      // The cross product vanishes when the line points straight at the eye, so up is tried
      // instead.
      if (glm::length(side) < 1e-6f) side = glm::cross(tangent, kUp);
      const float len = glm::length(side);
      // A vertical line fails that too, as do coinciding points; a fixed x offset avoids dividing
      // by zero.
      sides[i] = len > 1e-6f ? side * (half / len) : Vec3(half, 0, 0);
    }
    // Written as i + 1 because size() - 1 would wrap round for an empty strip. A single point
    // draws nothing.
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
      const UnlitVertex a{p[i] - sides[i], line.color, {0, 0}}, b{p[i] + sides[i], line.color, {0, 0}},
          c{p[i + 1] + sides[i + 1], line.color, {0, 0}}, d{p[i + 1] - sides[i + 1], line.color, {0, 0}};
      unlitVertices_.insert(unlitVertices_.end(), {a, b, c, a, c, d});
    }
  }
}

}  // namespace engine
