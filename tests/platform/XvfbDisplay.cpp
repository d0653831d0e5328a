/*
 * Supplies window tests with a display, either the one DISPLAY already names or a private Xvfb
 * whose number it publishes in DISPLAY. The constructor does all the work and leaves available()
 * false when a step fails, so callers can skip instead of crashing. The destructor undoes just
 * what the constructor started.
 */
#include "XvfbDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

extern char** environ;

XvfbDisplay& XvfbDisplay::shared() {
  static XvfbDisplay display;
  return display;
}

XvfbDisplay::XvfbDisplay() {
  if (const char* d = std::getenv("DISPLAY"); d && *d) {
    available_ = true;
    return;
  }
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return;
  // Xvfb picks a free display itself and writes its number to the descriptor we give it.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 3);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  char arg0[] = "Xvfb", a1[] = "-displayfd", a2[] = "3", a3[] = "-screen", a4[] = "0", a5[] = "1280x720x24",
       a6[] = "-nolisten", a7[] = "tcp";
  char* argv[] = {arg0, a1, a2, a3, a4, a5, a6, a7, nullptr};
  const bool spawned = posix_spawnp(&server_, "Xvfb", &actions, nullptr, argv, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  // Once the parent's write end is closed, the read below sees end of file if Xvfb exits early.
  close(pipeFds[1]);
  if (!spawned) {
    server_ = -1;
    close(pipeFds[0]);
    return;
  }
  std::string number;
  pollfd pfd{pipeFds[0], POLLIN, 0};
  char c = 0;
  while (poll(&pfd, 1, 10000) > 0 && read(pipeFds[0], &c, 1) == 1 && c != '\n') number.push_back(c);
  close(pipeFds[0]);
  // server_ keeps the process id here, so the destructor still stops a server that never reported.
  if (number.empty()) return;
  setenv("DISPLAY", (":" + number).c_str(), 1);
  available_ = true;
}

XvfbDisplay::~XvfbDisplay() {
  // With an inherited DISPLAY server_ stays -1, and the variable is left alone.
  if (server_ <= 0) return;
  kill(server_, SIGTERM);
  waitpid(server_, nullptr, 0);
  unsetenv("DISPLAY");
}
