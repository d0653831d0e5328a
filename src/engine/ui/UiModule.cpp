/*
 * Turns touches, gamepad and keyboard input into calls on controls, and draws the canvases. Hit
 * testing reads the node lists backwards and drawing reads them forwards, so what is drawn last is
 * hit first. A press records a capture that ties the pointer to its control, and the pointer's
 * later phases go to that control wherever it has moved. Automation uses the same pointer path
 * under negative ids. Stale captures must be dropped before new touches are routed, and the focus
 * is handled last.
 */
#include "engine/ui/UiModule.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigation.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDrawing.h"
#include "engine/ui/UiLayout.h"

namespace engine {

namespace {

constexpr float kStickThreshold = 0.5f;
constexpr float kFocusRingUnits = 6;

// A listed touch counts whatever its phase, so one that has just ended keeps its capture until
// routePointers delivers the release.
bool inContact(const Input* input, int pointer) {
  if (!input) return false;
  return std::any_of(input->pointers().begin(), input->pointers().end(),
                     [&](const Touch& t) { return t.id == pointer; });
}

Vec2 centreOf(const Selectable& control) { return screenRectOf(control.object()).center(); }

}  // namespace

UiModule::UiModule(bool buildDrawLists) {
  if (buildDrawLists) drawing_ = std::make_unique<UiDrawing>(Engine::exists() ? &Engine::current().log() : nullptr);
}

// Defined here because the header only declares UiDrawing, and unique_ptr needs the full type to
// delete it.
UiModule::~UiModule() = default;

ImDrawData* UiModule::drawData() const { return drawing_ ? drawing_->drawData() : nullptr; }

ImGuiContext* UiModule::imguiContext() const { return drawing_ ? drawing_->context() : nullptr; }

// --- canvases ---

void UiModule::addCanvas(Canvas& canvas) {
  // Removing first prevents a double entry and moves a canvas that is added again to the end.
  removeCanvas(canvas);
  canvases_.emplace_back(canvas);
}

void UiModule::removeCanvas(Canvas& canvas) {
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

std::vector<Canvas*> UiModule::canvasesInDrawOrder() const {
  std::vector<Canvas*> live;
  for (auto& c : canvases_)
    if (c && c->isActiveAndEnabled()) live.push_back(c.get());
  // The sort must be stable: canvases of equal sortOrder stay in registration order, the later one
  // on top.
  std::stable_sort(live.begin(), live.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
  return live;
}

// --- hit testing ---

std::optional<UiModule::Hit> UiModule::raycast(Vec2 pixels) const {
  auto canvases = canvasesInDrawOrder();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    if (!(*canvas)->receivesInput()) continue;
    auto nodes = collectNodes(**canvas);
    // Children follow their parent in the list, so a child's graphic is tested before its
    // parent's. Opacity plays no part: a graphic faded to zero still takes the pointer.
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node)
      if (node->graphic && node->graphic->raycastTarget && node->screen.contains(pixels))
        return Hit{node->graphic, node->owner};
  }
  return std::nullopt;
}

Selectable* UiModule::controlAt(Vec2 pixels) const {
  auto hit = raycast(pixels);
  return hit ? hit->control : nullptr;
}

// --- pointer routing ---

void UiModule::beginFrame(Engine& engine) {
  const Input* input = engine.module<Input>();
  // Comes before the null check, so that touch captures are cancelled even when there is no Input
  // module.
  dropStaleCaptures(input);
  if (!input) return;
  routePointers(*input);
  navigate(*input);
}

void UiModule::routePointers(const Input& input) {
  for (const Touch& t : input.pointers()) {
    switch (t.phase) {
      case TouchPhase::Began:
        pointerDown(t.id, t.position);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        pointerHeld(t.id, t.position);
        break;
      case TouchPhase::Ended:
        pointerUp(t.id, t.position);
        break;
    }
  }
}

void UiModule::dropStaleCaptures(const Input* input) {
  // Works on a copy because takeCapture erases from captures_ during the loop.
  auto captures = captures_;
  for (const Capture& capture : captures) {
    Selectable* c = capture.control.get();
    // Automation pointers are negative and have no touch behind them; without the sign test a
    // press() would be cancelled on the next frame instead of holding until release().
    bool lost = capture.pointer >= 0 && !inContact(input, capture.pointer);
    if (c && c->isPressed() && c->canReceive() && !lost) continue;
    takeCapture(capture.pointer);
    // Only a lost contact cancels the control. One that is no longer pressed or cannot receive
    // just loses its capture.
    if (c && lost) c->pointerCancel();
  }
}

std::optional<UiModule::Capture> UiModule::takeCapture(int pointer) {
  auto it = std::find_if(captures_.begin(), captures_.end(), [&](const Capture& c) { return c.pointer == pointer; });
  if (it == captures_.end()) return std::nullopt;
  // Copied out before the erase, which invalidates the iterator. Callers notify the control only
  // afterwards, when the capture is already gone.
  Capture taken = *it;
  captures_.erase(it);
  return taken;
}

void UiModule::pointerDown(int pointer, Vec2 pixels) {
  ++pointerPresses_;
  // A pointer holds at most one capture, so a new press under the same id first cancels the old
  // one.
  if (auto old = takeCapture(pointer))
    if (Selectable* c = old->control.get()) c->pointerCancel();
  focusVisible_ = false;
  Selectable* control = controlAt(pixels);
  if (!control || !control->canReceive()) {
    // A press on empty space, a bare panel or a control that cannot receive clears the selection.
    selected_.reset();
    return;
  }
  if (control->isPressed()) return;  // another finger holds it
  selected_.reset(control);
  // Recorded before the control is told, so that a handler that looks for the capture finds it.
  captures_.push_back({pointer, Ref<Selectable>(control)});
  control->pointerDown(pixels);
}

void UiModule::pointerHeld(int pointer, Vec2 pixels) {
  auto it = std::find_if(captures_.begin(), captures_.end(), [&](const Capture& c) { return c.pointer == pointer; });
  if (it == captures_.end()) return;
  Selectable* control = it->control.get();
  if (!control) return;
  // A false result gives the pointer up: its capture is dropped, and its later release reaches no
  // control. The iterator is not used after this call, as the control's code may change captures_.
  if (!control->pointerDrag(pixels, controlAt(pixels) == control)) takeCapture(pointer);
}

void UiModule::pointerUp(int pointer, Vec2 pixels) {
  auto capture = takeCapture(pointer);
  Selectable* control = capture ? capture->control.get() : nullptr;
  // The control may have died, been disabled or lost its press since; then the release ends with
  // the dropped capture.
  if (control && control->isPressed() && control->canReceive())
    control->pointerUp(pixels, controlAt(pixels) == control);
}

// --- automation ---

std::optional<std::string> UiModule::unreachable(Selectable& control) const {
  const std::string path = control.object().path();
  if (!control.object().activeInHierarchy()) return path + " is not active";
  if (!control.isActiveAndEnabled()) return path + " is disabled";
  if (!control.interactable()) return path + " is not interactable";
  Canvas* canvas = canvasOf(control.object());
  if (!canvas || !canvas->isActiveAndEnabled()) return path + " is on no enabled canvas";
  if (!canvas->receivesInput()) return path + " is on a canvas that takes no input";
  // Only the centre counts: a control covered there is unreachable even if its edges are free.
  auto hit = raycast(centreOf(control));
  if (!hit) return path + " has no raycast target at its centre";
  if (hit->control != &control) return path + " is covered by " + hit->graphic->object().path();
  return std::nullopt;
}

std::optional<std::string> UiModule::press(Selectable& control) {
  if (auto error = unreachable(control)) return error;
  if (control.isPressed()) return control.object().path() + " is already pressed";
  // Ids run -1, -2, -3 and so on, so several controls can be held at once without sharing a
  // capture.
  pointerDown(nextAutomationPointer_--, centreOf(control));
  return std::nullopt;
}

std::optional<std::string> UiModule::release(Selectable& control) {
  // Looks at negative pointers only, so a control held by a real finger is reported as not
  // pressed.
  auto it = std::find_if(captures_.begin(), captures_.end(),
                         [&](const Capture& c) { return c.pointer < 0 && c.control.get() == &control; });
  if (it == captures_.end()) return control.object().path() + " is not pressed";
  pointerUp(it->pointer, centreOf(control));
  return std::nullopt;
}

std::optional<std::string> UiModule::tap(Selectable& control) {
  if (auto error = press(control)) return error;
  if (control.isPressed()) release(control);  // a press handler may already have ended it
  return std::nullopt;
}

std::vector<std::string> UiModule::visiblePaths() const {
  std::vector<std::string> paths;
  for (Canvas* canvas : canvasesInDrawOrder())
    for (const UiNode& node : collectNodes(*canvas))
      if ((node.graphic || node.control) && node.alpha > 0) paths.push_back(node.object->path());
  return paths;
}

// --- gamepad and keyboard focus ---

void UiModule::setSelected(Selectable* control) { selected_.reset(control); }

void UiModule::navigate(const Input& input) {
  // Directions are in screen terms, y down. The last matching button wins: Up and Right pressed in
  // the same frame give right.
  Vec2 direction{0.0f};
  if (input.gamepadButtonDown(GamepadButton::DpadUp)) direction = {0, -1};
  if (input.gamepadButtonDown(GamepadButton::DpadDown)) direction = {0, 1};
  if (input.gamepadButtonDown(GamepadButton::DpadLeft)) direction = {-1, 0};
  if (input.gamepadButtonDown(GamepadButton::DpadRight)) direction = {1, 0};

  // the stick moves the focus once each time it is pushed over into a direction
  Vec2 stick{input.gamepadAxis(GamepadAxis::LeftX), -input.gamepadAxis(GamepadAxis::LeftY)};
  Vec2 stickDirection{0.0f};
  // The larger axis decides, the horizontal one on a tie: (0.7, 0.6) gives (1, 0), while (0.5,
  // 0.2) gives nothing because the threshold must be exceeded.
  if (std::max(std::abs(stick.x), std::abs(stick.y)) > kStickThreshold)
    stickDirection = std::abs(stick.x) >= std::abs(stick.y) ? Vec2(std::copysign(1.0f, stick.x), 0)
                                                             : Vec2(0, std::copysign(1.0f, stick.y));
  // A stick held over equals the last frame's direction and moves nothing; returning to rest
  // stores zero, which arms it again. Rolling straight from right to up counts as a new push.
  if (stickDirection != stickDirection_ && stickDirection != Vec2(0.0f)) direction = stickDirection;
  stickDirection_ = stickDirection;

  if (direction != Vec2(0.0f)) moveFocus(direction);

  // Read after the move, so a direction and A in the same frame submit the newly focused control.
  Selectable* focus = selected();
  if (focus && (input.gamepadButtonDown(GamepadButton::A) || input.getKeyDown(Key::Return)) && !unreachable(*focus))
    focus->submit();
}

void UiModule::moveFocus(Vec2 direction) {
  std::vector<Selectable*> controls;
  std::vector<Vec2> centres;
  auto canvases = canvasesInDrawOrder();
  // Stops at the first canvas from the top that yields a control, so the focus never mixes
  // canvases.
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend() && controls.empty(); ++canvas) {
    if (!(*canvas)->receivesInput()) continue;
    for (const UiNode& node : collectNodes(**canvas)) {
      Selectable* s = node.control;
      // The hit test leaves out controls covered at their centre. Both vectors grow together, so
      // an index into one fits the other.
      if (s && s->canReceive() && s->navigable() && controlAt(node.screen.center()) == s) {
        controls.push_back(s);
        centres.push_back(node.screen.center());
      }
    }
  }
  if (controls.empty()) return;
  focusVisible_ = true;

