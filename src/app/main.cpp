// patrol: the Patrol City game. Opens a window, or runs headless for automation.
#include <csignal>
#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "app/GameLoop.h"
#include "engine/core/HeapArenas.h"

int main(int argc, char** argv) {
  engine::useFewHeapArenas();
  auto parsed = app::parseCommandLine(argc, argv);
  if (auto* error = std::get_if<std::string>(&parsed)) {
    std::cerr << "patrol: " << *error << "\n" << app::usage();
    return 2;
  }
  const auto& options = std::get<app::Options>(parsed);
  if (options.help) {
    std::cout << app::usage();
    return 0;
  }
  return app::runGame(options);
}
