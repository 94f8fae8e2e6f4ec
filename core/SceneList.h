// The game's scenes by build index, and which scene plays a level kind.
#pragma once

#include <array>
#include <string_view>

namespace Tarvello {

class SceneList {
 public:
  static constexpr int Passenger = 0;  // loaded at launch; also routes every other mode's levels
  static constexpr int BaggageClaim = 1;
  static constexpr int VehicleInspection = 2;
  static constexpr int SnifferDog = 3;
  static constexpr int Count = 4;

  // Scene files under content/scenes/, by build index.
  static constexpr std::array<std::string_view, Count> ContentNames{"Passenger", "BaggageClaim", "VehicleInspection",
                                                                    "SnifferDog"};

  // Level kinds 3, 4 and 5 are the three other modes; any other kind is a passenger level whose value
  // is the environment number.
  static constexpr int SceneForLevelKind(int kind) {
    switch (kind) {
      case 3:
        return BaggageClaim;
      case 4:
        return VehicleInspection;
      case 5:
        return SnifferDog;
      default:
        return Passenger;
    }
  }
};

}  // namespace Tarvello
