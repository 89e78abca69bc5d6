/*
 * Checks that a service is found by its own type and by the interface it was added under, and that
 * lookups give null once no service is left.
 */
#include "core/GameSystem.h"
#include "support/SandboxTest.h"

namespace halcyon {

struct IOracle {
  virtual ~IOracle() = default;
};
struct Delphi : GameSystem, IOracle {};

using GameSystemTest = SandboxTest;

TEST_F(GameSystemTest, TheLatestLivingServiceAnswersUnderItsTypeAndItsPorts) {
  auto first = std::make_unique<Delphi>();
  auto second = std::make_unique<Delphi>();
  GameSystem::Add<IOracle>(*first);
  GameSystem::Add<IOracle>(*second);
  // Destroying the older service must not take the newer one's registration with it.
  first.reset();
  EXPECT_EQ(GameSystem::Get<Delphi>(), second.get());
  EXPECT_EQ(GameSystem::Get<IOracle>(), second.get());

  second.reset();
  EXPECT_EQ(GameSystem::TryGet<IOracle>(), nullptr);
  EXPECT_EQ(GameSystem::Get<Delphi>(), nullptr);
  EXPECT_TRUE(TakeLog(LogType::Warning, "System is missing: halcyon::Delphi"));
}

}  // namespace halcyon
