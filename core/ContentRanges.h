// The ranges the game's content values must lie in, in one place: wide enough for any level an author
// would build, narrow enough that none can stall a level or overflow a sum.
#pragma once

#include "platform/content/FieldTable.h"

namespace Tarvello {

struct ContentRanges {
  // Places and offsets in the world, on each axis. The widest scene, the vehicle lane, spans about 70 units.
  static constexpr Platform::Within<float> Position{-1000.0f, 1000.0f, "a position in world units"};
  // Headings about the vertical; the shipped ones lie between -90 and 215.
  static constexpr Platform::Within<float> Heading{-360.0f, 360.0f, "an angle in degrees"};
  // A passenger walks a few units between points: at the slowest one still arrives within a level's time.
  static constexpr Platform::Within<float> WalkSpeed{0.1f, 50.0f, "a speed in units per second"};
  static constexpr Platform::Within<float> TurnSpeed{10.0f, 3600.0f, "a turning speed in degrees per second"};
  static constexpr Platform::Within<float> TimePerPassenger{1.0f, 3600.0f, "a time in seconds"};
  // Taken off the time per passenger at every level; none at all is allowed.
  static constexpr Platform::Within<float> TimeDecrease{0.0f, 60.0f, "a time in seconds"};
  // One item set per passenger of a level, in every environment's tables.
  static constexpr Platform::Within<int> PassengersPerLevel{1, 12, "a passenger count"};
  // Sizes of boxes, spheres and meshes, in world units.
  static constexpr Platform::Within<float> Size{0.0f, 1000.0f, "a size in world units"};
  // A camera's view: the near plane stays in front of the eye, the far one within what depth can hold.
  static constexpr Platform::Within<float> FieldOfView{1.0f, 179.0f, "a field of view in degrees"};
  static constexpr Platform::Within<float> ClipDistance{0.001f, 100000.0f, "a distance in world units"};
  // Canvas pixels: the portrait reference screen is 1080 wide.
  static constexpr Platform::Within<float> ScreenPosition{-10000.0f, 10000.0f, "a position in canvas pixels"};
  static constexpr Platform::Within<float> FontSize{1.0f, 1000.0f, "a line height in canvas pixels"};
  static constexpr Platform::Within<float> TextOutline{0.0f, 12.0f, "a rim round the glyphs in canvas pixels"};
  static constexpr Platform::Within<int> SortOrder{-1000, 1000, "a draw order"};
  // Animation: clip lengths and the times of keys and events, how fast a state plays its clip, and the
  // turns a float parameter drives.
  static constexpr Platform::Within<float> ClipTime{0.0f, 600.0f, "a time in seconds"};
  static constexpr Platform::Within<float> PlaybackSpeed{0.0f, 100.0f, "a playback speed"};
  static constexpr Platform::Within<float> AnimatedTurn{-3600.0f, 3600.0f, "a turning speed in degrees per second"};
  static constexpr Platform::Within<float> Volume{0.0f, 1.0f, "a volume"};
  static constexpr Platform::Within<float> Probability{0.0f, 1.0f, "a probability"};
  static constexpr Platform::Within<float> Fill{0.0f, 1.0f, "a fill amount"};
};

}  // namespace Tarvello
