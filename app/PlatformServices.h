// The one bundle through which the game reaches the engine and the outside services; main() fills it.
#pragma once

#include "platform/content/ContentLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/IIconRenderer.h"
#include "platform/scene/World.h"
#include "platform/services/IAdsSdk.h"
#include "platform/services/IAnalytics.h"
#include "platform/services/IHaptics.h"
#include "platform/services/IRemoteConfig.h"
#include "platform/services/IScreen.h"
#include "platform/services/ISocialSdk.h"
#include "platform/storage/IPreferenceStore.h"
#include "platform/ui/PointerService.h"

namespace Tarvello {

// Everything here outlives the project container; the container only hands out references.
struct PlatformServices {
  Platform::World& world;
  Platform::PointerService& pointer;  // the engine's input with the window's size
  Platform::Log& log;
  Platform::IPreferenceStore& store;
  Platform::Random& random;  // the process's one generator, seeded by --seed or the clock
  Platform::ContentLibrary& content;
  Platform::IAnalytics& analytics;
  Platform::IAdsSdk& ads;
  Platform::IRemoteConfig& remoteConfig;
  Platform::ISocialSdk& social;
  Platform::IHaptics& haptics;
  Platform::IScreen& screen;
  Platform::IIconRenderer& icons;  // item icons rendered from their templates, named as their sprites
};

}  // namespace Tarvello
