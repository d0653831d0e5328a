#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/render/Mesh.h"

namespace engine {
struct Material;
}

namespace content {

// The small pieces level stages are made of.
std::shared_ptr<engine::Material> glow(engine::Color color);
std::shared_ptr<engine::Material> paint(engine::Color color);
void part(engine::SceneObject& parent, const char* name, engine::Vec3 at, std::shared_ptr<const engine::Mesh> mesh,
          std::shared_ptr<engine::Material> material);
// A glowing ring with a tall beam over a trigger volume that covers a junction; hidden.
engine::SceneObject& goalVolume(engine::SceneObject& parent, std::string name, engine::Vec3 at, const char* tag,
                                engine::Color color, const engine::ClipPtr& chime);
// A camera eye animated through (time, (eye position, point looked at)) keys.
using EyeKeys = std::vector<std::pair<float, std::pair<engine::Vec3, engine::Vec3>>>;
void animateEye(engine::SceneObject& eye, const EyeKeys& keys, bool loop);

}  // namespace content
