// The generic sprites every game gets for free: white, circle, rounded-rect, ring, star, arrow, hand.
#pragma once

namespace Platform {

class SpriteRegistry;

// All are white (the hand has a dark outline) so a UI quad's colour tints them.
//   white         solid square, the default quad fill
//   circle        filled disc
//   rounded-rect  square with rounded corners (stretching bends the corners: prefer UiQuad::cornerRadius)
//   ring          circle outline
//   star          five-pointed star with softened tips
//   arrow         pointing right; rotate the quad for other directions
//   hand          a hand pointing up with the index finger, for tutorial hints
class BuiltinSprites {
 public:
  static void RegisterAll(SpriteRegistry& registry);
};

}  // namespace Platform
