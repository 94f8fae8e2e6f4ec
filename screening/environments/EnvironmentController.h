// Shows one of the passenger scene's environments and answers questions about the one shown.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "screening/environments/Level.h"

namespace Tarvello::Levels {

// The index in `levels` is the environment number: the level kind of a passenger level.
class EnvironmentController : public Platform::Component {
 public:
  std::vector<Platform::Ref<Level>> levels;

  // Hides every environment, then shows `env`, also when it is the one already shown.
  void ShowEnv(int env);

  // The accessors read the environment shown by the latest ShowEnv.
  Level& CurrentEnvironment() const;
  int Intro() const { return CurrentEnvironment().intro; }
  const std::string& LevelIcon() const { return CurrentEnvironment().levelIcon; }
  const std::string& AmbientSound() const { return CurrentEnvironment().ambientSound; }

 private:
  // Lives for the process, across scene loads; every passenger level sets it before reading it.
  static inline int _currentLevel = -1;
};

}  // namespace Tarvello::Levels
