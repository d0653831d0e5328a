/*
 * Picks one of five badges from the stored coin balance each time checkedforranks runs. Nothing
 * here watches the balance, so it must be called again after the coins change.
 */
#include "game/missions/checkforranks.h"

#include "engine/core/Operations.h"
#include "game/shell/StoredKeys.h"

namespace game {

void checkforranks::checkedforranks() {
  // Clearing all five first keeps a second call from leaving two badges up.
  for (auto* badge : {bronze.get(), silver.get(), platinum.get(), gold.get(), diamond.get()})
    if (badge) badge->setActive(false);
  const int coins = keys::Coins.get(engine().settings());
  engine().log().debug("Coins: " + std::to_string(coins));
  // Each upper bound is inclusive: 2000 is still bronze, 2001 is silver and 8001 is diamond. Zero
  // or less shows none.
  engine::SceneObject* shown = coins <= 0      ? nullptr
                               : coins <= 2000 ? bronze.get()
                               : coins <= 4000 ? silver.get()
                               : coins <= 6000 ? platinum.get()
                               : coins <= 8000 ? gold.get()
                                               : diamond.get();
  if (shown) shown->setActive(true);
}

void checkforranks::exposeOperations(engine::OperationTable& ops) {
  ops.add("checkedforranks", std::function<void()>([this] { checkedforranks(); }));
}

}  // namespace game
