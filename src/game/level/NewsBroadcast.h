#pragma once
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
class Text;
}

namespace game {

// One level's news on the briefing TV: its picture beside the anchor, its headline's letters
// for the ticker band and the anchor's words.
struct NewsStory {
  engine::Ref<engine::SceneObject> picture;  // shown while its news runs
  engine::Ref<engine::SceneObject> action;   // in the picture: what moves (the cars on the road)
  engine::Ref<engine::SceneObject> ticker;   // the headline's letters, children in reading order
  std::vector<std::string> lines;            // the anchor's words, one subtitle each
};

// The news while the briefing runs: the anchor reads (nods, talks, gestures with one hand and
// then the other), the story's picture plays, its headline scrolls along the ticker band and the
// anchor's words show as subtitles. Runs on scaled time, so it stands still in a pause.
class NewsBroadcast : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;
  // The anchor's moving parts, on the screen, each turned about its own origin (neck, elbows).
  ObjectRef head;
  ObjectRef mouth;  // squeezed and opened as the anchor talks
  ObjectRef leftForearm;
  ObjectRef rightForearm;
  // The subtitle strip (shown while a line is read) and its words.
  ObjectRef subtitles;
  engine::Ref<engine::Text> subtitleText;
  // The ticker band on the screen, in the ticker's local x (metres): letters show between
  // `tickerMin` and `tickerMax` and move by `tickerSpeed` metres a second (signed), coming round
  // again after the whole headline has passed.
  float tickerMin = 0;
  float tickerMax = 1;
  float tickerSpeed = 0.12f;
  float actionSway = 0.06f;  // metres the picture's action runs to and fro

  // Starts `story`: its first line after `leadSeconds`, its lines spread over `spanSeconds`.
  void play(const NewsStory& story, float leadSeconds, float spanSeconds);
  void stop();
  bool playing() const { return playing_; }

  // The line read `seconds` after the start, each line holding a share of `spanSeconds` by its
  // length from `leadSeconds` on; -1 before the first and after the last.
  static int lineAt(const std::vector<std::string>& lines, float seconds, float leadSeconds, float spanSeconds);
  // Where a ticker letter first at `home` is after the band moved it by `travel`, coming round in
  // a period of `length` (the headline) plus the band's width.
  static float tickerX(float home, float travel, float length, float min, float max);

  void onUpdate() override;
  void onDisable() override;

 private:
  void pose();
  void showLine(int line);

  NewsStory story_;
  bool playing_ = false;
  float elapsed_ = 0;  // seconds of news
  float lead_ = 0, span_ = 0;
  int line_ = -1;
  std::vector<float> letterHomes_;  // each ticker letter's x at the start
  float headlineLength_ = 0;        // from the first letter's x to past the last's
};

}  // namespace game
