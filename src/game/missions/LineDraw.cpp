#include "game/missions/LineDraw.h"

#include "game/missions/MissionHost.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderModule.h"

namespace game {

void LineDraw::onCreate() { initRotation = transform().eulerAngles(); }

void LineDraw::onStart() {
  if (!target) target = engine().scenes().findWithTag("TP_Point");
  line = object().getComponent<engine::LineRenderer>();
  agent = object().getComponent<engine::NavMeshAgent>();
  if (line) line->width = lineWidth;
  started_ = true;
  startRoutine("getPath", getPath());
}

void LineDraw::onEnable() {
  // Its object enabled anew (the car put at a spawn point is switched off and on) draws again.
  if (!started_) return;
  stopRoutine("getPath");
  startRoutine("getPath", getPath());
}

engine::Routine LineDraw::getPath() {
  // One routine loops instead of starting a fresh one every cycle; the timing is the same.
  while (agent && agent->isActiveAndEnabled()) {
    transform().setLocalPosition(engine::Vec3(0.0f));
    transform().setRotation(engine::quatFromEuler(initRotation));
    if (line) {
      if (line->positions.empty()) line->positions.resize(1);
      line->positions[0] = transform().position();
    }
    // A hidden goal (no mission running, or none shown yet) leads nowhere: no line; nor in the
    // play scene's cutscenes (its letter-box frame shown), where the car is not driven. Nor
    // where nobody sees the line (headless): the path would only be drawn.
    const bool aiming = target && target->activeInHierarchy() && !inCutscene() && engine::picturesAreSeen(engine());
    if (aiming) agent->setDestination(target->transform().position());
    co_await engine::endOfFrame();
    if (!agent) co_return;
    if (aiming)
      DrawPath(agent->path());
    else if (line)
      line->positions.resize(1);
    agent->stop();
    co_await engine::wait(0.2f);
  }
}

void LineDraw::onLateUpdate() {
  // Gone with the cutscene's first frame, not with the next refresh.
  if (line && line->positions.size() > 1 && inCutscene()) line->positions.resize(1);
}

bool LineDraw::inCutscene() {
  const MissionHost* host = MissionHost::current();
  const engine::SceneObject* frame = host ? host->cutsceneframe.get() : nullptr;
  return frame && frame->activeInHierarchy();
}

void LineDraw::DrawPath(const engine::NavPath& path) {
  if (!line) return;
  std::vector<engine::Vec3>& points = line->positions;
  if (!path.empty()) {
    points = path.corners();
    return;
  }
  // Off the mesh or unreachable: straight to the goal, from where the cycle started the line.
  if (points.empty()) points.push_back(transform().position());
  points.resize(target ? 2 : 1);
  if (target) points[1] = target->transform().position();
}

}  // namespace game