  auto current = std::find(controls.begin(), controls.end(), selected());
  // With no selection, or one outside this list, the push only brings the focus in and its
  // direction is ignored.
  if (current == controls.end()) {
    selected_.reset(controls[firstInReadingOrder(centres)]);
    return;
  }
  auto from = centres[static_cast<std::size_t>(current - controls.begin())];
  // Without a neighbour in that direction the selection stays where it is.
  if (auto next = nearestInDirection(centres, from, direction)) selected_.reset(controls[*next]);
}

// --- drawing ---

void UiModule::render(Engine& engine) {
  if (!drawing_ || !drawingOn_) return;
  const Device& device = engine.device();
  // Keeps the frame at least one pixel each way when the device reports a zero size.
  Vec2 screen{std::max(1, device.screenWidth()), std::max(1, device.screenHeight())};
  ImDrawList& list = drawing_->begin(screen, engine.time().unscaledDeltaTime());
  for (Canvas* canvas : canvasesInDrawOrder()) {
    UiPaint paint{list, drawing_->fonts(), canvas->scaleFactor()};
    for (const UiNode& node : collectNodes(*canvas)) {
      // Set anew for each node, as one paint serves the whole canvas.
      paint.alpha = node.alpha;
      if (node.graphic && node.alpha > 0) node.graphic->draw(paint, node.screen);
    }
  }
  // Drawn after the canvases, so that the ring lies on top of them.
  drawFocus(list);
  drawing_->end();
}

void UiModule::drawFocus(ImDrawList& list) const {
  Selectable* focus = selected();
  // unreachable() also rejects a control under no canvas, which is why canvasOf can be
  // dereferenced below.
  if (!focusVisible_ || !focus || unreachable(*focus)) return;
  float scale = canvasOf(focus->object())->scaleFactor();
  float pad = kFocusRingUnits * scale;
  auto* image = dynamic_cast<Image*>(focus->targetGraphic());
  // Adding the pad keeps the ring's corners parallel to the image's: at scale 2 the pad is 12, so
  // a radius of 10 units gives 32 pixels.
  float rounding = (image ? image->cornerRadius * scale : 0) + pad;
  Rect r = screenRectOf(focus->object());
  list.AddRect({r.min.x - pad, r.min.y - pad}, {r.max.x + pad, r.max.y + pad}, IM_COL32(255, 255, 255, 230), rounding,
               0, pad * 0.6f);
}

}  // namespace engine
