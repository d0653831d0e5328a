#include "content/missions/NewsTv.h"

#include <cctype>
#include <map>

#include "content/car/CarMeshes.h"
#include "content/missions/MeshParts.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace content {

using engine::Color;
using engine::Vec3;
using engine::meshes::MeshPart;
using parts::block;

namespace {

constexpr float kWidth = 1.6f, kHeight = 0.9f, kCentreY = 1.35f;
constexpr float kLayer = 0.004f;  // metres between the screen's layers
const Color kScreenGlow{0.35f, 0.35f, 0.35f, 1};

// Screen units (0..1 across from the left, 0..1 up) to the screen's local metres. Seen from in
// front (from +z), the screen's left is at +x.
Vec3 onScreen(float x, float y, int layer = 0) { return {(0.5f - x) * kWidth, (y - 0.5f) * kHeight, kLayer * float(layer)}; }

// A rect on the screen in screen units, `layer` steps in front, drawn for an object whose
// origin is at `origin` (screen units) on the screen.
MeshPart screenRect(float x0, float y0, float x1, float y1, Color c, int layer, engine::Vec2 origin = {0.5f, 0.5f}) {
  const Vec3 o = onScreen(origin.x, origin.y);
  const Vec3 a = onScreen(x1, y0, layer) - o, b = onScreen(x0, y1, layer) - o;
  return block(a, {b.x, b.y, b.z + kLayer}, c);
}

using Parts = std::vector<MeshPart>;

// The screen's lit look on an object of the screen.
void lit(engine::SceneObject& o, Parts parts) {
  auto& r = drawCarPart(o, engine::meshes::combine(parts));
  r.material->emission = true;  // a lit screen, bright in a dim room
  r.material->emissionColor = kScreenGlow;
}

// An object on the screen whose origin is the screen point `at` (screen units).
engine::SceneObject& screenPart(engine::SceneObject& screen, const std::string& name, engine::Vec2 at) {
  auto& o = screen.createChild(name);
  o.transform().setLocalPosition(onScreen(at.x, at.y));
  return o;
}

// `text` in square cells of `cell` screen units across from (x, y), its top-left.
void lettering(Parts& p, std::string_view text, float x, float y, float cell, Color c, int layer) {
  const float tall = cell * (kWidth / kHeight);
  parts::eachLetterCell(text, [&](int column, int row) {
    const float gx = x + cell * float(column), gy = y - tall * float(row);
    p.push_back(screenRect(gx, gy - tall, gx + cell, gy, c, layer));
  });
}

// --- the studio ---

const Color kSuit{0.12f, 0.12f, 0.14f, 1}, kSkin{0.86f, 0.68f, 0.55f, 1}, kHair{0.25f, 0.15f, 0.08f, 1};
const Color kNewsRed{0.8f, 0.05f, 0.05f, 1};

// Where the ticker's letters run: the band along the bottom, right of its "LIVE" tag.
constexpr float kBandBottom = 0.08f, kBandTop = 0.2f, kTagRight = 0.14f;
constexpr float kTickerCell = 0.009f;  // screen units across a letter's cell
constexpr float kTickerSpeed = 0.22f;  // metres a second

// The anchor's moving parts; the rest of the anchor is drawn with the studio.
constexpr engine::Vec2 kNeck{0.26f, 0.5f}, kMouth{0.26f, 0.565f}, kLeftElbow{0.16f, 0.3f}, kRightElbow{0.36f, 0.3f};

Parts studio() {
  Parts p;
  p.push_back(screenRect(0, 0, 1, 1, {0.08f, 0.2f, 0.45f, 1}, 0));
  p.push_back(screenRect(0, 0.62f, 1, 0.66f, {0.15f, 0.35f, 0.7f, 1}, 1));
  // The anchor's body behind the desk.
  p.push_back(screenRect(0.14f, 0.22f, 0.38f, 0.5f, kSuit, 1));
  p.push_back(screenRect(0.24f, 0.38f, 0.28f, 0.5f, {0.9f, 0.9f, 0.92f, 1}, 2));  // collar
  p.push_back(screenRect(0.254f, 0.3f, 0.266f, 0.47f, kNewsRed, 3));             // tie
  p.push_back(screenRect(0.05f, 0.2f, 0.47f, 0.3f, {0.55f, 0.58f, 0.62f, 1}, 2));  // desk
  // The picture's frame and the band with its tag, the strip under it and the logo.
  p.push_back(screenRect(0.52f, 0.3f, 0.95f, 0.8f, {0.95f, 0.95f, 0.95f, 1}, 1));
  p.push_back(screenRect(0.53f, 0.31f, 0.94f, 0.79f, {0.1f, 0.12f, 0.18f, 1}, 2));
  p.push_back(screenRect(0, kBandBottom, 1, kBandTop, kNewsRed, 2));
  p.push_back(screenRect(0, kBandBottom, kTagRight, kBandTop, {0.98f, 0.98f, 0.98f, 1}, 5));
  lettering(p, "LIVE", 0.012f, kBandTop - 0.038f, 0.005f, kNewsRed, 6);
  p.push_back(screenRect(0, 0, 1, kBandBottom, {0.05f, 0.05f, 0.08f, 1}, 2));
  p.push_back(screenRect(0.03f, 0.83f, 0.36f, 0.97f, kNewsRed, 2));
  lettering(p, "NEWS", 0.05f, 0.94f, 0.012f, {1, 1, 1, 1}, 3);
  return p;
}

void anchor(engine::SceneObject& screen, game::NewsBroadcast& news) {
  auto& head = screenPart(screen, "AnchorHead", kNeck);
  Parts face{screenRect(0.21f, 0.5f, 0.31f, 0.72f, kSkin, 2, kNeck), screenRect(0.2f, 0.68f, 0.32f, 0.76f, kHair, 3, kNeck),
             screenRect(0.232f, 0.625f, 0.246f, 0.645f, {0.1f, 0.08f, 0.08f, 1}, 3, kNeck),
             screenRect(0.274f, 0.625f, 0.288f, 0.645f, {0.1f, 0.08f, 0.08f, 1}, 3, kNeck)};
  lit(head, face);
  news.head = head;
  auto& mouth = screenPart(head, "Mouth", kMouth - kNeck + engine::Vec2(0.5f));
  lit(mouth, {screenRect(0.245f, 0.555f, 0.275f, 0.575f, {0.45f, 0.12f, 0.12f, 1}, 3, kMouth)});
  news.mouth = mouth;
  // Forearms on the desk from the elbows to the hands, meeting in front of the anchor.
  auto& left = screenPart(screen, "LeftForearm", kLeftElbow);
  lit(left, {screenRect(0.15f, 0.285f, 0.235f, 0.315f, kSuit, 3, kLeftElbow),
             screenRect(0.235f, 0.283f, 0.255f, 0.318f, kSkin, 3, kLeftElbow)});
  news.leftForearm = left;
  auto& right = screenPart(screen, "RightForearm", kRightElbow);
  lit(right, {screenRect(0.285f, 0.285f, 0.37f, 0.315f, kSuit, 3, kRightElbow),
              screenRect(0.265f, 0.283f, 0.285f, 0.318f, kSkin, 3, kRightElbow)});
  news.rightForearm = right;
}

// --- the stories' pictures, inside the frame (0.53..0.94 across, 0.31..0.79 up) ---

const Color kRoad{0.25f, 0.25f, 0.27f, 1}, kPolice{0.92f, 0.92f, 0.94f, 1}, kDark{0.06f, 0.06f, 0.07f, 1};

void townBehind(Parts& p, Color sky) {
  p.push_back(screenRect(0.53f, 0.45f, 0.94f, 0.79f, sky, 3));
  const float tops[] = {0.66f, 0.74f, 0.6f, 0.7f, 0.63f};
  for (int i = 0; i < 5; ++i) {
    const float x = 0.54f + 0.08f * float(i);
    p.push_back(screenRect(x, 0.45f, x + 0.07f, tops[i], {0.2f, 0.22f, 0.3f, 1}, 4));
    for (float wy = 0.5f; wy < tops[i] - 0.04f; wy += 0.06f)
      p.push_back(screenRect(x + 0.015f, wy, x + 0.03f, wy + 0.025f, {0.95f, 0.85f, 0.45f, 1}, 5));
  }
}

void road(Parts& p) {
  p.push_back(screenRect(0.53f, 0.31f, 0.94f, 0.45f, kRoad, 3));
  for (float x = 0.55f; x < 0.92f; x += 0.08f) p.push_back(screenRect(x, 0.375f, x + 0.04f, 0.385f, {0.9f, 0.9f, 0.9f, 1}, 4));
}

// A car side on, its tail at `x`, the front toward the screen's left.
void car(Parts& p, float x, float length, Color body, bool lights) {
  p.push_back(screenRect(x - length, 0.4f, x, 0.46f, body, 6));
  p.push_back(screenRect(x - length * 0.75f, 0.46f, x - length * 0.2f, 0.5f, parts::shade(body, 0.7f), 6));
  for (float w : {x - length * 0.8f, x - length * 0.25f}) p.push_back(screenRect(w - 0.01f, 0.385f, w + 0.01f, 0.41f, kDark, 7));
  if (!lights) return;
  p.push_back(screenRect(x - length * 0.55f, 0.5f, x - length * 0.45f, 0.515f, {1, 0.1f, 0.1f, 1}, 7));
  p.push_back(screenRect(x - length * 0.45f, 0.5f, x - length * 0.35f, 0.515f, {0.2f, 0.3f, 1, 1}, 7));
}

void bike(Parts& p, float x) {
  for (float w : {x - 0.045f, x - 0.005f}) p.push_back(screenRect(w - 0.012f, 0.385f, w + 0.012f, 0.415f, kDark, 7));
  p.push_back(screenRect(x - 0.05f, 0.41f, x, 0.43f, {0.7f, 0.1f, 0.1f, 1}, 6));
  p.push_back(screenRect(x - 0.03f, 0.43f, x - 0.012f, 0.48f, kDark, 6));  // rider
  p.push_back(screenRect(x - 0.034f, 0.48f, x - 0.01f, 0.5f, {0.15f, 0.15f, 0.15f, 1}, 6));
}

void chase(Parts& scene, Parts& action, NewsPicture kind) {
  townBehind(scene, {0.05f, 0.07f, 0.16f, 1});
  road(scene);
  car(action, 0.89f, 0.12f, kPolice, true);
  if (kind == NewsPicture::BikeChase) bike(action, 0.7f);
  if (kind == NewsPicture::CarChase) car(action, 0.72f, 0.12f, kDark, false);
  if (kind == NewsPicture::VanChase) {
    action.push_back(screenRect(0.58f, 0.4f, 0.73f, 0.53f, {0.85f, 0.85f, 0.8f, 1}, 6));
    action.push_back(screenRect(0.635f, 0.445f, 0.675f, 0.485f, {1, 0.75f, 0.05f, 1}, 7));  // hazard sign
    for (float w : {0.6f, 0.705f}) action.push_back(screenRect(w - 0.012f, 0.385f, w + 0.012f, 0.41f, kDark, 7));
  }
}

void escort(Parts& scene, Parts& action) {
  scene.push_back(screenRect(0.53f, 0.45f, 0.94f, 0.79f, {0.45f, 0.65f, 0.9f, 1}, 3));
  const Color stone{0.85f, 0.82f, 0.74f, 1};
  scene.push_back(screenRect(0.62f, 0.45f, 0.86f, 0.62f, stone, 4));  // the town hall
  scene.push_back(screenRect(0.6f, 0.62f, 0.88f, 0.66f, parts::shade(stone, 0.85f), 4));
  scene.push_back(screenRect(0.68f, 0.66f, 0.8f, 0.72f, parts::shade(stone, 0.85f), 4));
  for (float x = 0.64f; x < 0.85f; x += 0.045f) scene.push_back(screenRect(x, 0.46f, x + 0.018f, 0.61f, parts::shade(stone, 0.7f), 5));
  road(scene);
  car(action, 0.7f, 0.12f, kPolice, true);
  car(action, 0.9f, 0.16f, {0.1f, 0.1f, 0.14f, 1}, false);
}

void crashSite(Parts& scene, Parts& action) {
  scene.push_back(screenRect(0.53f, 0.5f, 0.94f, 0.79f, {0.55f, 0.62f, 0.7f, 1}, 3));
  scene.push_back(screenRect(0.53f, 0.31f, 0.94f, 0.5f, {0.3f, 0.5f, 0.22f, 1}, 3));
  const Color hull{0.9f, 0.9f, 0.92f, 1};
  scene.push_back(parts::slab(onScreen(0.76f, 0.5f, 5), {0.22f * kWidth, 0.05f * kHeight, kLayer}, hull, {0, 0, -8}));
  scene.push_back(parts::slab(onScreen(0.84f, 0.56f, 5), {0.03f * kWidth, 0.1f * kHeight, kLayer}, hull, {0, 0, 15}));  // tail
  scene.push_back(parts::slab(onScreen(0.72f, 0.45f, 6), {0.12f * kWidth, 0.02f * kHeight, kLayer}, parts::shade(hull, 0.8f), {0, 0, 25}));  // broken wing
  for (int i = 0; i < 4; ++i) {
    const float x = 0.7f + 0.02f * float(i), y = 0.58f + 0.05f * float(i);
    scene.push_back(screenRect(x, y, x + 0.06f, y + 0.05f, {0.35f, 0.35f, 0.38f, 1}, 4));  // smoke
  }
  scene.push_back(screenRect(0.69f, 0.52f, 0.74f, 0.56f, {1, 0.45f, 0.05f, 1}, 6));  // fire
  scene.push_back(screenRect(0.7f, 0.55f, 0.73f, 0.59f, {1, 0.8f, 0.1f, 1}, 7));
  action.push_back(screenRect(0.56f, 0.35f, 0.64f, 0.42f, {0.95f, 0.95f, 0.95f, 1}, 6));  // the ambulance
  action.push_back(screenRect(0.585f, 0.37f, 0.615f, 0.4f, {0.85f, 0.1f, 0.1f, 1}, 7));
}

void carPark(Parts& scene, Parts& action) {
  scene.push_back(screenRect(0.53f, 0.31f, 0.94f, 0.79f, {0.3f, 0.31f, 0.33f, 1}, 3));
  const Color parked[] = {{0.7f, 0.15f, 0.15f, 1}, {0.2f, 0.35f, 0.7f, 1}, {0.85f, 0.85f, 0.8f, 1}, {0.2f, 0.5f, 0.25f, 1}};
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 5; ++i) {
      const float x = 0.56f + 0.075f * float(i), y = row ? 0.6f : 0.42f;
      scene.push_back(screenRect(x - 0.005f, y - 0.02f, x, y + 0.14f, {0.95f, 0.95f, 0.9f, 1}, 4));
      if (row == 1 && i == 3) {
        scene.push_back(screenRect(x + 0.015f, y + 0.02f, x + 0.055f, y + 0.1f, {1, 0.8f, 0.1f, 1}, 4));  // the free bay
        continue;
      }
      scene.push_back(screenRect(x + 0.012f, y, x + 0.06f, y + 0.12f, parked[(i + row) % 4], 5));
    }
  action.push_back(screenRect(0.6f, 0.33f, 0.7f, 0.39f, kPolice, 6));
  action.push_back(screenRect(0.64f, 0.39f, 0.66f, 0.4f, {1, 0.1f, 0.1f, 1}, 7));
}

