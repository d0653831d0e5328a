#pragma once
#include "engine/core/Engine.h"

namespace game {

// The rank badge of the result panels: one badge by the coin balance.
class checkforranks : public engine::Component {
 public:
  static inline engine::Ref<checkforranks> instance;
  engine::Ref<engine::SceneObject> bronze, silver, platinum, gold, diamond;

  void checkedforranks();
  void onCreate() override { instance = this; }
  void exposeOperations(engine::OperationTable& ops) override;
};

}  // namespace game
