/*
 * Plays one news story from a single clock. Starting a story records where its ticker letters
 * stand, and updates then add the frame's delta time and pose everything from the elapsed total:
 * the anchor's limbs and mouth, the subtitle, the picture's action and the ticker. Positions are
 * worked out afresh from that total and the recorded homes, so no error builds up from frame to
 * frame. Stopping puts the letters back at their homes, which has to happen before another story's
 * homes are recorded.
 */
#include "game/level/NewsBroadcast.h"

#include <cmath>

#include "engine/ui/Text.h"

namespace game {

namespace {

// The anchor's reading, in degrees and per second of news.
constexpr float kHeadTilt = 5, kHeadTiltRate = 1.7f, kHeadSway = 2, kHeadSwayRate = 0.6f;
constexpr float kArmRest = 4, kArmGesture = 30, kGestureRate = 0.9f;
constexpr float kMouthShut = 0.25f, kTalkRate = 9;
constexpr float kActionRate = 0.8f;

void turn(const engine::Ref<engine::SceneObject>& part, float degrees) {
  if (engine::SceneObject* o = part.get()) o->transform().setLocalEulerAngles({0, 0, degrees});
}

}  // namespace

int NewsBroadcast::lineAt(const std::vector<std::string>& lines, float seconds, float leadSeconds, float spanSeconds) {
  float letters = 0;
  for (const std::string& line : lines) letters += float(line.size());
  float into = seconds - leadSeconds;
  // Having no letters would make the shares divide by zero. The negated comparisons also turn away
  // NaN, which a plain `<` would let through.
  if (letters <= 0 || !(spanSeconds > 0) || !(into >= 0) || into >= spanSeconds) return -1;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    into -= spanSeconds * float(lines[i].size()) / letters;
    if (into < 0) return int(i);
  }
  // Rounding in the subtractions can leave `into` at or just above zero at the very end of the
  // span, which still belongs to the last line.
  return int(lines.size()) - 1;
}

// With a band from 0 to 1 and a length of 3 the period is 4. A letter at home 0.5 after a travel
// of 5 gives from = -3 and a remainder of 0.5, so it stands at -2.5, waiting below the band.
float NewsBroadcast::tickerX(float home, float travel, float length, float min, float max) {
  const float period = length + (max - min);
  if (!(period > 0)) return home + travel;
  // Moving toward +x a letter comes round below the band, toward -x above it.
  const float from = travel >= 0 ? max - period : min;
  // fmod keeps the sign of its first operand, so a negative remainder gets one period added to
  // land inside the cycle.
  const float wrapped = std::fmod(home + travel - from, period);
  return from + (wrapped < 0 ? wrapped + period : wrapped);
}

void NewsBroadcast::play(const NewsStory& story, float leadSeconds, float spanSeconds) {
  // The old story's letters must go home first: if the same ticker plays again, its scrolled
  // positions would otherwise be recorded as homes.
  stop();
  story_ = story;
  lead_ = leadSeconds;
  span_ = spanSeconds;
  elapsed_ = 0;
  playing_ = true;
  letterHomes_.clear();
  if (engine::SceneObject* ticker = story_.ticker.get()) {
    for (engine::SceneObject* letter : ticker->transform().children())
      letterHomes_.push_back(letter->transform().localPosition().x);
    ticker->setActive(true);
  }
  headlineLength_ = 0;
  if (letterHomes_.size() > 1) {
    // The gap between the first two letters stands in for the last one's advance: homes 0, 0.1 and
    // 0.2 give a length of 0.3.
    const float advance = std::abs(letterHomes_[1] - letterHomes_[0]);
    headlineLength_ = std::abs(letterHomes_.back() - letterHomes_.front()) + advance;
  }
  if (engine::SceneObject* picture = story_.picture.get()) picture->setActive(true);
  pose();
}

void NewsBroadcast::stop() {
  if (!playing_) return;
  playing_ = false;
  if (engine::SceneObject* ticker = story_.ticker.get()) {
    const auto& letters = ticker->transform().children();
    for (std::size_t i = 0; i < letters.size() && i < letterHomes_.size(); ++i) {
      engine::Vec3 at = letters[i]->transform().localPosition();
      at.x = letterHomes_[i];
      letters[i]->transform().setLocalPosition(at);
    }
    ticker->setActive(false);
  }
  if (engine::SceneObject* picture = story_.picture.get()) picture->setActive(false);
  // Besides hiding the strip this resets `line_`, or the next story's line with the same index
  // would be taken as already shown.
  showLine(-1);
  story_ = {};
}

void NewsBroadcast::onUpdate() {
  if (!playing_) return;
  elapsed_ += engine().time().deltaTime();
  pose();
}

void NewsBroadcast::onDisable() { stop(); }

void NewsBroadcast::pose() {
  const float t = elapsed_;
  const int line = lineAt(story_.lines, t, lead_, span_);
  showLine(line);
  turn(head, kHeadTilt * std::sin(kHeadTiltRate * t) + kHeadSway * std::sin(kHeadSwayRate * t));
  // One hand and then the other comes up off the desk (the forearms point at each other, so the
  // same lift turns them opposite ways).
  const float gesture = std::sin(kGestureRate * t);
  // One sine drives both arms: its positive half takes the left from -4 to -34 degrees while the
  // right rests at 4, and its negative half does the reverse.
  turn(leftForearm, -kArmRest - kArmGesture * std::max(0.0f, gesture));
  turn(rightForearm, kArmRest + kArmGesture * std::max(0.0f, -gesture));
  if (engine::SceneObject* m = mouth.get()) {
    const float open = line >= 0 ? kMouthShut + (1 - kMouthShut) * std::abs(std::sin(kTalkRate * t)) : kMouthShut;
    m->transform().setLocalScale({1, open, 1});
  }
  if (engine::SceneObject* action = story_.action.get()) {
    engine::Vec3 at = action->transform().localPosition();
    at.x = actionSway * std::sin(kActionRate * t);
    action->transform().setLocalPosition(at);
  }
  if (engine::SceneObject* ticker = story_.ticker.get()) {
    const auto& letters = ticker->transform().children();
    for (std::size_t i = 0; i < letters.size() && i < letterHomes_.size(); ++i) {
      const float x = tickerX(letterHomes_[i], tickerSpeed * t, headlineLength_, tickerMin, tickerMax);
      engine::Vec3 at = letters[i]->transform().localPosition();
      at.x = x;
      letters[i]->transform().setLocalPosition(at);
      const bool inBand = x >= tickerMin && x <= tickerMax;
      // The active state is written only when a letter crosses the band's edge, not on every
      // frame.
      if (letters[i]->activeSelf() != inBand) letters[i]->setActive(inBand);
    }
  }
}

void NewsBroadcast::showLine(int line) {
  // pose calls this on every update, so the text and strip are touched only when the line changes.
  if (line == line_) return;
  line_ = line;
  const bool shown = line >= 0 && line < int(story_.lines.size());
  if (shown && subtitleText) subtitleText->text = story_.lines[std::size_t(line)];
  if (engine::SceneObject* strip = subtitles.get(); strip && strip->activeSelf() != shown) strip->setActive(shown);
}

}  // namespace game