void patrol(Parts& scene, Parts& action) {
  townBehind(scene, {0.35f, 0.5f, 0.75f, 1});
  road(scene);
  for (float x : {0.6f, 0.75f, 0.9f}) scene.push_back(screenRect(x - 0.01f, 0.39f, x + 0.01f, 0.52f, {1, 0.85f, 0.1f, 1}, 5));
  car(action, 0.86f, 0.12f, kPolice, true);
}

// One letter of the ticker, centred on its object; `made` keeps the letters drawn before.
using Letters = std::map<char, std::shared_ptr<const engine::Mesh>>;
std::shared_ptr<const engine::Mesh> tickerLetter(char letter, Letters& made) {
  if (auto found = made.find(letter); found != made.end()) return found->second;
  Parts p;
  const float tall = kTickerCell * (kWidth / kHeight);
  const char text[] = {letter, 0};
  parts::eachLetterCell(text, [&](int column, int row) {
    const float x = kTickerCell * (float(column) - 2.5f), y = tall * (2.5f - float(row));
    p.push_back(screenRect(0.5f + x, 0.5f + y - tall, 0.5f + x + kTickerCell, 0.5f + y, {1, 1, 1, 1}, 0));
  });
  auto mesh = p.empty() ? nullptr : engine::meshes::combine(p);
  made.emplace(letter, mesh);
  return mesh;
}

