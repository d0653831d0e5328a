/*
 * Tables of short lines pin down how scenario text is split into words, how the tail of a line is
 * taken, how a byte order mark is dropped and how numbers are bounded. The parser's functions are
 * called directly, without a session, so a failure here concerns the text rules alone.
 */
#include <gtest/gtest.h>

#include "app/ScenarioParser.h"

namespace {

// Folds both outcomes into one list, so a table row can expect either: a refused line becomes a
// single entry starting with "error: ".
std::vector<std::string> texts(std::string_view line) {
  auto parsed = app::scenarioWords(line);
  if (auto* why = std::get_if<std::string>(&parsed)) return {"error: " + *why};
  std::vector<std::string> out;
  for (auto& w : std::get<std::vector<app::ScenarioWord>>(parsed)) out.push_back(w.text);
  return out;
}

TEST(ScenarioParserTest, WordsOfALine) {
  struct Case {
    std::string line;
    std::vector<std::string> words;
  };
  // A hash starts a comment even when it touches a word, as in 2#two, but not inside quotes. An
  // empty quoted word still counts as a word.
  const Case cases[] = {
      {"", {}},
      {"   # only a comment", {}},
      {"wait 1", {"wait", "1"}},
      {"\twait\t 1 \r", {"wait", "1"}},
      {"frames 2 # two frames", {"frames", "2"}},
      {"frames 2#two", {"frames", "2"}},
      {"call \"Patrol Sedan\" VehicleControl ShiftUp", {"call", "Patrol Sedan", "VehicleControl", "ShiftUp"}},
      {"tap \"Canvas/Buy Car\"", {"tap", "Canvas/Buy Car"}},
      {"tap \"a # b\"", {"tap", "a # b"}},
      {R"(tap "say \"hi\" \\ ok")", {"tap", R"(say "hi" \ ok)"}},
      {"tap \"\"", {"tap", ""}},
      {"tap \"open", {"error: a quote is not closed"}},
      {"tap \"a\"b", {"error: a quoted word runs into the next"}},
  };
  for (const Case& c : cases) EXPECT_EQ(texts(c.line), c.words) << c.line;
}

TEST(ScenarioParserTest, RestOfALineKeepsItsBlanks) {
  EXPECT_EQ(app::scenarioRest("tap Canvas/Panel/Ok  ", 1), "Canvas/Panel/Ok");
  // Four words are skipped; the double blank inside the remainder survives, while the comment and
  // the blanks before it go.
  EXPECT_EQ(app::scenarioRest("call A B C some  text here # note", 4), "some  text here");
  EXPECT_EQ(app::scenarioRest("call A B C \"one quoted\"", 4), "one quoted");
  EXPECT_EQ(app::scenarioRest("call A B C", 4), "");
}

TEST(ScenarioParserTest, ByteOrderMarkIsNotText) {
  EXPECT_EQ(app::withoutByteOrderMark("\xEF\xBB\xBFwait 1"), "wait 1");
  EXPECT_EQ(app::withoutByteOrderMark("wait 1"), "wait 1");
  // Two of the mark's three bytes are not a mark, so they stay.
  EXPECT_EQ(app::withoutByteOrderMark("\xEF\xBB"), "\xEF\xBB");
}

TEST(ScenarioParserTest, WaitsAndFrameCountsAreBounded) {
  struct Case {
    std::string text;
    bool seconds, frames;
  };
  // Both limits are inclusive: 3600 seconds and 216000 frames pass. 1e400 overflows a double and
  // the twenty-digit number exceeds 64 bits; both are refused.
  const Case cases[] = {
      {"0", true, true},         {"1.5", true, false},     {"3600", true, true},  {"3600.5", false, false},
      {"86400", false, true},    {"216000", false, true},  {"216001", false, false}, {"5184000", false, false},
      {"-1", false, false},      {"nan", false, false},    {"inf", false, false}, {"1e400", false, false},
      {"", false, false},        {"2x", false, false},     {"99999999999999999999", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(app::scenarioSeconds(c.text).has_value(), c.seconds) << c.text;
    EXPECT_EQ(app::scenarioFrames(c.text).has_value(), c.frames) << c.text;
  }
}

}  // namespace
