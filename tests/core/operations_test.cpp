/*
 * Checks that a table of named operations turns a text argument into the type its handler takes,
 * and refuses the call when it cannot. Handlers log into one list, so the test sees both the
 * result of a call and whether the handler ran.
 */
#include <gtest/gtest.h>

#include "engine/core/Operations.h"

TEST(OperationsTest, ArgumentsAreParsedForTheOperationsKind) {
  engine::OperationTable ops;
  std::vector<std::string> calls;
  ops.add("Play", std::function<void()>([&] { calls.push_back("Play"); }));
  ops.add("LoadLevel", std::function<void(int)>([&](int i) { calls.push_back("LoadLevel " + std::to_string(i)); }));
  ops.add("Volume", std::function<void(float)>([&](float f) { calls.push_back("Volume " + std::to_string(f)); }));
  ops.add("Mute", std::function<void(bool)>([&](bool b) { calls.push_back(b ? "Mute on" : "Mute off"); }));

  struct Case {
    const char* op;
    std::optional<std::string> arg;
    bool ok;
  };
  for (const Case& c : {Case{"Play", std::nullopt, true}, Case{"Play", "1", false}, Case{"LoadLevel", "3", true},
                        Case{"LoadLevel", "3x", false}, Case{"LoadLevel", std::nullopt, false},
                        Case{"Volume", "0.5", true}, Case{"Volume", "nan", false}, Case{"Mute", "true", true},
                        Case{"Mute", "yes", false}, Case{"Nothing", std::nullopt, false}}) {
    // call returns an error if it refuses, so an empty result means success.
    EXPECT_EQ(!ops.call(c.op, c.arg).has_value(), c.ok) << c.op << " " << c.arg.value_or("-");
  }
  // Four accepted calls leave four entries: a refused call must not reach its handler.
  EXPECT_EQ(calls, (std::vector<std::string>{"Play", "LoadLevel 3", "Volume 0.500000", "Mute on"}));
}
