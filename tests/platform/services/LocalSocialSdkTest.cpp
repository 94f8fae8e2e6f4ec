// The local social SDK: ready on the tick after Init, activations only once ready.
#include <gtest/gtest.h>

#include "platform/services/LocalSocialSdk.h"

TEST(LocalSocialSdk, InitCompletesOnTheNextTickAndOnlyThenActivates) {
  Platform::LocalSocialSdk social;
  social.ActivateApp();
  bool called = false;
  social.Init([&] {
    called = true;
    social.ActivateApp();  // the game's start-up: activate from the init callback
  });
  EXPECT_FALSE(called) << "never inside Init";
  EXPECT_FALSE(social.IsInitialized());
  social.Tick();
  EXPECT_TRUE(called);
  EXPECT_TRUE(social.IsInitialized());
  EXPECT_EQ(social.ActivationCount(), 1) << "the activation before Init is dropped";
}
