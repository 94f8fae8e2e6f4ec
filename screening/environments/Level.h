// One dressing of the passenger checkpoint: its ambience, level icon, camera intro and queue layout.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace Tarvello::Levels {

// The kind of dressing is the subclass; all values are set in content.
class Level : public Platform::Component {
 public:
  std::string levelIcon;     // sprite name for the level's control panel
  std::string ambientSound;  // looping ambience clip
  float ambientVolume = 1.0f;
  int intro = 0;                       // camera intro: 0 the standard one, 1 the prison one
  std::vector<glm::vec3> queuePoints;  // where the decorative queue passengers stand
  float queueSpawnAngle = 0.0f;        // their heading, degrees about the vertical

  void Show(bool state);
};

}  // namespace Tarvello::Levels
