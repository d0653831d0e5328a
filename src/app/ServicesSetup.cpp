#include "app/ServicesSetup.h"

#include "services/Services.h"

namespace app {

void plugInServices(engine::Engine& engine, const std::filesystem::path& dataDir) {
  std::string problem;
  auto config = services::ServicesConfig::loadOrCreate(dataDir / "services.json", problem);
  if (!problem.empty()) engine.log().warn(problem);
  engine.addModule<services::Services>(engine, std::move(config), dataDir);
}

}  // namespace app