std::shared_ptr<const engine::Mesh> tvSet() {
  const Color plastic{0.06f, 0.06f, 0.07f, 1}, wood{0.42f, 0.28f, 0.16f, 1};
  const float w = kWidth / 2 + 0.06f, h = kHeight / 2 + 0.06f;
  return engine::meshes::combine({
      block({-w, kCentreY - h, -0.1f}, {w, kCentreY + h, 0.0f}, plastic),         // bezel
      block({-0.12f, 0.75f, -0.08f}, {0.12f, kCentreY - h, 0.0f}, plastic),     // neck
      block({-0.35f, 0.72f, -0.2f}, {0.35f, 0.75f, 0.12f}, plastic),            // foot
      block({-1.0f, 0.0f, -0.35f}, {1.0f, 0.72f, 0.25f}, wood),                 // cabinet
      block({-0.95f, 0.08f, 0.25f}, {-0.02f, 0.64f, 0.26f}, parts::shade(wood, 0.8f)),
      block({0.02f, 0.08f, 0.25f}, {0.95f, 0.64f, 0.26f}, parts::shade(wood, 0.8f)),
  });
}

}  // namespace

engine::SceneObject& buildNewsTv(engine::Scene& scene, engine::SceneObject* parent) {
  auto& tv = scene.createObject("NewsTV", parent);
  drawCarPart(tv, tvSet());
  auto& screen = scene.createObject("Screen", &tv);
  screen.transform().setLocalPosition({0, kCentreY, 0.001f});
  lit(screen, studio());
  auto& news = tv.addComponent<game::NewsBroadcast>();
  anchor(screen, news);
  // The band runs right of its tag; a letter shows while all of it is on the band.
  const float halfLetter = kTickerCell * 3 * kWidth;
  news.tickerMin = onScreen(1, 0).x + halfLetter;
  news.tickerMax = onScreen(kTagRight, 0).x - halfLetter;
  news.tickerSpeed = kTickerSpeed;
  return tv;
}

