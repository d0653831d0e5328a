/*
 * Runs the game behind two pipes, one feeding its standard input and one carrying its standard
 * output back. Closing the input tells the game its script is over; wait then collects the exit
 * status once and keeps it, and the destructor kills a game that has no status yet.
 */
#include "ChildGame.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

ChildGame::ChildGame(const std::vector<std::string>& args, const std::string& errorFile) {
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("no pipes");
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("cannot fork");
  if (pid_ == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    if (!errorFile.empty())
      if (const int err = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644); err >= 0) dup2(err, STDERR_FILENO);
    // The duplicates made above stay open. A copy of in[1] left in the child would keep its input
    // from ever reaching the end.
    for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
    std::vector<std::string> all{PATROL_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    all.insert(all.end(), {"--script", "-"});
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only when execv fails; wait then returns 127.
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  input_ = in[1];
  output_ = fdopen(out[0], "r");
  ::signal(SIGPIPE, SIG_IGN);  // a game that ended early must not take the test with it
}

ChildGame::~ChildGame() {
  closeInput();
  if (!status_) {
    kill(pid_, SIGKILL);
    wait();
  }
  if (output_) std::fclose(output_);
}

void ChildGame::send(const std::string& lines) {
  for (std::size_t done = 0; done < lines.size();) {
    const ssize_t n = write(input_, lines.data() + done, lines.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

void ChildGame::closeInput() {
  if (input_ >= 0) close(input_);
  // The -1 makes a second call harmless, such as the destructor's after a test has closed the
  // input.
  input_ = -1;
}

std::optional<std::string> ChildGame::readLine() {
  char* line = nullptr;
  std::size_t size = 0;
  const ssize_t n = getline(&line, &size, output_);
  std::optional<std::string> result;
  if (n > 0) result = std::string(line, static_cast<std::size_t>(line[n - 1] == '\n' ? n - 1 : n));
  std::free(line);
  return result;
}

void ChildGame::signal(int sig) { kill(pid_, sig); }

int ChildGame::wait() {
  if (!status_) {
    int raw = 0;
    pid_t ended = -1;
    do ended = waitpid(pid_, &raw, 0);
    while (ended < 0 && errno == EINTR);
    // A game ended by SIGKILL, signal 9, gives 128 + 9 = 137.
    status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  }
  return *status_;
}
