#pragma once
// The game's own binary as a child process, fed a scenario on its standard input line by line
// and read back line by line, so a test can stop it the ways a player's system does.
#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

class ChildGame {
 public:
  // Runs `patrol ARGS --script -`; its standard error goes to `errorFile` when one is named.
  explicit ChildGame(const std::vector<std::string>& args, const std::string& errorFile = {});
  ~ChildGame();
  ChildGame(const ChildGame&) = delete;
  ChildGame& operator=(const ChildGame&) = delete;

  void send(const std::string& lines);
  void closeInput();
  // The next line the game wrote to its standard output; nothing once it has ended.
  std::optional<std::string> readLine();
  void signal(int sig);
  // Waits for the game to end: its exit code, or 128 + the signal that ended it.
  int wait();

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  std::FILE* output_ = nullptr;
  std::optional<int> status_;
};
