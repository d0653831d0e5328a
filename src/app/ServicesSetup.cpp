/*
 * Loads the services' settings, logs each problem found as a warning and adds the services module,
 * with an empty path as the records directory when none are kept.
 */
#include "app/ServicesSetup.h"

#include "services/Services.h"

namespace app {

void plugInServices(engine::Engine& engine, const std::filesystem::path& dataDir, bool keepsRecords) {
  std::vector<std::string> problems;
  auto config = services::ServicesConfig::loadOrCreate(dataDir / "services.json", problems);
  for (const std::string& problem : problems) engine.log().warn(problem);
  engine.addModule<services::Services>(engine, std::move(config), keepsRecords ? dataDir : std::filesystem::path());
}

}  // namespace app