game::NewsStory addNewsStory(engine::SceneObject& tv, NewsPicture picture, std::string_view headline,
                             std::vector<std::string> lines) {
  game::NewsStory story;
  engine::SceneObject& screen = *tv.findChild("Screen");
  auto& shown = screen.createChild("Story");
  Parts scene, action;
  switch (picture) {
    case NewsPicture::BikeChase:
    case NewsPicture::CarChase:
    case NewsPicture::VanChase: chase(scene, action, picture); break;
    case NewsPicture::Escort: escort(scene, action); break;
    case NewsPicture::CrashSite: crashSite(scene, action); break;
    case NewsPicture::Parking: carPark(scene, action); break;
    case NewsPicture::Patrol: patrol(scene, action); break;
  }
  lit(shown, scene);
  auto& moving = shown.createChild("Action");
  lit(moving, action);
  story.picture = shown;
  story.action = moving;

  // The headline from the band's tag on, in reading order toward the screen's right.
  auto& ticker = screen.createChild("Ticker");
  ticker.transform().setLocalPosition({0, onScreen(0, (kBandBottom + kBandTop) / 2).y, kLayer * 3});
  const float advance = kTickerCell * 6 * kWidth;
  const float first = onScreen(kTagRight, 0).x - advance;
  Letters letters;
  for (std::size_t i = 0; i < headline.size(); ++i) {
    auto& letter = ticker.createChild(std::string(1, headline[i]));
    letter.transform().setLocalPosition({first - advance * float(i), 0, 0});
    const char capital = char(std::toupper(static_cast<unsigned char>(headline[i])));
    if (auto mesh = tickerLetter(capital, letters)) {
      auto& r = drawCarPart(letter, mesh);
      r.material->emission = true;
      r.material->emissionColor = kScreenGlow;
    }
  }
  story.ticker = ticker;
  story.lines = std::move(lines);
  shown.setActive(false);
  ticker.setActive(false);
  return story;
}

}  // namespace content
